#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Reading a PDF page back with poppler's command-line tools (pdftotext,
// pdfinfo, pdffonts, pdftoppm), as a reader's program would see it.

// The standard output of a command run by the shell; nothing when it fails.
std::optional<std::string> commandOutput(const std::string &command);

// The page's text with every run of white space made one blank.
std::string pageText(const std::filesystem::path &pdf);

// An RGB picture of one page (the first unless told), rendered at the given
// resolution.
struct PagePicture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb; // row by row, three bytes a pixel
};
PagePicture renderPage(const std::filesystem::path &pdf, int dotsPerInch, int page = 1);

// The text of one page, as pageText gives it.
std::string pageText(const std::filesystem::path &pdf, int page);
