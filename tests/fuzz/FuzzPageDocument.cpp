// The reader of the document quarnel-calc hands quarnel-report, on any
// bytes: a refusal with a reason, or a document that, written again, reads
// back to the same text (nothing read is lost or made up).
#include "facts/PageDocument.h"

#include <cstdlib>
#include <string>

using namespace quarnel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    const auto read = facts::readPageDocument(text);
    if (const auto *refusal = std::get_if<Refusal>(&read)) {
        if (std::string_view(refusal->pattern).empty())
            std::abort();
        return 0;
    }
    const std::string written = facts::pageDocumentText(std::get<facts::PageDocument>(read));
    const auto again = facts::readPageDocument(written);
    if (!std::holds_alternative<facts::PageDocument>(again) ||
        facts::pageDocumentText(std::get<facts::PageDocument>(again)) != written)
        std::abort();
    return 0;
}
