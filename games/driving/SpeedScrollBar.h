#pragma once

#include <QScrollBar>

namespace vandrel::driving {

// The menu's game-speed scroll bar. Its value is the stored one (1 .. 500, the
// top the fastest); assistive tools are given the speed the player sees beside
// it instead, and set it in the same terms.
class SpeedScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit SpeedScrollBar(QWidget* parent = nullptr);
};

} // namespace vandrel::driving
