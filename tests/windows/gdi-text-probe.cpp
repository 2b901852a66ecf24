// What wine's GDI does with the small Arial texts of the window, the way Qt's
// GDI font engine draws them: one glyph at a time with ExtTextOutW into an
// image the size of the glyph's black box from GetGlyphOutlineW(GGO_METRICS).
// Two faults of wine's, which is why the program draws its texts with Qt's
// FreeType engine (ui/fonts/FontEngine.h):
//  1. the capital I of 11-pixel regular Arial (Liberation Sans) is drawn one
//     pixel left of the black box that GDI reports for it, so it falls outside
//     the glyph's image ("ntroduce");
//  2. 12- and 13-pixel bold Arial drawn with antialiased quality has no more
//     ink than the regular weight, while the same font without antialiasing
//     is bold.
// Windows draws each glyph inside its reported box and bold as bold. Exit
// status: 0 when wine shows both faults as known, 1 when one has gone (the
// choice of engine can then be reconsidered), 77 (skipped) outside wine.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <initializer_list>

namespace {

class Canvas {
public:
    Canvas() {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void **>(&pixels_),
                                   nullptr, 0);
        SelectObject(dc_, bitmap_);
        SetBkMode(dc_, TRANSPARENT);
        SetTextColor(dc_, RGB(0, 0, 0));
        SetTextAlign(dc_, TA_BASELINE);
    }
    ~Canvas() {
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    void clear() {
        for (int i = 0; i < width * height; ++i)
            pixels_[i] = 0xFFFFFF;
    }
    // Dark pixels within [left, right) x [0, height).
    int ink(int left = 0, int right = width) const {
        GdiFlush();
        int count = 0;
        for (int y = 0; y < height; ++y)
            for (int x = left; x < right; ++x)
                count += (pixels_[y * width + x] & 0xFF) < 128;
        return count;
    }

    static constexpr int width = 200;
    static constexpr int height = 40;

private:
    HDC dc_;
    HBITMAP bitmap_;
    DWORD *pixels_ = nullptr;
};

HFONT arial(int pixelHeight, int weight, BYTE quality) {
    return CreateFontW(-pixelHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, quality, DEFAULT_PITCH, L"Arial");
}

// The ink of the glyph inside the black box that GDI reports for it.
int inkInsideBlackBox(Canvas &canvas, wchar_t character) {
    const HFONT font = arial(11, FW_NORMAL, ANTIALIASED_QUALITY);
    const HGDIOBJ old = SelectObject(canvas.dc(), font);
    GLYPHMETRICS metrics{};
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    GetGlyphOutlineW(canvas.dc(), character, GGO_METRICS, &metrics, 0, nullptr, &identity);
    const int pen = 20;
    canvas.clear();
    ExtTextOutW(canvas.dc(), pen, 30, 0, nullptr, &character, 1, nullptr);
    const int left = pen + metrics.gmptGlyphOrigin.x;
    const int inside = canvas.ink(left, left + static_cast<int>(metrics.gmBlackBoxX));
    const int all = canvas.ink();
    std::wprintf(L"'%lc' at 11 px: black box %u px wide from %ld; ink %d px, %d of them inside\n",
                 character, metrics.gmBlackBoxX, metrics.gmptGlyphOrigin.x, all, inside);
    SelectObject(canvas.dc(), old);
    DeleteObject(font);
    return all - inside;
}

int inkOf(Canvas &canvas, int pixelHeight, int weight, BYTE quality) {
    const HFONT font = arial(pixelHeight, weight, quality);
    const HGDIOBJ old = SelectObject(canvas.dc(), font);
    canvas.clear();
    const wchar_t text[] = L"Calcular Velocidad";
    ExtTextOutW(canvas.dc(), 2, 30, 0, nullptr, text, static_cast<UINT>(std::wcslen(text)),
                nullptr);
    const int ink = canvas.ink();
    SelectObject(canvas.dc(), old);
    DeleteObject(font);
    return ink;
}

bool underWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

} // namespace

int main() {
    if (!underWine()) {
        std::puts("not under wine: nothing to show");
        return 77;
    }
    Canvas canvas;
    const bool capitalOutside = inkInsideBlackBox(canvas, L'I') > 0;
    bool boldAsRegular = true;
    for (const int height : {12, 13}) {
        const int regular = inkOf(canvas, height, FW_NORMAL, ANTIALIASED_QUALITY);
        const int bold = inkOf(canvas, height, FW_BOLD, ANTIALIASED_QUALITY);
        const int boldUnsmoothed = inkOf(canvas, height, FW_BOLD, NONANTIALIASED_QUALITY);
        std::printf("%d px: regular %d, bold %d (antialiased), bold %d (not antialiased)\n", height,
                    regular, bold, boldUnsmoothed);
        boldAsRegular =
            boldAsRegular && bold < regular * 23 / 20 && boldUnsmoothed > regular * 3 / 2;
    }
    std::printf("capital I drawn outside its black box: %s\n", capitalOutside ? "yes" : "no");
    std::printf("bold drawn as regular with antialiasing: %s\n", boldAsRegular ? "yes" : "no");
    return capitalOutside && boldAsRegular ? 0 : 1;
}
