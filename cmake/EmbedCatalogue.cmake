# Writes the bytes of a compiled message catalogue (INPUT) as the C++ source
# (OUTPUT) of quarnel::messages::spanishCatalogue().
file(READ ${INPUT} bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
string(REPEAT "0x..," 16 row)
string(REGEX REPLACE "(${row})" "\\1\n    " bytes "${bytes}")
file(WRITE ${OUTPUT}
"// Generated from po/es.po at build time; do not edit.
#include \"messages/SpanishCatalogue.h\"

namespace quarnel::messages {
namespace {
const unsigned char bytes[] = {
    ${bytes}
};
} // namespace

std::span<const unsigned char> spanishCatalogue() {
    return bytes;
}

} // namespace quarnel::messages
")
