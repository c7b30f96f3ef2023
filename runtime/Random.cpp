#include "Random.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <sstream>
#include <vector>

namespace vandrel {

ClockSeededRandom::ClockSeededRandom() { reseedFromClock(); }

void ClockSeededRandom::reseedFromClock()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    engine_.seed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

std::string ClockSeededRandom::stateText() const
{
    std::ostringstream text;
    text << engine_;
    return text.str();
}

bool ClockSeededRandom::restoreState(std::string_view text)
{
    // The engine's own >> trusts its input (a position past the end of its words
    // would be read as it stands), so the text is checked word by word first:
    // the state words and the position, decimal, one blank apart.
    constexpr std::size_t kWords = std::mt19937_64::state_size;
    std::vector<std::uint64_t> words;
    words.reserve(kWords + 1);
    std::size_t at = 0;
    while (at <= text.size() && words.size() <= kWords + 1) {
        const std::size_t blank = std::min(text.find(' ', at), text.size());
        std::uint64_t word = 0;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + blank, word);
        if (blank == at || error != std::errc() || end != text.data() + blank)
            return false;
        words.push_back(word);
        at = blank + 1;
    }
    if (words.size() != kWords + 1 || words.back() > kWords)
        return false;
    // All zero words would give zero for ever.
    if (std::all_of(words.begin(), words.end() - 1, [](std::uint64_t w) { return w == 0; }))
        return false;
    std::istringstream input{std::string(text)};
    std::mt19937_64 restored;
    input >> restored;
    if (input.fail())
        return false;
    engine_ = restored;
    distribution_.reset();
    return true;
}

double ScriptedRandom::rnd()
{
    ++drawn_;
    if (!values_.empty()) {
        last_ = values_.front();
        values_.pop_front();
    }
    return last_;
}

} // namespace vandrel
