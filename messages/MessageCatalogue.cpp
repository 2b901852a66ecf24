#include "messages/MessageCatalogue.h"

#ifdef _WIN32
#include "messages/MoCatalogue.h"
#include "messages/SpanishCatalogue.h"

#include <windows.h>
#else
#include <libintl.h>
#endif

namespace quarnel::messages {
namespace {
constexpr const char *domain = "quarnel-calc";
} // namespace

#ifdef _WIN32

// Debian has no gettext built for MinGW: the Spanish catalogue is compiled in
// (the bytes msgfmt made of po/es.po at build time) and read by MoCatalogue.
namespace {
// The catalogue of the user's interface language, chosen once; none for a
// language without one.
const MoCatalogue *userCatalogue() {
    static const MoCatalogue spanish(spanishCatalogue());
    static const MoCatalogue *const chosen =
        PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_SPANISH ? &spanish : nullptr;
    return chosen;
}
} // namespace

void MessageCatalogue::open(const std::optional<std::filesystem::path> &) {
    static_cast<void>(domain);
    userCatalogue();
}

std::string_view MessageCatalogue::lookUp(const char *english) {
    const MoCatalogue *catalogue = userCatalogue();
    return catalogue != nullptr ? catalogue->lookUp(english) : std::string_view(english);
}

#else

void MessageCatalogue::open(const std::optional<std::filesystem::path> &programPath) {
    // Without the program's own path, gettext's own folder (the system's).
    if (programPath) {
        const auto folder = programPath->parent_path().parent_path() / "share" / "locale";
        bindtextdomain(domain, folder.c_str());
    }
    bind_textdomain_codeset(domain, "UTF-8");
}

std::string_view MessageCatalogue::lookUp(const char *english) {
    return dgettext(domain, english);
}

#endif

} // namespace quarnel::messages
