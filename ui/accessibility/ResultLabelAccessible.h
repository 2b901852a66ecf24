#pragma once

#include <QAccessibleWidget>

class QLabel;

// A result label for assistive technology: named after its box's caption
// (its accessible name), it still reports the result it shows, as its value
// text. Labels with the dynamic property resultLabel set are such labels.
class ResultLabelAccessible : public QAccessibleWidget {
public:
    explicit ResultLabelAccessible(QLabel *label);

    QString text(QAccessible::Text kind) const override;
};
