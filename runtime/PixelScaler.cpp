#include "PixelScaler.h"

#include <algorithm>
#include <cmath>

namespace vandrel {

namespace {

// a towards b by weight / 256, per channel, opaque.
inline QRgb blend(QRgb a, QRgb b, unsigned weight)
{
    if (weight == 0 || a == b)
        return a;
    const unsigned keep = 256 - weight;
    const unsigned redBlue = (((a & 0xff00ffu) * keep + (b & 0xff00ffu) * weight) >> 8) & 0xff00ffu;
    const unsigned green = (((a & 0x00ff00u) * keep + (b & 0x00ff00u) * weight) >> 8) & 0x00ff00u;
    return 0xff000000u | redBlue | green;
}

} // namespace

PixelScaler::PixelScaler(QSize source, QSize device)
    : source_(source), device_(device), columns_(taps(source.width(), device.width())),
      rows_(taps(source.height(), device.height()))
{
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
    if (source_.isEmpty() || device_.isEmpty())
        return {};
    // A device pixel reads source pixels up to one away from where it lies.
    const double sx = double(device_.width()) / source_.width();
    const double sy = double(device_.height()) / source_.height();
    const int marginX = (device_.width() % source_.width()) ? int(std::ceil(sx)) : 0;
    const int marginY = (device_.height() % source_.height()) ? int(std::ceil(sy)) : 0;
    const int left = int(std::floor(sourceRect.x() * sx)) - marginX;
    const int top = int(std::floor(sourceRect.y() * sy)) - marginY;
    const int right = int(std::ceil((sourceRect.x() + sourceRect.width()) * sx)) + marginX;
    const int bottom = int(std::ceil((sourceRect.y() + sourceRect.height()) * sy)) + marginY;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & QRect(QPoint(0, 0), device_);
}

void PixelScaler::scale(const QImage& source, QImage& target, const QRect& deviceRect) const
{
    const QRect area = deviceRect & QRect(QPoint(0, 0), device_);
    if (area.isEmpty() || source.size() != source_ || target.size() != device_)
        return;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const Tap& row = rows_[std::size_t(y)];
        const auto* upper = reinterpret_cast<const QRgb*>(source.constScanLine(row.first));
        const auto* lower = reinterpret_cast<const QRgb*>(source.constScanLine(row.second));
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const Tap& column = columns_[std::size_t(x)];
            const QRgb top = blend(upper[column.first], upper[column.second], column.weight);
            if (row.weight == 0) {
                out[x] = top;
                continue;
            }
            const QRgb bottom = blend(lower[column.first], lower[column.second], column.weight);
            out[x] = blend(top, bottom, row.weight);
        }
    }
}

} // namespace vandrel
