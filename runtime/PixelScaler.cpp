#include "PixelScaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vandrel {

namespace {

// a towards b by weight / 256, per channel, opaque.
inline QRgb blend(QRgb a, QRgb b, unsigned weight)
{
    const unsigned keep = 256 - weight;
    const unsigned redBlue = (((a & 0xff00ffu) * keep + (b & 0xff00ffu) * weight) >> 8) & 0xff00ffu;
    const unsigned green = (((a & 0x00ff00u) * keep + (b & 0x00ff00u) * weight) >> 8) & 0x00ff00u;
    return 0xff000000u | redBlue | green;
}

} // namespace

PixelScaler::PixelScaler(QSize source, QSize device)
    : source_(source), device_(device), columns_(taps(source.width(), device.width())),
      rows_(taps(source.height(), device.height())), acrossReach_(reachOf(columns_, source.width())),
      downReach_(reachOf(rows_, source.height()))
{
}

PixelScaler::Reach PixelScaler::reachOf(const std::vector<Tap>& taps, int source)
{
    // Taps only grow along a line: the device pixels reading source pixel s
    // run from the first whose second reaches s to the last whose first is at most s.
    Reach reach{std::vector<int>(std::size_t(std::max(source, 0))), std::vector<int>(std::size_t(std::max(source, 0)))};
    const int device = int(taps.size());
    for (int s = 0, from = 0, to = 0; s < source; ++s) {
        while (from < device && taps[std::size_t(from)].second < s)
            ++from;
        while (to < device && taps[std::size_t(to)].first <= s)
            ++to;
        reach.from[std::size_t(s)] = from;
        reach.to[std::size_t(s)] = to;
    }
    return reach;
}

std::vector<PixelScaler::Tap> PixelScaler::taps(int source, int device)
{
    std::vector<Tap> result(std::size_t(std::max(device, 0)));
    if (source <= 0 || device <= 0)
        return result;
    const int whole = std::max(1, device / source);
    if (device == source * whole) {
        for (int x = 0; x < device; ++x)
            result[std::size_t(x)] = {x / whole, x / whole, 0};
        return result;
    }
    // The picture enlarged by the whole part has source * whole pixels; the
    // device pixel's centre falls between two of them and is blended by distance.
    const int enlarged = source * whole;
    for (int x = 0; x < device; ++x) {
        const double at = (x + 0.5) * enlarged / device - 0.5;
        const int low = std::clamp(int(std::floor(at)), 0, enlarged - 1);
        const int high = std::min(low + 1, enlarged - 1);
        const double fraction = std::clamp(at - std::floor(at), 0.0, 1.0);
        const int first = low / whole;
        const int second = high / whole;
        const unsigned weight = first == second ? 0u : unsigned(std::lround(fraction * 256));
        result[std::size_t(x)] = {first, second, std::min(weight, 256u)};
    }
    return result;
}

QRect PixelScaler::deviceRectOf(const QRect& sourceRect) const
{
    const QRect inside = sourceRect & QRect(QPoint(0, 0), source_);
    if (inside.isEmpty() || device_.isEmpty())
        return {};
    if (device_ == source_)
        return inside;
    const int left = acrossReach_.from[std::size_t(inside.left())];
    const int right = acrossReach_.to[std::size_t(inside.right())];
    const int top = downReach_.from[std::size_t(inside.top())];
    const int bottom = downReach_.to[std::size_t(inside.bottom())];
    return QRect(left, top, right - left, bottom - top);
}

std::pair<int, int> PixelScaler::sourceRowsOf(int deviceTop, int deviceBottom) const
{
    const int last = int(rows_.size()) - 1;
    if (last < 0)
        return {0, -1};
    const Tap& top = rows_[std::size_t(std::clamp(deviceTop, 0, last))];
    const Tap& bottom = rows_[std::size_t(std::clamp(deviceBottom, 0, last))];
    return {std::min(top.first, top.second), std::max(bottom.first, bottom.second)};
}

bool PixelScaler::rowKeptByScroll(int row, int deviceRows, int sourceRows) const
{
    const int from = row - deviceRows;
    if (row < 0 || from < 0 || row >= int(rows_.size()) || from >= int(rows_.size()))
        return false;
    const Tap& now = rows_[std::size_t(row)];
    const Tap& before = rows_[std::size_t(from)];
    if (now.first != before.first + sourceRows || now.weight != before.weight)
        return false;
    return now.weight == 0 || now.second == before.second + sourceRows;
}

void PixelScaler::scale(const QImage& source, const QRect& deviceRect, QRgb* to, qsizetype stride) const
{
    const QRect area = deviceRect & QRect(QPoint(0, 0), device_);
    if (area.isEmpty() || area != deviceRect || source.size() != source_)
        return;
    const auto* from = reinterpret_cast<const QRgb*>(source.constBits());
    const qsizetype fromStride = source.bytesPerLine() / qsizetype(sizeof(QRgb));
    const int width = area.width();
    if (source_ == device_) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::memcpy(to + (y - area.top()) * stride, from + y * fromStride + area.left(),
                        std::size_t(width) * sizeof(QRgb));
        return;
    }

    // Scaling is separable: each source row the area reads is scaled across
    // once, and device rows are those rows copied or blended. Rows are read
    // in order, so two remembered rows are enough.
    struct Across {
        int sourceRow = -1;
        QRgb* pixels = nullptr;
    };
    for (std::vector<QRgb>& row : acrossRows_)
        if (row.size() < std::size_t(width))
            row.resize(std::size_t(width));
    Across across[2] = {{-1, acrossRows_[0].data()}, {-1, acrossRows_[1].data()}};
    const auto scaledAcross = [&](int sourceRow) -> const QRgb* {
        for (Across& done : across)
            if (done.sourceRow == sourceRow)
                return done.pixels;
        Across& slot = across[0].sourceRow < across[1].sourceRow ? across[0] : across[1];
        slot.sourceRow = sourceRow;
        const QRgb* line = from + sourceRow * fromStride;
        const Tap* column = columns_.data() + area.left();
        QRgb* pixels = slot.pixels;
        // Most neighbours are alike (flat backgrounds): they need no blending.
        for (int i = 0; i < width; ++i) {
            const QRgb a = line[column[i].first];
            const QRgb b = line[column[i].second];
            pixels[i] = a == b ? a : blend(a, b, column[i].weight);
        }
        return slot.pixels;
    };

    for (int y = area.top(); y <= area.bottom(); ++y) {
        const Tap& row = rows_[std::size_t(y)];
        QRgb* out = to + (y - area.top()) * stride;
        const QRgb* upper = scaledAcross(row.first);
        if (row.weight == 0) {
            std::memcpy(out, upper, std::size_t(width) * sizeof(QRgb));
            continue;
        }
        // Blended byte by byte, which the compiler turns into vector code; the
        // alpha bytes stay opaque since both rows are.
        const auto* a = reinterpret_cast<const unsigned char*>(upper);
        const auto* b = reinterpret_cast<const unsigned char*>(scaledAcross(row.second));
        auto* bytes = reinterpret_cast<unsigned char*>(out);
        const unsigned weight = row.weight;
        const unsigned keep = 256 - weight;
        for (int i = 0; i < width * 4; ++i)
            bytes[i] = static_cast<unsigned char>((a[i] * keep + b[i] * weight) >> 8);
    }
}

} // namespace vandrel
