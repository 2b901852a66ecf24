#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel {

// A message for people as data: the English pattern, which is also the key of
// the translators' catalogue ("%1", "%2" … for the parts), and the parts that
// fill it. The core rooms hold no catalogue: what they refuse or warn of
// leaves them in this form, and the programs put it into the user's language
// at their edge (messages/Messages.h).
struct Notice {
    const char *pattern = "";
    std::vector<std::string> parts;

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

Notice notice(const char *pattern, std::initializer_list<std::string_view> parts = {});
inline Refusal refusal(const char *pattern, std::initializer_list<std::string_view> parts = {}) {
    return notice(pattern, parts);
}

// The notice in English, as machine-readable outputs (the error column of a
// batch) and the known answers give it.
std::string englishText(const Notice &notice);

} // namespace quarnel
