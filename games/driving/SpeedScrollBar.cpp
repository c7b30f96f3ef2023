/*
 * Shows game-speed scroll bars to assistive tools in terms of the speed the player sees rather
 * than the stored value. A private accessible interface reads and writes the bar through
 * shownSpeed, and a factory builds that interface for each SpeedScrollBar. The first constructed
 * bar installs the factory.
 */
#include "SpeedScrollBar.h"

#include "GameSpeed.h"

#include <QAccessibleWidget>

namespace vandrel::driving {

namespace {

class SpeedScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpeedScrollBarAccessible(SpeedScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    // Hands out the value interface so assistive tools can read and set the bar, and leaves every
    // other interface type to the widget base.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return shownSpeed(bar()->value()); }
    void setCurrentValue(const QVariant& value) override { bar()->setValue(shownSpeed(value.toInt())); }
    // The ends are swapped: the smallest stored value, at the top of the vertical bar, is the
    // fastest shown speed and so the maximum.
    QVariant maximumValue() const override { return shownSpeed(kSpeedValueMin); }
    QVariant minimumValue() const override { return shownSpeed(kSpeedValueMax); }
    QVariant minimumStepSize() const override { return 1; }

private:
    QScrollBar* bar() const { return static_cast<QScrollBar*>(widget()); }
};

QAccessibleInterface* speedScrollBarFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(SpeedScrollBar::staticMetaObject.className()))
        return new SpeedScrollBarAccessible(static_cast<SpeedScrollBar*>(object));
    return nullptr;
}

} // namespace

SpeedScrollBar::SpeedScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    // A function-local static runs its initialiser once, so the factory is installed by the first
    // bar only, however many are made.
    static const bool installed = (QAccessible::installFactory(speedScrollBarFactory), true);
    Q_UNUSED(installed);
}

} // namespace vandrel::driving
