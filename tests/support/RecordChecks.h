#pragma once

#include "OnScreen.h"
#include "RecordBook.h"
#include "RecordPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// The pack's record book in a fresh folder while it lives, so a test starts
// with empty tables and leaves nothing behind.
class ScratchRecords {
public:
    ScratchRecords() : previous_(vandrel::Records().fileName())
    {
        vandrel::Records().setFileName(dir_.filePath(QStringLiteral("records.json")));
    }
    ~ScratchRecords() { vandrel::Records().setFileName(previous_); }
    ScratchRecords(const ScratchRecords&) = delete;
    ScratchRecords& operator=(const ScratchRecords&) = delete;

private:
    QTemporaryDir dir_;
    QString previous_;
};

// The window's screen as it now stands: everything repainted, read from the backing store.
inline QImage windowOnScreen(QWidget* window)
{
    window->repaint();
    return onScreen(window);
}

// At a game's end that earned a place: the panel shows with the name box
// focused, it lies where the end screen has nothing but its background, and
// the end screen without it differs from the one with it nowhere else. The
// panel is left shown and focused, as the player found it.
inline void expectPanelBesideTheEndScreen(vandrel::RecordPanel* panel, QColor background)
{
    ASSERT_TRUE(panel->isVisible());
    QWidget* window = panel->window();
    ASSERT_EQ(window->focusWidget(), panel->nameBox());
    const double ratio = window->devicePixelRatioF();
    const QPoint at = panel->mapTo(window, QPoint(0, 0));
    const QRect place(QPointF(at.x() * ratio, at.y() * ratio).toPoint(), panel->size() * ratio);

    const QImage withPanel = windowOnScreen(window);
    panel->hide();
    const QImage endScreen = windowOnScreen(window);
    panel->show();
    panel->nameBox()->setFocus();
    ASSERT_EQ(withPanel.size(), endScreen.size());

    int beside = 0, underneath = 0, panelPixels = 0;
    for (int y = 0; y < endScreen.height(); ++y)
        for (int x = 0; x < endScreen.width(); ++x) {
            const bool inPanel = place.contains(x, y);
            if (!inPanel && withPanel.pixel(x, y) != endScreen.pixel(x, y))
                ++beside;
            if (inPanel && endScreen.pixel(x, y) != background.rgb())
                ++underneath;
            if (inPanel && withPanel.pixel(x, y) != endScreen.pixel(x, y))
                ++panelPixels;
        }
    EXPECT_EQ(beside, 0) << "pixels outside the panel changed with it";
    EXPECT_EQ(underneath, 0) << "pixels of the end screen lie under the panel";
    EXPECT_GT(panelPixels, 100) << "the panel never reached the screen";
}

// The record a game just kept, as the file holds it.
inline vandrel::Record keptRecord(int game, int skill, int place = 1)
{
    vandrel::Records().reload();
    const auto& records = vandrel::Records().table(game, skill).records();
    return place <= int(records.size()) ? records[std::size_t(place - 1)] : vandrel::Record{};
}
