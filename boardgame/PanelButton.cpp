/*
 * Implements the panel button in two layers. A click handler forwards presses as
 * pressedWhileUsable, but only while the button is usable. An accessibility interface, registered
 * once through a factory, reports the button as disabled and refuses the Press action while it is
 * not usable. setUsable tells assistive tools about the change whenever the flag actually flips.
 */
#include "PanelButton.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace vandrel::board {

namespace {

class PanelButtonAccessible : public QAccessibleWidget {
public:
    explicit PanelButtonAccessible(PanelButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Qt still counts the widget as enabled, so this flag alone marks it unavailable to
        // assistive tools.
        if (!button()->usable())
            state.disabled = true;
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction()) {
            // Both the usable flag and Qt's enabled state must allow the press. The click then
            // goes through the same clicked path as a mouse press.
            if (button()->usable() && button()->isEnabled())
                button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        return action == pressAction() ? QStringList{QStringLiteral("Space")}
                                       : QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    PanelButton* button() const { return static_cast<PanelButton*>(widget()); }
    static QString pressAction() { return QAccessibleActionInterface::pressAction(); }
};

QAccessibleInterface* panelButtonFactory(const QString& className, QObject* object)
{
    // Returning nullptr for other classes leaves them to the other factories Qt knows.
    if (className == QLatin1String(PanelButton::staticMetaObject.className()))
        return new PanelButtonAccessible(static_cast<PanelButton*>(object));
    return nullptr;
}

} // namespace

PanelButton::PanelButton(QWidget* parent) : QPushButton(parent)
{
    // The function-local static runs the installation only once, when the first button is built,
    // however many buttons follow.
    static const bool installed = (QAccessible::installFactory(panelButtonFactory), true);
    Q_UNUSED(installed);
    connect(this, &QPushButton::clicked, this, [this] {
        if (usable_)
            emit pressedWhileUsable();
    });
}

void PanelButton::setUsable(bool usable)
{
    if (usable_ == usable)
        return;
    usable_ = usable;
    QAccessible::State changed;
    // Only the disabled bit is marked as changed; tools read its new value back through state().
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace vandrel::board
