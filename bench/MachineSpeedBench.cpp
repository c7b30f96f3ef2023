// How fast this machine does a paint's work right now: the pack's scaler
// enlarges a fixed set of rectangles of a fixed picture (a full-screen
// paint's worth at 1080p) into a window-sized image, once straight after
// another, and once after an 11 ms sleep each time, as a game's paints come.
// A shared virtual machine's speed drifts, the second figure most (caches
// and the processor are given to others while the program sleeps), and with
// it every CPU figure of the games' table: bench/games_bench.sh prints this
// before and after its table, so that tables made at different times can be
// compared.
//   machine_speed_bench [runs, default 200]
#include "PixelScaler.h"

#include <QImage>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = std::max(10, argc > 1 ? std::atoi(argv[1]) : 200);
    // A game's field: an even background with scattered sprites.
    QImage picture(480, 480, QImage::Format_RGB32);
    picture.fill(qRgb(16, 32, 64));
    QRandomGenerator random(7);
    for (int sprite = 0; sprite < 60; ++sprite) {
        const int left = int(random.bounded(464));
        const int top = int(random.bounded(464));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if ((x * y + sprite) % 3)
                    picture.setPixel(left + x, top + y, 0xff000000u | random.bounded(0x1000000u));
    }
    // Full screen at 1080p: the field 1080 pixels high, 2.25 device pixels a picture pixel.
    const vandrel::PixelScaler scaler(picture.size(), QSize(1080, 1080));
    QImage window(1920, 1080, QImage::Format_RGB32);
    window.fill(Qt::black);
    std::vector<QRect> parts;
    long pixels = 0;
    while (pixels < 150000) {
        const QRect part(int(random.bounded(1000)), int(random.bounded(1000)), 40 + int(random.bounded(40)),
                         40 + int(random.bounded(40)));
        parts.push_back(part);
        pixels += long(part.width()) * part.height();
    }
    const auto paint = [&] {
        const auto start = Clock::now();
        for (const QRect& part : parts)
            scaler.scale(picture, part, reinterpret_cast<QRgb*>(window.scanLine(part.top())) + part.left(),
                         window.bytesPerLine() / qsizetype(sizeof(QRgb)));
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    std::vector<double> warm, afterSleep;
    for (int run = 0; run < runs; ++run)
        warm.push_back(paint());
    for (int run = 0; run < runs; ++run) {
        std::this_thread::sleep_for(std::chrono::milliseconds(11));
        afterSleep.push_back(paint());
    }
    std::printf("machine speed: a paint's scaling of %ld pixels takes %.3f ms straight after another, %.3f ms after "
                "a sleep (medians of %d)\n",
                pixels, medianOf(warm), medianOf(afterSleep), runs);
    return 0;
}
