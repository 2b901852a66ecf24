#include "PdfSoftMasks.h"

namespace quarnel::report {

QByteArray withLuminositySoftMasks(QByteArray pdf) {
    static constexpr QByteArrayView written = "<< /SMask << /S /Alpha /G ";
    static constexpr QByteArrayView meant = "<</SMask<</S/Luminosity/G ";
    static_assert(written.size() == meant.size());
    static constexpr QByteArrayView writtenEnd = " 0 R >> >>";
    static constexpr QByteArrayView meantEnd = " 0 R>>>>  "; // the same length
    static_assert(writtenEnd.size() == meantEnd.size());

    for (qsizetype at = pdf.indexOf(written); at >= 0; at = pdf.indexOf(written, at)) {
        qsizetype end = at + written.size();
        while (end < pdf.size() && pdf[end] >= '0' && pdf[end] <= '9')
            ++end;
        if (QByteArrayView(pdf).sliced(end).startsWith(writtenEnd)) {
            pdf.replace(at, written.size(), meant.data(), meant.size());
            pdf.replace(end, writtenEnd.size(), meantEnd.data(), meantEnd.size());
        }
        at = end;
    }
    return pdf;
}

} // namespace quarnel::report
