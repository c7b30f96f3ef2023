#pragma once

// What every game's benchmark shares around its own measurements: the lines of
// per-frame timings, and main.
#include "BundledFonts.h"
#include "ScreenFigures.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

// Which figures a benchmark's timing lines show beside the mean and the p99, and how wide.
struct TimingColumns {
    int labelWidth = 28;
    int numberWidth = 7;
    bool median = false;
    bool worst = false;
};

// One line of per-frame timings in microseconds.
inline void printMicroseconds(const char* name, std::vector<double> values, const TimingColumns& columns = {})
{
    std::sort(values.begin(), values.end());
    double sum = 0;
    for (double x : values)
        sum += x;
    const int width = columns.numberWidth;
    std::printf("  %-*s mean %*.1f us", columns.labelWidth, name, width, sum / double(values.size()));
    if (columns.median)
        std::printf("   p50 %*.1f us", width, values[values.size() / 2]);
    std::printf("   p99 %*.1f us", width, values[values.size() * 99 / 100]);
    if (columns.worst)
        std::printf("   max %*.1f us", width, values.back());
    std::printf("\n");
}

// The main of a game's benchmark: the application with the bundled fonts, the
// benches of the game's model, then the bench of its window playing for the
// seconds the command line gives (15 by default):
//   <bench> [seconds] [windowed|fullscreen [display server pid]]
// Given a mode, only the window plays, shown that way, and its table row is
// printed (see ScreenFigures.h).
inline int runGameBench(int& argc, char** argv, std::initializer_list<void (*)()> modelBenches,
                        void (*windowBench)(double seconds))
{
    QApplication app(argc, argv);
    vandrel::registerBundledFonts();
    const double seconds = argc > 1 ? std::atof(argv[1]) : 15.0;
    ScreenOptions& screen = benchScreen();
    screen.given = argc > 2;
    screen.fullScreen = argc > 2 && std::strcmp(argv[2], "fullscreen") == 0;
    screen.serverPid = argc > 3 ? std::atol(argv[3]) : 0;
    for (void (*bench)() : modelBenches) {
        if (screen.given)
            break;
        bench();
        std::fflush(stdout);
    }
    windowBench(seconds);
    std::fflush(stdout);
    return 0;
}
