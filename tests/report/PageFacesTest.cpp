// The page is laid out alike whatever fonts a machine has: the report drawn
// with no font installed at all, with the machine's own, and with those plus
// a folder of odd ones (faces that claim the report's own family names, and
// the CJK fallback and monospaced faces that changed the page before) gives
// the same words in the same boxes (pdftotext -bbox, byte for byte but for the
// digits of the generation time) and embeds the same fonts.
#include "PageReading.h"
#include "ShellWord.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

void write(const fs::path &file, const std::string &text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::string fontConfig(const std::string &body) {
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
           "<fontconfig>\n" +
           body + "</fontconfig>\n";
}

// The page's words and their boxes, each digit of a word read as 0 (the
// generation time differs from run to run; its digits have one width).
std::string layout(const fs::path &pdf) {
    std::string html =
        commandOutput("pdftotext -bbox " + shellWord(pdf.string()) + " -").value_or("");
    html = html.substr(html.find("<doc>"));
    static const std::regex word(R"((<word [^>]*>)([^<]*)(</word>))");
    std::string out;
    auto last = html.cbegin();
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word);
         it != std::sregex_iterator(); ++it) {
        out.append(last, (*it)[2].first);
        std::string text = (*it)[2];
        for (char &c : text)
            if (c >= '0' && c <= '9')
                c = '0';
        out += text;
        last = (*it)[2].second;
    }
    out.append(last, html.cend());
    return out;
}

// pdffonts' rows without the subset tags and object numbers, which follow the
// order in which Qt happens to write the fonts.
std::string fontList(const fs::path &pdf) {
    const std::string fonts = commandOutput("pdffonts " + shellWord(pdf.string())).value_or("");
    static const std::regex row(R"(^(?:[A-Z]{6}\+)?(\S+\s.*\S)\s+\d+\s+\d+$)");
    std::istringstream lines(fonts);
    std::string line;
    std::vector<std::string> rows;
    for (int i = 0; std::getline(lines, line); ++i) {
        std::smatch match;
        if (i >= 2 && std::regex_match(line, match, row))
            rows.push_back(match[1]);
        else if (i >= 2)
            rows.push_back("unread: " + line);
    }
    std::sort(rows.begin(), rows.end());
    std::string list;
    for (const std::string &r : rows)
        list += r + '\n';
    return list;
}

struct Drawn {
    std::string layout;
    std::string fonts;
};

struct PageCase {
    const char *name;
    std::vector<std::string> args; // after --report FILE
};

void PrintTo(const PageCase &row, std::ostream *out) {
    *out << row.name;
}

const PageCase pageCases[] = {
    {"SpeedRange", {"--", "9.5..10.5", "0.65..0.8", "1000", "1500"}},
    // Texts over several pages in several scripts, some beyond the faces.
    {"LongTextsInSeveralScripts",
     {"--place", std::string(300, 'x'), "--notes",
      [] {
          std::string notes;
          while (notes.size() < 6000)
              notes += "Conclusión provisional del perito; 结论 Ελληνικά خلاصة ";
          return notes;
      }(),
      "--", "10." + std::string(500, '0'), "0.7", "1000", "1500"}},
    {"ValidationStatement", {}},
};

class PageFacesTest : public testing::TestWithParam<PageCase> {
protected:
    void SetUp() override {
        if (!commandOutput("pdftotext -v 2>&1"))
            GTEST_SKIP() << "poppler-utils missing";
        folder_ = uniqueScratchPath("quarnel-faces");
        fs::create_directories(folder_ / "none");
        fs::create_directories(folder_ / "odd");
        file_ = folder_ / "informe.pdf";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // The page drawn with the given fontconfig file (none: the machine's own).
    Drawn draw(const std::string &config) {
        // One moment for every page: the time's digits are not all of one
        // width beside their colons (kerning), and the layouts are compared.
        EnvironmentChanges environment = {{"SOURCE_DATE_EPOCH", "1798761600"}};
        if (!config.empty()) {
            write(folder_ / "fonts.conf", config);
            environment.push_back({"FONTCONFIG_FILE", (folder_ / "fonts.conf").string()});
        }
        std::vector<std::string> args = {"--report", file_.string()};
        if (std::string(GetParam().name) == "ValidationStatement")
            args.insert(args.begin(), "--validate");
        args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
        fs::remove(file_);
        const ToolRun run = runTool(environment, args, "");
        EXPECT_TRUE(fs::exists(file_)) << run.err;
        return {layout(file_), fontList(file_)};
    }

    fs::path folder_;
    fs::path file_;
};

TEST_P(PageFacesTest, SameLayoutAndFontsWhateverFontsAreInstalled) {
    // Odd faces: ones that claim the report's family names (other faces
    // renamed), and whichever of the faces that once moved the page exist here.
    const ToolRun shadows = [&] {
        ToolRun run;
        const std::string command = shellWord(QUARNEL_SHADOW_FACES_PATH) + ' ' +
                                    shellWord((folder_ / "odd").string()) + ' ' +
                                    "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf " +
                                    "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
        run.status = std::system(command.c_str());
        return run;
    }();
    ASSERT_EQ(shadows.status, 0) << "the shadow faces could not be made";
    for (const char *face : {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                             "/usr/share/fonts/truetype/noto/NotoMono-Regular.ttf",
                             "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                             "/usr/share/fonts/truetype/croscore/Arimo-Regular.ttf",
                             "/usr/share/fonts/truetype/croscore/Cousine-Regular.ttf"}) {
        std::error_code ignored;
        fs::copy_file(face, folder_ / "odd" / fs::path(face).filename(), ignored);
    }
    const std::string cache = "<cachedir>" + (folder_ / "cache").string() + "</cachedir>\n";

    const Drawn bare = draw(fontConfig("<dir>" + (folder_ / "none").string() + "</dir>\n" + cache));
    const Drawn own = draw("");
    const Drawn crowded = draw(fontConfig(
        "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n<dir>" +
        (folder_ / "odd").string() + "</dir>\n<dir>/usr/share/wine/fonts</dir>\n" + cache));

    ASSERT_NE(bare.layout.find("<word"), std::string::npos) << bare.layout;
    ASSERT_NE(bare.fonts.find("QuarnelPageSans-Regular"), std::string::npos) << bare.fonts;
    EXPECT_EQ(own.layout, bare.layout);
    EXPECT_EQ(crowded.layout, bare.layout);
    EXPECT_EQ(own.fonts, bare.fonts);
    EXPECT_EQ(crowded.fonts, bare.fonts);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageFacesTest, testing::ValuesIn(pageCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
