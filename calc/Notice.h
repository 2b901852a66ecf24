#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel {

// A word of a notice that is itself in the catalogue (a parameter's name such
// as "MEAN", "an incalculable part"): English in englishText, the user's
// language where the programs show the notice.
struct Term {
    const char *english = "";
};

// What fills one "%n" of a notice: pieces shown as they are (what the user
// typed, a number) and terms. Most parts are one verbatim piece; a form such
// as "triangular:LOW:MODE:HIGH" joins verbatim pieces and terms.
struct NoticePart {
    enum class Kind { verbatim, catalogueKey };
    struct Piece {
        Kind kind = Kind::verbatim;
        std::string text; // the English catalogue key, for a term

        friend bool operator==(const Piece &, const Piece &) = default;
    };
    std::vector<Piece> pieces;

    NoticePart() = default;
    NoticePart(std::string_view verbatim)
        : pieces{{Kind::verbatim, std::string(verbatim)}} {}
    NoticePart(const std::string &verbatim)
        : NoticePart(std::string_view(verbatim)) {}
    NoticePart(const char *verbatim)
        : NoticePart(std::string_view(verbatim)) {}
    NoticePart(Term term)
        : pieces{{Kind::catalogueKey, term.english}} {}

    NoticePart &append(const NoticePart &more);

    friend bool operator==(const NoticePart &, const NoticePart &) = default;
};

// A message for people as data: the English pattern, which is also the key of
// the translators' catalogue ("%1", "%2" … for the parts), and the parts that
// fill it. The core rooms hold no catalogue: what they refuse or warn of
// leaves them in this form, and the programs put it into the user's language
// at their edge (messages/Messages.h).
struct Notice {
    const char *pattern = "";
    std::vector<NoticePart> parts;

    friend bool operator==(const Notice &a, const Notice &b) {
        return std::string_view(a.pattern) == b.pattern && a.parts == b.parts;
    }
};

// A notice that stops the work: an input or an option that cannot be acted on.
using Refusal = Notice;

// Marks a message for the catalogue where it is chosen before it is
// filled or translated.
constexpr const char *catalogued(const char *english) {
    return english;
}

Notice notice(const char *pattern, std::initializer_list<NoticePart> parts = {});
inline Refusal refusal(const char *pattern, std::initializer_list<NoticePart> parts = {}) {
    return notice(pattern, parts);
}

// The part's pieces one after another, each term given by `termText`.
template<typename TermText> std::string partText(const NoticePart &part, TermText termText) {
    std::string text;
    for (const NoticePart::Piece &piece : part.pieces) {
        if (piece.kind == NoticePart::Kind::catalogueKey) {
            text.append(termText(piece.text));
        } else {
            text.append(piece.text);
        }
    }
    return text;
}

// The part in English.
std::string englishText(const NoticePart &part);

// The notice in English, as machine-readable outputs (the error column of a
// batch) and the known answers give it.
std::string englishText(const Notice &notice);

} // namespace quarnel
