#include "PageReading.h"

#include "ShellWord.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

std::optional<std::string> commandOutput(const std::string &command) {
    FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return std::nullopt;
    std::string out;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, count);
    if (pclose(pipe) != 0)
        return std::nullopt;
    return out;
}

namespace {

std::string blanksJoined(const std::string &raw) {
    std::string text;
    bool blank = false;
    for (const char c : raw) {
        const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f';
        if (space && !blank)
            text += ' ';
        else if (!space)
            text += c;
        blank = space;
    }
    return text;
}

} // namespace

std::string pageText(const std::filesystem::path &pdf) {
    return blanksJoined(
        commandOutput("pdftotext -enc UTF-8 " + shellWord(pdf.string()) + " -").value_or(""));
}

std::string pageText(const std::filesystem::path &pdf, int page) {
    const std::string number = std::to_string(page);
    return blanksJoined(commandOutput("pdftotext -enc UTF-8 -f " + number + " -l " + number + " " +
                                      shellWord(pdf.string()) + " -")
                            .value_or(""));
}

PagePicture renderPage(const std::filesystem::path &pdf, int dotsPerInch, int page) {
    const std::filesystem::path base = pdf.string() + "-picture";
    const std::string number = std::to_string(page);
    const std::string command = "pdftoppm -singlefile -f " + number + " -l " + number + " -r " +
                                std::to_string(dotsPerInch) + " " + shellWord(pdf.string()) + " " +
                                shellWord(base.string());
    PagePicture picture;
    if (!commandOutput(command))
        return picture;
    const std::filesystem::path ppm = base.string() + ".ppm";
    std::ifstream in(ppm, std::ios::binary);
    std::string magic;
    int maximum = 0;
    in >> magic >> picture.width >> picture.height >> maximum;
    in.get(); // the one white-space byte before the samples
    if (magic != "P6" || maximum != 255)
        return {};
    picture.rgb.resize(std::size_t(picture.width) * std::size_t(picture.height) * 3);
    in.read(reinterpret_cast<char *>(picture.rgb.data()), std::streamsize(picture.rgb.size()));
    in.close();
    std::filesystem::remove(ppm);
    return picture;
}
