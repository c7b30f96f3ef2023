#pragma once

// What every game's benchmark shares around its own measurements: the lines of
// per-frame timings, and main.
#include "BundledFonts.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
// seconds the command line gives (15 by default).
inline int runGameBench(int& argc, char** argv, std::initializer_list<void (*)()> modelBenches,
                        void (*windowBench)(double seconds))
{
    QApplication app(argc, argv);
    vandrel::registerBundledFonts();
    const double seconds = argc > 1 ? std::atof(argv[1]) : 15.0;
    for (void (*bench)() : modelBenches) {
        bench();
        std::fflush(stdout);
    }
    windowBench(seconds);
    std::fflush(stdout);
    return 0;
}
