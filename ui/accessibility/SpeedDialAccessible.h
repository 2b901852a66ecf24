#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class SpeedDial;

// What assistive technology learns of the speed dial: a read-only dial whose
// value is the speed the needle shows, from 0 to 250 km/h in steps of 0.01,
// with the readout's text as its value text.
class SpeedDialAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpeedDialAccessible(SpeedDial *dial);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    QVariant currentValue() const override;
    // The dial takes no input: a value set from outside changes nothing.
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    const SpeedDial *dial() const;
};
