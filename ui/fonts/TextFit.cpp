#include "TextFit.h"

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

// Children that take their font from the control keep the size they have now.
void keepChildFontSizes(const QWidget *control) {
    for (QWidget *child : control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QFont font = child->font();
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
    if (widestLine(font, shown->text) <= shown->room)
        return;
    while (font.pixelSize() > 1 && widestLine(font, shown->text) > shown->room)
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
