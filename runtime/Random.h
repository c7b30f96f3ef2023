#pragma once

#include <cmath>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <string_view>

namespace vandrel {

// The games' source of chance: Rnd gives a uniform value in [0, 1).
// Games take a Random& so a test can fix every throw.
class Random {
public:
    virtual ~Random() = default;
    virtual double rnd() = 0;

    // Int(Rnd * n): 0 .. n - 1 with equal chances.
    int below(int n) { return static_cast<int>(std::floor(rnd() * n)); }

    // The generator's state as text, so a saved game goes on with the throws it
    // would have had. A source with nothing to keep gives an empty text.
    virtual std::string stateText() const { return {}; }
    // Takes a state stateText() gave. All or nothing: a text this generator did
    // not write is refused and the state is left as it was.
    virtual bool restoreState(std::string_view text) { return text.empty(); }
};

// Int: the greatest integer not above x.
inline int Int(double x) { return static_cast<int>(std::floor(x)); }

// The generator a game uses in play: seeded from the clock unless a seed is given.
class ClockSeededRandom final : public Random {
public:
    ClockSeededRandom();
    explicit ClockSeededRandom(std::uint64_t seed) : engine_(seed) {}
    void reseedFromClock();
    double rnd() override { return distribution_(engine_); }
    std::string stateText() const override;
    bool restoreState(std::string_view text) override;

private:
    std::mt19937_64 engine_;
    std::uniform_real_distribution<double> distribution_{0.0, 1.0};
};

// Plays back a fixed list of Rnd values, then repeats the last one (0 when empty).
// Tests use it to script exactly the throws a rule makes.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values) : values_(values) {}
    void push(double value) { values_.push_back(value); }
    // Queue the value that makes below(n) return k.
    void pushBelow(int k, int n) { push((k + 0.5) / n); }
    double rnd() override;
    std::size_t remaining() const { return values_.size(); }
    std::size_t drawn() const { return drawn_; }

private:
    std::deque<double> values_;
    double last_ = 0.0;
    std::size_t drawn_ = 0;
};

} // namespace vandrel
