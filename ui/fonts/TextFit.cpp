#include "ui/fonts/TextFit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

#include <optional>

namespace quarnel {
namespace {

// A group box's caption starts this far from its left edge; the same inset at
// the right end keeps it off the frame's corner.
constexpr int captionInset = 8;

// How far a text may be narrowed before it gets smaller: a face of other
// widths than the designed one needs a few per cent, which keeps the text at
// the height of its neighbours.
constexpr int narrowestStretch = 85;

struct FixedText {
    QString text;
    int room = 0; // the width the control gives it
};

std::optional<FixedText> fixedText(const QWidget *control) {
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return FixedText{label->text(), label->contentsRect().width()};
    if (const auto *box = qobject_cast<const QGroupBox *>(control))
        return FixedText{box->title(), box->width() - 2 * captionInset};
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return FixedText{button->text(), contents.width()};
    }
    return std::nullopt;
}

// The widest line; a "&" only underlines the letter after it.
int widestLine(const QFont &font, const QString &text) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = qMax(widest, metrics.size(Qt::TextShowMnemonic, line).width());
    return widest;
}

// Children that take their font from the control keep the size and width they
// have now.
void keepChildFontSizes(const QWidget *control) {
    for (QWidget *child : control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QFont font = child->font();
        font.setStretch(font.stretch());
        if (font.pixelSize() > 0)
            font.setPixelSize(font.pixelSize());
        else
            font.setPointSizeF(font.pointSizeF());
        child->setFont(font);
    }
}

void shrinkToFit(QWidget *control) {
    const std::optional<FixedText> shown = fixedText(control);
    QFont font = control->font();
    if (!shown || shown->text.isEmpty() || font.pixelSize() <= 0)
        return;
    const auto tooWide = [&] { return widestLine(font, shown->text) > shown->room; };
    if (!tooWide())
        return;
    int stretch = QFont::Unstretched;
    while (stretch > narrowestStretch && tooWide())
        font.setStretch(--stretch);
    while (font.pixelSize() > 1 && tooWide())
        font.setPixelSize(font.pixelSize() - 1);
    keepChildFontSizes(control);
    control->setFont(font);
}

} // namespace

void shrinkFontsToFitTexts(QWidget *window) {
    for (QWidget *control : window->findChildren<QWidget *>())
        shrinkToFit(control);
}

} // namespace quarnel
