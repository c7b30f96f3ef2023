// What keeping the board game costs a move: the save a completed action makes
// (the game written out as JSON and handed to the store's writer), against the
// target of 2 ms at the 99th percentile; and, for the record, what the writer
// then spends putting it on the disk and what reading it back and checking it
// takes when the window opens.
#include "BoardState.h"
#include "CpuTime.h"
#include "QuietBoardView.h"
#include "SavedGame.h"
#include "SavedGameStore.h"

#include "Random.h"

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace vandrel;
using namespace vandrel::board;

namespace {

using Clock = std::chrono::steady_clock;

// An evening's game of four: most fields owned, some built on, some mortgaged.
void furnish(BoardState& state)
{
    state.PlayerCount = 4;
    state.GameStarted = 1;
    for (int i = 1; i <= kCardCount; ++i)
        state.Deck(i) = (i * 5) % kCardCount + 1;
    for (int p = 1; p <= 4; ++p) {
        state.setPlayerName(p, "Player " + std::to_string(p) + " ");
        state.Cash(p) = 1200 + 100 * p;
        state.Capital(p) = state.Cash(p);
        state.Position(p) = 3 + 9 * p;
    }
    int next = 1;
    for (int f = 1; f <= kFieldCount; ++f) {
        state.Owner(f) = IsProperty(f) ? next : kNotProperty;
        state.Mortgaged(f) = IsProperty(f) ? 0 : kNotProperty;
        if (!IsProperty(f))
            continue;
        state.Buildings(f) = IsCountry(f) ? f % 4 : 0;
        state.Capital(next) += Price(f) / 2 + state.Buildings(f) * HousePrice(f) / 2;
        next = next % 4 + 1;
    }
}

void report(const char* what, std::vector<double> micros)
{
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double share) { return micros[std::size_t(share * double(micros.size() - 1))]; };
    std::printf("%-52s median %8.1f us   99th percentile %8.1f us   longest %8.1f us   (%zu runs)\n", what, at(0.5),
                at(0.99), micros.back(), micros.size());
}

struct Timings {
    std::vector<double> wall;      // microseconds on the wall clock
    std::vector<double> processor; // microseconds of this thread's processor time
};

// The wall clock counts the time other processes hold the core too; the
// processor time is what the work itself costs on a busy machine.
Timings timed(int runs, const std::function<void()>& work, const std::function<void()>& between = {})
{
    Timings timings;
    for (int i = 0; i < runs; ++i) {
        const double cpu = threadCpuSeconds();
        const auto start = Clock::now();
        work();
        timings.wall.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        timings.processor.push_back((threadCpuSeconds() - cpu) * 1e6);
        if (between)
            between();
    }
    return timings;
}

void report(const std::string& what, const Timings& timings)
{
    report((what + ", wall").c_str(), timings.wall);
    report((what + ", processor").c_str(), timings.processor);
}

} // namespace

int main()
{
    QuietBoardView view;
    BoardState state(view);
    furnish(state);
    ClockSeededRandom random(1);
    SavedScreen screen;
    screen.dice = {3, 4};
    screen.message = " You've passed the 'Go' and have got 200 from the bank.";
    screen.panelEnabled = {true, true, true, true};

    QTemporaryDir folder;
    SavedGameStore store(folder.path());
    const QByteArray bytes = SavedGame::capture(state, screen, random.stateText()).toJson();
    std::printf("a saved game of four players takes %lld bytes\n", static_cast<long long>(bytes.size()));
    if (!SavedGame::fromJson(bytes))
        return 1;

    // Each save waits for the one before it to be on the disk, as saves a move apart do.
    report("save after an action (the move's cost)",
           timed(3000, [&] { store.save(SavedGame::capture(state, screen, random.stateText()).toJson()); },
                 [&] { store.flush(); }));
    report("writer: on the disk, flushed and renamed", timed(300, [&] {
               store.save(bytes);
               store.flush();
           }));
    report("read back and check every value", timed(3000, [&] { static_cast<void>(SavedGame::fromJson(bytes)); }));
    return 0;
}
