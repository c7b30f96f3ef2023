#pragma once

#include "FrameLoop.h"
#include "PerformanceTimer.h"

#include <QTest>

// Lets the event loop run while a witness loop makes the given number of
// steps of the given length: a game loop that should stand still would have
// stepped about as often meanwhile, had it run. The witness's steps are
// counted, so a loaded machine only takes longer, and a test asserting that
// nothing happened has really given it the chance to happen.
inline bool letStepsPass(int steps, double stepMs)
{
    vandrel::PerformanceTimer ownStopwatch; // the games' shared one is left alone
    vandrel::FrameLoop witness;
    witness.setFrameTimer(&ownStopwatch);
    int made = 0;
    witness.start(stepMs, 1, [&](int) {
        if (++made >= steps)
            witness.stop();
    });
    return QTest::qWaitFor([&] { return !witness.isRunning(); }, 60000);
}
