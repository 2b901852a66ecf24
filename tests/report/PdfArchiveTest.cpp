// The report's PDF as an archive reads it: PDF/A-2b (ISO 19005-2, level B),
// checked rule by rule on the file quarnel-calc writes (no validator is
// packaged in Debian): the XMP metadata naming the conformance, an sRGB output
// intent with its ICC profile, every font embedded and none but the program's
// own, a file identifier, no encryption, transparency only in the forms that
// part 2 allows, and no text drawn with the missing-glyph glyph.
#include "PageReading.h"
#include "ShellWord.h"
#include "ToolRun.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text of object N ("N 0 obj" to "endobj").
std::string object(const std::string &pdf, int number) {
    const std::string opening = "\n" + std::to_string(number) + " 0 obj";
    const auto at = pdf.find(opening);
    if (at == std::string::npos)
        return {};
    const auto end = pdf.find("endobj", at);
    return pdf.substr(at + opening.size(), end - at - opening.size());
}

int referenceAfter(const std::string &text, const std::string &key) {
    std::smatch match;
    const std::regex pattern(key + R"(\s*\[?\s*(\d+) 0 R)");
    return std::regex_search(text, match, pattern) ? std::stoi(match[1]) : 0;
}

// The decoded bytes of an object's FlateDecode stream.
std::string inflated(const std::string &pdf, const std::string &body) {
    const auto start = body.find("stream\n");
    if (start == std::string::npos)
        return {};
    const auto bodyAt = pdf.find(body);
    const std::string data = pdf.substr(bodyAt + start + 7);
    std::string out(1 << 22, '\0');
    z_stream z{};
    inflateInit(&z);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    inflate(&z, Z_FINISH);
    out.resize(z.total_out);
    inflateEnd(&z);
    return out;
}

std::uint32_t bigEndian(const std::string &bytes, std::size_t at) {
    return std::uint32_t(std::uint8_t(bytes[at])) << 24 |
           std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint8_t(bytes[at + 3]);
}

struct PageKind {
    const char *name;
    std::vector<std::string> args; // after --report FILE
};

void PrintTo(const PageKind &row, std::ostream *out) {
    *out << row.name;
}

const PageKind pageKinds[] = {
    // The dial with its band, the glass highlight's soft mask, the share bars.
    {"SpeedRange",
     {"--case", "AT-1/2026 & <Madrid>", "--author", "Agente TIP 12345-B", "--", "9.5..10.5",
      "0.65..0.8", "1000", "1500"}},
    // Characters the faces lack, which must not be drawn as the missing glyph.
    {"CaseTextBeyondTheFaces",
     {"--notes", "Conclusión 结论 Ελληνικά خلاصة μ", "--", "10", "0.7", "1000", "1500"}},
    {"Uncertainty",
     {"--uncertainty", "--limit", "50", "--", "9.5..10.5", "student:0.7:0.03:5", "normal:1000:10",
      "normal:1500:15"}},
    {"ValidationStatement", {"--validate"}},
};

