// The six sound-slot clips: 8-bit unsigned mono PCM in complete RIFF/WAVE files.
// Each clip is synthesised as floating-point samples, faded in and out so it
// starts and ends on silence, normalised, then quantised.

#include "Assets.h"
#include "Pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

namespace assetgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kPeak = 0.85;  // of full scale: loud but with room to spare

using Samples = std::vector<double>;

// Sample count of a clip: the rate times the length, halves to even.
int sampleCount(int rate, double seconds)
{
    return static_cast<int>(std::nearbyint(rate * seconds));
}

// RBJ band-pass biquad (constant peak gain): colours white noise.
class BandPass {
public:
    BandPass(double rate, double centre, double q) { tune(rate, centre, q); }

    void tune(double rate, double centre, double q)
    {
        const double w0 = kTwoPi * centre / rate;
        const double alpha = std::sin(w0) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2.0 * std::cos(w0) / a0;
        a2_ = (1.0 - alpha) / a0;
    }

    double operator()(double x)
    {
        const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

class LowPass {
public:
    LowPass(double rate, double cutoff) : k_(1.0 - std::exp(-kTwoPi * cutoff / rate)) {}
    double operator()(double x) { return y_ += k_ * (x - y_); }

private:
    double k_;
    double y_ = 0.0;
};

// A tyre skidding off the road: hissing gravel noise under a squeal that
// wavers and falls in pitch as the car slows.
Samples skid(int rate, int count)
{
    Random rng(0x5c1d);
    Samples out(static_cast<std::size_t>(count));
    BandPass hiss(rate, 1800, 0.8);
    BandPass rumble(rate, 260, 1.2);
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double progress = static_cast<double>(i) / count;
        const double noise = rng.uniform(-1.0, 1.0);
        const double pitch = 1250.0 - 520.0 * progress + 30.0 * std::sin(kTwoPi * 13.0 * t);
        phase += kTwoPi * pitch / rate;
        // A squeal is rough: a clipped sine rather than a pure one.
        const double squeal = std::tanh(2.2 * std::sin(phase)) * (0.55 + 0.15 * std::sin(kTwoPi * 23.0 * t));
        const double body = 0.6 * hiss(noise) + 0.5 * rumble(noise);
        const double envelope = std::min(1.0, t / 0.03) * (1.0 - 0.7 * progress * progress);
        out[static_cast<std::size_t>(i)] = envelope * (0.8 * squeal + body);
    }
    return out;
}

// A short bright ping: a high bell-like tone with an inharmonic overtone, ringing out.
Samples ping(int rate, int count)
{
    Samples out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double tone = std::sin(kTwoPi * 1760.0 * t) + 0.35 * std::sin(kTwoPi * 3520.0 * t) * std::exp(-t / 0.03) +
                            0.2 * std::sin(kTwoPi * 4690.0 * t) * std::exp(-t / 0.015);
        out[static_cast<std::size_t>(i)] = tone * std::exp(-t / 0.07);
    }
    return out;
}

// A knock or thud: a falling low tone with a touch of filtered noise for the impact.
Samples knock(int rate, int count, double fromHz, double toHz, double decay, double noiseCutoff, std::uint64_t seed)
{
    Random rng(seed);
    LowPass smack(rate, noiseCutoff);
    Samples out(static_cast<std::size_t>(count));
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double pitch = toHz + (fromHz - toHz) * std::exp(-t / 0.012);
        phase += kTwoPi * pitch / rate;
        const double impact = smack(rng.uniform(-1.0, 1.0)) * std::exp(-t / 0.006);
        out[static_cast<std::size_t>(i)] = std::sin(phase) * std::exp(-t / decay) + 2.5 * impact;
    }
    return out;
}

// A gunshot: a sharp burst of noise that dies fast, a low boom, and a short
// darker tail like an echo.
Samples gunshot(int rate, int count)
{
    Random rng(0x6a2);
    LowPass tailFilter(rate, 900);
    LowPass boomFilter(rate, 300);
    Samples out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double noise = rng.uniform(-1.0, 1.0);
        const double crack = noise * std::exp(-t / 0.012);
        const double boom = (std::sin(kTwoPi * 70.0 * t) + 3.0 * boomFilter(noise)) * std::exp(-t / 0.05);
        const double tail = 2.2 * tailFilter(noise) * std::exp(-t / 0.09);
        out[static_cast<std::size_t>(i)] = crack + 0.6 * boom + tail;
    }
    return out;
}

