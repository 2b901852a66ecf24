#pragma once

#include <QByteArray>

#include <map>
#include <optional>

namespace quarnel::page {

// A PDF as Qt's writer lays it out: a header, numbered objects of generation
// 0, one cross-reference table and a trailer naming the catalogue and the
// document information. Objects can be read, replaced and added; written out,
// the file gets a new cross-reference table, so objects may change length.
class PdfObjects {
public:
    // Nothing when the bytes are not laid out that way.
    static std::optional<PdfObjects> read(const QByteArray &pdf);

    // What stands between "N 0 obj" and "endobj", streams included; empty
    // for a number that names no object.
    QByteArray object(int number) const;
    void replace(int number, const QByteArray &body);
    // The new object's number.
    int add(const QByteArray &body);

    int catalogue() const { return root_; }
    int information() const { return info_; }
    // Object numbers in use, lowest first.
    std::map<int, QByteArray> const &objects() const { return objects_; }

    // The whole file, its trailer holding the given file identifier (16 bytes).
    QByteArray write(const QByteArray &fileIdentifier) const;

private:
    QByteArray header_;
    std::map<int, QByteArray> objects_;
    int root_ = 0;
    int info_ = 0;
};

} // namespace quarnel::page
