// The soft-mask repair changes exactly the masks Qt 6.4 writes wrongly (an
// /Alpha mask over a group that paints grey levels) and nothing else. The
// objects are laid out byte for byte as Qt 6.4 writes them.
#include "page/PdfSoftMasks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string greyShading = "\n28 0 obj\n<<\n/FunctionType 2\n/Domain [0 1]\n/N 1\n"
                                "/C0 [0.282352954 ]\n/C1 [0 ]\n>>\nendobj\n"
                                "29 0 obj\n<<\n/ShadingType 2\n/ColorSpace /DeviceGray\n"
                                "/AntiAlias true\n/Coords [-101.679999 -120.280000 -101.679999 "
                                "9.92000000 ]\n/Extend [true true]\n/Function 28 0 R\n>>\nendobj\n";

std::string group(const std::string &resources, const std::string &content,
                  const std::string &filter = "") {
    return "30 0 obj\n<<\n/Type /XObject\n/Subtype /Form\n/BBox [0 0 793 1123 ]\n"
           "/Group <</S /Transparency >>\n/Resources <<\n" +
           resources + "\n>>\n" + filter + "/Length " + std::to_string(content.size()) +
           " \n>>\nstream\n" + content + "\nendstream\nendobj\n";
}

const std::string shadingOnly = "/Shading << /Shader29 29 0 R >>";
const std::string alphaMask = "31 0 obj\n<< /SMask << /S /Alpha /G 30 0 R >> >>\nendobj\n";
const std::string luminosityMask = "31 0 obj\n<</SMask<</S/Luminosity/G 30 0 R>>>>  \nendobj\n";

struct MaskCase {
    const char *name;
    std::string written;
    std::string repaired; // the same bytes when the mask is right as it is
};

void PrintTo(const MaskCase &row, std::ostream *out) {
    *out << row.name;
}

const MaskCase cases[] = {
    {"AlphaValuesAsGreyLevels", greyShading + group(shadingOnly, "/Shader29 sh\n") + alphaMask,
     greyShading + group(shadingOnly, "/Shader29 sh\n") + luminosityMask},
    // Masks a later Qt could write correctly: left as they are.
    {"DeclaredLuminosity",
     greyShading + group(shadingOnly, "/Shader29 sh\n") +
         "31 0 obj\n<< /SMask << /S /Luminosity /G 30 0 R >> >>\nendobj\n",
     ""},
    {"GroupWithTransparencyOfItsOwn",
     greyShading +
         group(shadingOnly + "\n/ExtGState << /GState5 5 0 R >>", "/GState5 gs\n/Shader29 sh\n") +
         alphaMask,
     ""},
    {"GroupPaintsAnImage",
     greyShading + group("/XObject << /Im7 7 0 R >>", "q 793 0 0 1123 0 0 cm /Im7 Do Q\n") +
         alphaMask,
     ""},
    {"ColourShading",
     "\n29 0 obj\n<<\n/ShadingType 2\n/ColorSpace /DeviceRGB\n/Function 28 0 R\n>>\nendobj\n" +
         group(shadingOnly, "/Shader29 sh\n") + alphaMask,
     ""},
    {"CompressedContent",
     greyShading + group(shadingOnly, "x\x9c\xd3\x0f\xce", "/Filter /FlateDecode\n") + alphaMask,
     ""},
    {"NoSuchGroup", greyShading + alphaMask, ""},
};

class PdfSoftMasksTest : public testing::TestWithParam<MaskCase> {};

TEST_P(PdfSoftMasksTest, RepairsOnlyTheFault) {
    const MaskCase &row = GetParam();
    const std::string expected = row.repaired.empty() ? row.written : row.repaired;
    const QByteArray result = quarnel::page::withLuminositySoftMasks(
        QByteArray(row.written.data(), qsizetype(row.written.size())));
    EXPECT_EQ(result.toStdString(), expected);
    EXPECT_EQ(std::size_t(result.size()), row.written.size()); // the offsets stay
}

INSTANTIATE_TEST_SUITE_P(Masks, PdfSoftMasksTest, testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

// Two masks in one file: the faulty one is repaired, the right one kept.
TEST(PdfSoftMasksTest, EachMaskOnItsOwn) {
    const std::string right = "\n40 0 obj\n<< /SMask << /S /Alpha /G 41 0 R >> >>\nendobj\n"
                              "41 0 obj\n<<\n/Type /XObject\n/Subtype /Form\n/Resources <<\n"
                              "/XObject << /Im7 7 0 R >>\n>>\n/Length 7 \n>>\nstream\n/Im7 Do"
                              "\nendstream\nendobj\n";
    const std::string written = greyShading + group(shadingOnly, "/Shader29 sh\n") + alphaMask;
    const std::string repaired =
        greyShading + group(shadingOnly, "/Shader29 sh\n") + luminosityMask;
    const std::string both = written + right;
    EXPECT_EQ(quarnel::page::withLuminositySoftMasks(QByteArray::fromStdString(both)).toStdString(),
              repaired + right);
}

} // namespace
