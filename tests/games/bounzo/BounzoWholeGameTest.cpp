#include "BounzoGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

// Whole games played by the model, the computer by its rules and the player
// by a scripted steering, from the first serve to the end.
namespace vandrel::bounzo {
namespace {

// A fixed stream of throws, the same on every platform.
class SplitMixRandom final : public Random {
public:
    explicit SplitMixRandom(std::uint64_t seed) : state_(seed) {}
    double rnd() override
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        return double(z >> 11) / double(1ull << 53);
    }

private:
    std::uint64_t state_;
};

enum class Player { Idle, Chasing };

// Where the ball will be, sideways, when it has come down to a paddle at
// paddleY, as it flies now (walls included, obstacles not).
int landingX(const Ball& ball, int paddleY)
{
    int x = ball.x;
    int y = ball.y;
    int dirX = ball.dirX;
    int dirY = ball.dirY;
    for (int frame = 0; frame < 400 && !(dirY > 0 && y >= paddleY - 15); ++frame) {
        x += dirX * ball.s / 2;
        y += dirY * ball.v / 2;
        if (x < 0 || x > kBallMax) {
            x = std::clamp(x, 0, kBallMax);
            dirX = -dirX;
        }
        if (y < 0) {
            y = 0;
            dirY = 1;
        }
    }
    return x;
}

// What a player pressing W, S, K and L by the frame does: it waits low on the
// court, brings the middle of its paddle's reach to where its grey ball will
// come down, and climbs to meet it for the last few frames, so the ball goes
// up steeply and seldom meets a diamond on its way to the top.
void steer(BounzoGame& game)
{
    constexpr int kWaitingHeight = 300;
    for (int key : {kKeyK, kKeyL, kKeyW, kKeyS})
        game.keyUp(key);
    const Ball& ball = game.ball();
    const Paddle& paddle = game.player();
    int meetingHeight = kWaitingHeight;
    bool climb = false;
    if (ball.colour == BallColour::Grey && ball.falling()) {
        // Frames until ball and climbing paddle meet.
        const int frames = (paddle.y - 15 - ball.y + ball.v / 2 + 3) / (ball.v / 2 + 4);
        if (frames <= 6 && paddle.y > 40) {
            climb = true;
            meetingHeight = paddle.y - 4 * frames;
        }
    }
    if (ball.colour == BallColour::Grey) {
        const int target = std::clamp(landingX(ball, meetingHeight) - 12, 0, kPlayerMaxX);
        if (paddle.x < target - 2)
            game.keyDown(kKeyL);
        else if (paddle.x > target + 2)
            game.keyDown(kKeyK);
    }
    if (climb || paddle.y > kWaitingHeight)
        game.keyDown(kKeyW);
    else if (paddle.y < kWaitingHeight)
        game.keyDown(kKeyS);
}

struct Outcome {
    int frames = 0;
    int serves = 0;
    int squaresTurnedYellow = 0;
};

// Plays from a new game until it is won or over, pressing Continue whenever it is offered.
Outcome play(BounzoGame& game, Player player)
{
    Outcome outcome;
    game.newGame();
    while (!game.over() && outcome.frames < 200000) {
        if (!game.running()) {
            if (!game.continuePlay())
                break;
            ++outcome.serves;
        }
        if (player == Player::Chasing)
            steer(game);
        const auto before = game.squares();
        game.frame();
        ++outcome.frames;
        for (int i = 0; i < kSquareCount; ++i)
            if (before[std::size_t(i)] != kSquareYellow && game.squares()[std::size_t(i)] == kSquareYellow)
                ++outcome.squaresTurnedYellow;
    }
    return outcome;
}

// The score is what the rules award, worked out from what happened.
int expectedScore(const BounzoGame& game, const Outcome& outcome)
{
    const int computerLost = kBallsPerSide - game.computerBallsLeft();
    int score = outcome.squaresTurnedYellow + 50 * computerLost;
    if (game.computerBallsLeft() == 0)
        score += 25 * game.playerBallsLeft();
    if (game.won())
        score += 50 + 25 * game.playerBallsLeft();
    return score;
}

TEST(BounzoWholeGame, APlayerChasingItsBallPaintsTheRequiredSquaresAndWins)
{
    // A seed per skill with which this player wins.
    const std::pair<int, std::uint64_t> games[] = {{0, 2003}, {1, 2004}, {2, 2027}};
    for (const auto& [skill, seed] : games) {
        SCOPED_TRACE(skill);
        SplitMixRandom random(seed);
        int endSounds = 0;
        BounzoGame game(random, [&](int slot) { endSounds += slot == kEndSound; });
        game.setSkill(skill);
        const Outcome outcome = play(game, Player::Chasing);

        EXPECT_TRUE(game.won());
        EXPECT_TRUE(game.over());
        EXPECT_FALSE(game.running());
        EXPECT_FALSE(game.continueOffered());
        EXPECT_GE(game.paintedSquares(), game.requiredSquares());
        EXPECT_GT(game.playerBallsLeft(), 0);
        EXPECT_GT(game.computerBallsLeft(), 0);
        EXPECT_EQ(game.score(), expectedScore(game, outcome));
        // One end sound per serve: each serve ended with a lost ball, the last with the win.
        EXPECT_EQ(endSounds, outcome.serves);
    }
}

TEST(BounzoWholeGame, APlayerWhoNeverMovesLosesItsThreeBalls)
{
    SplitMixRandom random(7);
    BounzoGame game(random, nullptr);
    const Outcome outcome = play(game, Player::Idle);

    EXPECT_FALSE(game.won());
    EXPECT_TRUE(game.over());
    EXPECT_FALSE(game.continueOffered());
    EXPECT_EQ(game.playerBallsLeft(), 0);
    EXPECT_GT(game.computerBallsLeft(), 0);
    EXPECT_EQ(game.ball().colour, BallColour::Dead);
    EXPECT_EQ(outcome.serves, 3 + (kBallsPerSide - game.computerBallsLeft()));
    EXPECT_EQ(game.score(), expectedScore(game, outcome));
}

} // namespace
} // namespace vandrel::bounzo
