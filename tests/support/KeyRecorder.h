#pragma once

#include <QKeyEvent>
#include <QList>
#include <QObject>

// Records the keys an object it filters sees: installed on a window, the keys
// that reach the window after a focused control had its chance.
class KeyRecorder : public QObject {
public:
    QList<int> pressed;
    QList<int> released;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            pressed.append(static_cast<QKeyEvent*>(event)->key());
        else if (event->type() == QEvent::KeyRelease)
            released.append(static_cast<QKeyEvent*>(event)->key());
        return false;
    }
};