// A coin: two quick high tones, the second a fourth above the first.
Samples coin(int rate, int count)
{
    Samples out(static_cast<std::size_t>(count));
    const double split = 0.04;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const bool second = t >= split;
        const double f = second ? 1318.5 : 987.8;
        const double local = second ? t - split : t;
        // A soft square: the fundamental and its third harmonic stay below the
        // Nyquist limit of 5.5 kHz.
        const double wave = std::sin(kTwoPi * f * t) + 0.3 * std::sin(3.0 * kTwoPi * f * t);
        const double envelope = second ? std::exp(-local / 0.06) : 0.8 * std::min(1.0, (split - t) / 0.003);
        // The first tone fades out and the second rises from silence, so the
        // change of pitch does not click.
        const double gap = second ? std::min(1.0, local / 0.002) : 1.0;
        out[static_cast<std::size_t>(i)] = wave * envelope * gap;
    }
    return out;
}

// Fades the ends so the clip starts and stops at the silence level, then scales
// the loudest sample to kPeak.
void finish(Samples& samples, int rate, double fadeInSeconds, double fadeOutSeconds)
{
    const int count = static_cast<int>(samples.size());
    const int fadeIn = std::max(1, static_cast<int>(fadeInSeconds * rate));
    const int fadeOut = std::max(1, static_cast<int>(fadeOutSeconds * rate));
    for (int i = 0; i < count; ++i) {
        double gain = 1.0;
        if (i < fadeIn)
            gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeIn);
        const int fromEnd = count - 1 - i;
        if (fromEnd < fadeOut)
            gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * fromEnd / fadeOut);
        samples[static_cast<std::size_t>(i)] *= gain;
    }
    double peak = 0.0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    if (peak > 0.0)
        for (double& s : samples)
            s *= kPeak / peak;
}

void appendLittleEndian(QByteArray& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xffu));
}

// A canonical 44-byte-header WAVE file: PCM, mono, 8 bits, unsigned samples
// with 128 as silence. An odd-sized data chunk gets the pad byte RIFF asks for.
QByteArray waveFile(const Samples& samples, int rate)
{
    const auto dataSize = static_cast<std::uint32_t>(samples.size());
    const std::uint32_t pad = dataSize % 2;
    QByteArray bytes;
    bytes.append("RIFF");
    appendLittleEndian(bytes, 4 + (8 + 16) + (8 + dataSize + pad), 4);
    bytes.append("WAVE");
    bytes.append("fmt ");
    appendLittleEndian(bytes, 16, 4);
    appendLittleEndian(bytes, 1, 2);                                   // PCM
    appendLittleEndian(bytes, 1, 2);                                   // mono
    appendLittleEndian(bytes, static_cast<std::uint32_t>(rate), 4);    // samples per second
    appendLittleEndian(bytes, static_cast<std::uint32_t>(rate), 4);    // bytes per second
    appendLittleEndian(bytes, 1, 2);                                   // bytes per frame
    appendLittleEndian(bytes, 8, 2);                                   // bits per sample
    bytes.append("data");
    appendLittleEndian(bytes, dataSize, 4);
    for (double s : samples)
        bytes.append(static_cast<char>(std::clamp(128 + static_cast<int>(std::lround(s * 127.0)), 0, 255)));
    if (pad != 0)
        bytes.append('\0');
    return bytes;
}

struct ClipRecipe {
    const char* fileName;
    int rate;
    double seconds;
    double fadeIn;
    std::function<Samples(int rate, int count)> synthesise;
};

}  // namespace

std::vector<Clip> makeSoundClips()
{
    const ClipRecipe recipes[] = {
        {"slot0.wav", 11025, 0.50, 0.004, skid},
        {"slot1.wav", 11025, 0.26, 0.002, ping},
        {"slot2.wav", 11025, 0.10, 0.002,
         [](int rate, int count) { return knock(rate, count, 560.0, 260.0, 0.025, 1800.0, 0x2b); }},
        {"slot3.wav", 11025, 0.10, 0.002,
         [](int rate, int count) { return knock(rate, count, 220.0, 105.0, 0.03, 700.0, 0x3d); }},
        {"slot4.wav", 22050, 0.31, 0.001, gunshot},
        {"slot5.wav", 11025, 0.13, 0.002, coin},
    };
    std::vector<Clip> clips;
    for (const ClipRecipe& recipe : recipes) {
        Samples samples = recipe.synthesise(recipe.rate, sampleCount(recipe.rate, recipe.seconds));
        finish(samples, recipe.rate, recipe.fadeIn, 0.006);
        clips.push_back({recipe.fileName, waveFile(samples, recipe.rate)});
    }
    return clips;
}

}  // namespace assetgen
