#include "PixelScaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
        std::vector<QRgb> pixels;
    };
    Across across[2];
    const auto scaledAcross = [&](int sourceRow) -> const QRgb* {
        for (Across& done : across)
            if (done.sourceRow == sourceRow)
                return done.pixels.data();
        Across& slot = across[0].sourceRow < across[1].sourceRow ? across[0] : across[1];
        slot.sourceRow = sourceRow;
        slot.pixels.resize(std::size_t(width));
        const QRgb* line = from + sourceRow * fromStride;
        for (int i = 0; i < width; ++i) {
            const Tap& column = columns_[std::size_t(area.left() + i)];
            slot.pixels[std::size_t(i)] = blend(line[column.first], line[column.second], column.weight);
        }
        return slot.pixels.data();
    };

    for (int y = area.top(); y <= area.bottom(); ++y) {
        const Tap& row = rows_[std::size_t(y)];
        QRgb* out = to + (y - area.top()) * stride;
        const QRgb* upper = scaledAcross(row.first);
        if (row.weight == 0) {
            std::memcpy(out, upper, std::size_t(width) * sizeof(QRgb));
            continue;
        }
        const QRgb* lower = scaledAcross(row.second);
        for (int i = 0; i < width; ++i)
            out[i] = blend(upper[i], lower[i], row.weight);
    }
}

} // namespace vandrel