class PdfArchiveTest : public testing::TestWithParam<PageKind> {
protected:
    void SetUp() override {
        if (!commandOutput("pdftotext -v 2>&1"))
            GTEST_SKIP() << "poppler-utils missing";
        folder_ = uniqueScratchPath("quarnel-pdfa");
        fs::create_directories(folder_);
        file_ = folder_ / "informe.pdf";
        std::vector<std::string> args = GetParam().args;
        if (args.front() == "--validate")
            args = {"--validate", "--report", file_.string()};
        else
            args.insert(args.begin(), {"--report", file_.string()});
        const ToolRun run = runTool({}, args, "");
        ASSERT_TRUE(fs::exists(file_)) << run.err;
        pdf_ = contents(file_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    fs::path folder_;
    fs::path file_;
    std::string pdf_;
};

TEST_P(PdfArchiveTest, HeaderMetadataAndIdentifier) {
    // A binary comment of four bytes above 127 on the second line.
    ASSERT_TRUE(pdf_.starts_with("%PDF-1.")) << pdf_.substr(0, 20);
    EXPECT_LE(pdf_[7], '7');
    const auto second = pdf_.find('\n') + 1;
    ASSERT_EQ(pdf_[second], '%');
    for (std::size_t i = 1; i <= 4; ++i)
        EXPECT_GE(std::uint8_t(pdf_[second + i]), 128u);

    const std::string meta =
        commandOutput("pdfinfo -meta " + shellWord(file_.string())).value_or("");
    EXPECT_NE(meta.find("<pdfaid:part>2</pdfaid:part>"), std::string::npos) << meta;
    EXPECT_NE(meta.find("<pdfaid:conformance>B</pdfaid:conformance>"), std::string::npos) << meta;
    // The properties say the same in the document information and the XMP.
    const std::string info = commandOutput("pdfinfo " + shellWord(file_.string())).value_or("");
    std::smatch title;
    ASSERT_TRUE(std::regex_search(info, title, std::regex("Title: +([^\n]+)\n"))) << info;
    EXPECT_NE(meta.find("<rdf:li xml:lang=\"x-default\">" + title[1].str() + "</rdf:li>"),
              std::string::npos)
        << meta;
    EXPECT_NE(info.find("Encrypted:       no"), std::string::npos) << info;
    if (std::string(GetParam().name) == "SpeedRange") {
        // The case's author and number as the document's author and subject.
        EXPECT_NE(info.find("Author:          Agente TIP 12345-B\n"), std::string::npos) << info;
        EXPECT_NE(info.find("Subject:         AT-1/2026 & <Madrid>\n"), std::string::npos) << info;
        EXPECT_NE(meta.find("<dc:creator><rdf:Seq><rdf:li>Agente TIP 12345-B</rdf:li></rdf:Seq>"),
                  std::string::npos)
            << meta;
        EXPECT_NE(meta.find(">AT-1/2026 &amp; &lt;Madrid&gt;</rdf:li>"), std::string::npos) << meta;
    }

    const std::string trailer = pdf_.substr(pdf_.rfind("trailer"));
    EXPECT_EQ(trailer.find("/Encrypt"), std::string::npos);
    EXPECT_TRUE(std::regex_search(trailer, std::regex(R"(/ID \[<[0-9a-f]{32}> <[0-9a-f]{32}>\])")))
        << trailer;
    // The catalogue's metadata stream is the XMP, uncompressed.
    const std::string catalogue = object(pdf_, referenceAfter(trailer, "/Root"));
    const std::string metadata = object(pdf_, referenceAfter(catalogue, "/Metadata"));
    EXPECT_NE(metadata.find("/Subtype /XML"), std::string::npos) << metadata;
    EXPECT_EQ(metadata.find("/Filter"), std::string::npos);
    EXPECT_NE(metadata.find("<pdfaid:part>2</pdfaid:part>"), std::string::npos);
}

TEST_P(PdfArchiveTest, SrgbOutputIntentWithItsIccProfile) {
    const std::string trailer = pdf_.substr(pdf_.rfind("trailer"));
    const std::string catalogue = object(pdf_, referenceAfter(trailer, "/Root"));
    const int intentNumber = referenceAfter(catalogue, "/OutputIntents");
    ASSERT_GT(intentNumber, 0) << catalogue;
    const std::string intent = object(pdf_, intentNumber);
    EXPECT_NE(intent.find("/S /GTS_PDFA1"), std::string::npos) << intent;
    const std::string profileObject = object(pdf_, referenceAfter(intent, "/DestOutputProfile"));
    EXPECT_NE(profileObject.find("/N 3"), std::string::npos) << profileObject.substr(0, 200);
    const std::string icc = inflated(pdf_, profileObject);
    // The ICC header: its size, the 'acsp' signature, a display profile of RGB.
    ASSERT_GE(icc.size(), 128u);
    EXPECT_EQ(bigEndian(icc, 0), icc.size());
    EXPECT_EQ(icc.substr(36, 4), "acsp");
    EXPECT_EQ(icc.substr(12, 4), "mntr");
    EXPECT_EQ(icc.substr(16, 4), "RGB ");
}

TEST_P(PdfArchiveTest, EveryFontEmbeddedAndThePrograms) {
    const std::string fonts = commandOutput("pdffonts " + shellWord(file_.string())).value_or("");
    std::istringstream lines(fonts);
    std::string line;
    int count = 0;
    for (int i = 0; std::getline(lines, line); ++i) {
        if (i < 2)
            continue;
        std::istringstream words(line);
        const std::vector<std::string> columns{std::istream_iterator<std::string>(words), {}};
        ASSERT_GE(columns.size(), 5u) << line;
        EXPECT_EQ(columns[columns.size() - 5], "yes") << "not embedded: " << line;
        // A subset, named with its tag as its descriptor names it.
        EXPECT_TRUE(std::regex_match(columns[0], std::regex(R"([A-Z]{6}\+QuarnelPage\S+)")))
            << line;
        EXPECT_EQ(columns[columns.size() - 4], "yes") << "not named a subset: " << line;
        ++count;
    }
    EXPECT_GE(count, 1) << fonts;
}

TEST_P(PdfArchiveTest, TransparencyOnlyInTheFormsPartTwoAllows) {
    // Every soft mask is a luminosity or alpha mask over a transparency group,
    // a luminosity group names its colour space, and no blend mode is other
    // than the standard ones.
    const std::regex mask(R"(/SMask\s*<<\s*/S\s*/(\w+)\s*/G\s+(\d+) 0 R)");
    int masks = 0;
    for (auto it = std::sregex_iterator(pdf_.begin(), pdf_.end(), mask);
         it != std::sregex_iterator(); ++it) {
        ++masks;
        const std::string kind = (*it)[1];
        EXPECT_TRUE(kind == "Luminosity" || kind == "Alpha") << kind;
        const std::string group = object(pdf_, std::stoi((*it)[2]));
        EXPECT_NE(group.find("/S /Transparency"), std::string::npos) << group.substr(0, 300);
        if (kind == "Luminosity") {
            EXPECT_NE(group.find("/CS /Device"), std::string::npos) << group.substr(0, 300);
        }
    }
    if (std::string(GetParam().name) == "SpeedRange") {
        EXPECT_GE(masks, 1) << "the dial's glass is drawn with a soft mask";
    }
    const std::regex blend(R"(/BM\s*/(\w+))");
    for (auto it = std::sregex_iterator(pdf_.begin(), pdf_.end(), blend);
         it != std::sregex_iterator(); ++it)
        EXPECT_TRUE(std::regex_match((*it)[1].str(),
                                     std::regex("Normal|Compatible|Multiply|Screen|Overlay|Darken|"
                                                "Lighten|ColorDodge|ColorBurn|HardLight|SoftLight|"
                                                "Difference|Exclusion|Hue|Saturation|Color|"
                                                "Luminosity")))
            << (*it)[0];
    for (const char *forbidden : {"/JavaScript", "/Encrypt", "/TR ", "/HTP", "/Interpolate true"})
        EXPECT_EQ(pdf_.find(forbidden), std::string::npos) << forbidden;
}

TEST_P(PdfArchiveTest, NoTextDrawnWithTheMissingGlyph) {
    // Every page's content: its text shows glyphs by 4-digit codes; code 0 is
    // the missing-glyph glyph, which part 2 forbids.
    const std::regex pageContents(R"(/Type /Page\s[^]*?/Contents (\d+) 0 R)");
    const std::regex shown(R"(<([0-9A-Fa-f]+)> Tj)");
    int pages = 0;
    int glyphs = 0;
    for (auto it = std::sregex_iterator(pdf_.begin(), pdf_.end(), pageContents);
         it != std::sregex_iterator(); ++it) {
        ++pages;
        const std::string content = inflated(pdf_, object(pdf_, std::stoi((*it)[1])));
        ASSERT_FALSE(content.empty());
        for (auto g = std::sregex_iterator(content.begin(), content.end(), shown);
             g != std::sregex_iterator(); ++g) {
            const std::string codes = (*g)[1];
            for (std::size_t at = 0; at + 4 <= codes.size(); at += 4, ++glyphs)
                EXPECT_NE(codes.substr(at, 4), "0000");
        }
    }
    EXPECT_GE(pages, 1);
    EXPECT_GT(glyphs, 100);
}

INSTANTIATE_TEST_SUITE_P(Pages, PdfArchiveTest, testing::ValuesIn(pageKinds),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
