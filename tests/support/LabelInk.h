#pragma once

#include "OnScreen.h"

#include <QFont>
#include <QImage>
#include <QLabel>

#include <algorithm>
#include <cstdlib>

// The ink a label's text leaves on screen: how far each pixel lies from what the
// same label shows with no text, summed (a pixel's distance is its largest channel
// difference), so faint smoothed edges count for little and solid strokes in full.
inline long long inkOnScreen(QLabel* label, const QImage& blank)
{
    label->repaint();
    const QImage shown = onScreen(label);
    if (shown.isNull() || shown.size() != blank.size())
        return 0;
    long long ink = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = blank.pixel(x, y);
            ink += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                             std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return ink;
}

// Bold Tahoma 8.25 draws 1.4 to 1.55 times the ink of regular; a bold face
// carrying the regular outlines draws the same ink (1.00).
inline constexpr double kBoldInkRatio = 1.25;

// How much more ink the label's text draws in its own (bold) font than in the
// regular weight of the same family and size. The label is left as it was.
inline double boldToRegularInk(QLabel* label)
{
    const QString text = label->text();
    const QFont bold = label->font();
    const bool wasVisible = label->isVisible();
    label->show();
    label->setText(QString());
    label->repaint();
    const QImage blank = onScreen(label);
    label->setText(text);
    const long long boldInk = inkOnScreen(label, blank);
    QFont regular = bold;
    regular.setBold(false);
    label->setFont(regular);
    const long long regularInk = inkOnScreen(label, blank);
    label->setFont(bold);
    label->setVisible(wasVisible);
    return regularInk > 0 ? double(boldInk) / regularInk : 0.0;
}
