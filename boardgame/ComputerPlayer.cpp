#include "ComputerPlayer.h"

#include <algorithm>

namespace vandrel::board {

namespace {

constexpr Money kBaseReserve = 100;
constexpr int kEarlyGameUnownedFields = 10;

bool owns(const BoardState& state, int p, int f) { return state.Owner(f) == p; }

bool ownsWholeGroup(const BoardState& state, int p, int f)
{
    for (int g : ComputerPlayer::groupOf(f)) {
        if (!owns(state, p, g))
            return false;
    }
    return true;
}

// The rent a landing on f would cost anybody but its owner now.
Money rentNow(const BoardState& state, int f)
{
    const int owner = state.Owner(f);
    if (!IsPlayer(owner) || state.Mortgaged(f) != 0)
        return 0;
    if (Group(f) == kFacilityGroup) {
        int held = 0;
        for (int g : kFacilityFields)
            held += owns(state, owner, g) ? 1 : 0;
        return kFacilityRents[std::size_t(std::clamp(held, 1, 4) - 1)];
    }
    if (Group(f) == kUtilityGroup)
        return state.Owner(kUtilityFields[0]) == state.Owner(kUtilityFields[1]) ? kBothUtilitiesRent : kUtilityRent;
    const int buildings = state.Buildings(f);
    if (buildings > 0)
        return Rent(buildings, f);
    return Rent(0, f) * (ownsWholeGroup(state, owner, f) ? 2 : 1);
}

// How much a field earns its owner, and how much more when its group is whole:
// the fields worth least are the first to give up.
long usefulness(const BoardState& state, int p, int f)
{
    long score = Rent(std::max(state.Buildings(f), 0), f) + Price(f) / 10;
    if (ownsWholeGroup(state, p, f))
        score += 1000 + Price(f);
    return score;
}

} // namespace

std::vector<int> ComputerPlayer::groupOf(int f)
{
    if (Group(f) == kFacilityGroup)
        return {kFacilityFields.begin(), kFacilityFields.end()};
    if (Group(f) == kUtilityGroup)
        return {kUtilityFields.begin(), kUtilityFields.end()};
    std::vector<int> members;
    for (int g = BlockStart(f); g < BlockStart(f) + kFieldsPerBlock; ++g) {
        if (Group(g) == Group(f))
            members.push_back(g);
    }
    return members;
}

bool ComputerPlayer::completesGroup(const BoardState& state, int p, int f)
{
    for (int g : groupOf(f)) {
        if (g != f && !owns(state, p, g))
            return false;
    }
    return true;
}

Money ComputerPlayer::debtsOf(const BoardState& state, int p)
{
    Money owed = 0;
    for (int creditor = kBank; creditor <= state.PlayerCount; ++creditor) {
        if (!state.isBankrupt(creditor))
            owed += state.Debt(creditor, p);
    }
    return owed;
}

Money ComputerPlayer::liquidationValue(const BoardState& state, int p)
{
    Money value = 0;
    for (int f = 1; f <= kFieldCount; ++f) {
        if (!owns(state, p, f))
            continue;
        value += state.Buildings(f) * BusinessMenu::BuildingSaleValue(f);
        if (state.Mortgaged(f) == 0)
            value += BusinessMenu::MortgageValue(f);
    }
    return value;
}

Money ComputerPlayer::reserve(const BoardState& state, int p)
{
    Money highest = 0;
    for (int f = 1; f <= kFieldCount; ++f) {
        if (IsProperty(f) && state.Owner(f) != p)
            highest = std::max(highest, rentNow(state, f));
    }
    return kBaseReserve + highest * 3 / 4;
}

Money ComputerPlayer::worth(const BoardState& state, int owner, int f)
{
    Money value = state.Mortgaged(f) == 1 ? Price(f) - BusinessMenu::UnmortgageCost(f) : Price(f);
    value += state.Buildings(f) * HousePrice(f);
    if (ownsWholeGroup(state, owner, f))
        value *= 2;
    return value;
}

Money ComputerPlayer::askingPrice(const BoardState& state, int seller, int buyer, int f)
{
    Money asked = worth(state, seller, f) * 6 / 5;
    if (completesGroup(state, buyer, f))
        asked += 2 * Price(f);
    return asked;
}

bool ComputerPlayer::agreesToBankSale(const BoardState& state, int buyer, int f, Money amount)
{
    if (amount >= Price(f))
        return true;
    return !completesGroup(state, buyer, f) && amount >= Price(f) * 9 / 10;
}

bool ComputerPlayer::earlyGame(const BoardState& state)
{
    int unowned = 0;
    for (int f = 1; f <= kFieldCount; ++f)
        unowned += state.Owner(f) == kBank || state.Owner(f) == kOffered ? 1 : 0;
    return unowned >= kEarlyGameUnownedFields;
}

int ComputerPlayer::best(const std::vector<std::pair<int, long>>& candidates)
{
    if (candidates.empty())
        return 0;
    long top = candidates.front().second;
    for (const auto& [field, score] : candidates)
        top = std::max(top, score);
    std::vector<int> tied;
    for (const auto& [field, score] : candidates) {
        if (score == top)
            tied.push_back(field);
    }
    if (tied.size() == 1)
        return tied.front();
    const int pick = std::clamp(random_.below(int(tied.size())), 0, int(tied.size()) - 1);
    return tied[std::size_t(pick)];
}

ComputerAction ComputerPlayer::decide(const BoardState& state, int p, TurnButton button, bool classic)
{
    if (button == TurnButton::None || state.moveTimerArmed || state.Bankrupt(p) != 0)
        return {};
    const Money owed = debtsOf(state, p);
    if (owed > 0)
        return raiseCash(state, p, classic, owed);

    const auto jailOffers = BusinessMenu::BusinessesOffered(state, p, 0, classic);
    // Stuck after the third try: he may not end his turn before he is out.
    if (state.JailCounter(p) == 1 && button == TurnButton::Next) {
        if (jailOffers[ExitJail])
            return {ComputerAction::Kind::Deal, ExitJail};
        return raiseCash(state, p, classic, BusinessMenu::kJailExitFee);
    }
    // Early on, the turns in jail cost fields that others buy; late, the jail is a
    // shelter from the rents on the board.
    if (state.JailCounter(p) > 1 && button == TurnButton::Roll && state.RollCount == 0 && earlyGame(state)
        && jailOffers[ExitJail]
        && (state.JailLicence(p) == 1 || state.Cash(p) - BusinessMenu::kJailExitFee >= reserve(state, p) / 2))
        return {ComputerAction::Kind::Deal, ExitJail};

    const int here = state.Position(p);
    if (IsProperty(here) && state.Owner(here) == kOffered && wantsOffer(state, p, here)
        && BusinessMenu::FieldSelectable(state, p, here, classic)
        && BusinessMenu::BusinessesOffered(state, p, here, classic)[BuyProperty])
        return {ComputerAction::Kind::Deal, BuyProperty, here, Price(here)};

    const ComputerAction better = improve(state, p, classic);
    if (better.kind != ComputerAction::Kind::Wait)
        return better;
    return {button == TurnButton::Roll ? ComputerAction::Kind::Roll : ComputerAction::Kind::Next};
}

bool ComputerPlayer::wantsOffer(const BoardState& state, int p, int f) const
{
    const Money left = state.Cash(p) - Price(f);
    if (left < 0)
        return false;
    const Money keep = reserve(state, p);
    // A field that completes his group, or keeps another player from completing
    // his, is worth dipping into the reserve for.
    bool blocks = false;
    for (int q = 1; q <= state.PlayerCount; ++q)
        blocks = blocks || (q != p && state.Bankrupt(q) == 0 && completesGroup(state, q, f));
    if (completesGroup(state, p, f) || blocks)
        return left >= keep / 2;
    return left >= keep;
}

// Buys from another computer the field that completes his group, at its asking
// price; lifts the mortgages that stand in the way of rent; builds up whole
// groups from their lowest field; and redeems the rest when rich. A person is
// never asked to sell: nobody would be there to answer.
ComputerAction ComputerPlayer::improve(const BoardState& state, int p, bool classic)
{
    const Money keep = reserve(state, p);
    std::vector<std::pair<int, long>> complete, redeemNow, redeemWhenRich, build;
    for (int f = 2; f <= kFieldCount; ++f) {
        const int owner = state.Owner(f);
        if (IsPlayer(owner) && owner != p && state.Seat(owner) == SeatKind::Computer && state.Bankrupt(owner) == 0
            && completesGroup(state, p, f) && state.Cash(p) - askingPrice(state, owner, p, f) >= keep
            && BusinessMenu::FieldSelectable(state, p, f, classic)
            && BusinessMenu::BusinessesOffered(state, p, f, classic)[BuyProperty])
            complete.emplace_back(f, Price(f));
    }
    if (const int f = best(complete); f != 0)
        return {ComputerAction::Kind::Deal, BuyProperty, f, askingPrice(state, state.Owner(f), p, f)};
    for (int f = 2; f <= kFieldCount; ++f) {
        if (!owns(state, p, f) || !BusinessMenu::FieldSelectable(state, p, f, classic))
            continue;
        const auto offers = BusinessMenu::BusinessesOffered(state, p, f, classic);
        if (state.Mortgaged(f) == 1 && offers[BuyProperty]) {
            const Money left = state.Cash(p) - BusinessMenu::UnmortgageCost(f);
            if (ownsWholeGroup(state, p, f) && left >= keep)
                redeemNow.emplace_back(f, usefulness(state, p, f));
            else if (left >= 2 * keep)
                redeemWhenRich.emplace_back(f, usefulness(state, p, f));
        }
        if (offers[BuyBuilding] && state.Cash(p) - HousePrice(f) >= keep) {
            // Evenly, under either rule set: the lowest field first, then the one
            // whose next building adds most rent for its price.
            const int level = state.Buildings(f);
            const long gain = (Rent(level + 1, f) - Rent(level, f)) * 100L / HousePrice(f);
            build.emplace_back(f, (kMaxBuildings - level) * 100000L + gain);
        }
    }
    for (const auto* list : {&redeemNow, &build, &redeemWhenRich}) {
        if (const int f = best(*list); f != 0) {
            if (list == &build)
                return {ComputerAction::Kind::Deal, BuyBuilding, f};
            return {ComputerAction::Kind::Deal, BuyProperty, f, BusinessMenu::UnmortgageCost(f)};
        }
    }
    return {};
}

// Pays what cash covers; else mortgages the least useful field, and only then
// sells buildings; bankrupt only when all of it would not cover the debt.
ComputerAction ComputerPlayer::raiseCash(const BoardState& state, int p, bool classic, Money needed)
{
    for (int creditor = kBank; creditor <= state.PlayerCount; ++creditor) {
        const Money debt = state.Debt(creditor, p);
        if (!state.isBankrupt(creditor) && debt > 0 && debt <= state.Cash(p))
            return {ComputerAction::Kind::Deal, NoBusiness};
    }
    if (state.Cash(p) + liquidationValue(state, p) < needed)
        return {ComputerAction::Kind::Deal, GoBankrupt};

    std::vector<std::pair<int, long>> mortgage, sell;
    for (int f = 2; f <= kFieldCount; ++f) {
        if (!owns(state, p, f) || !BusinessMenu::FieldSelectable(state, p, f, classic))
            continue;
        const auto offers = BusinessMenu::BusinessesOffered(state, p, f, classic);
        if (offers[MortgageField])
            mortgage.emplace_back(f, -usefulness(state, p, f));
        if (offers[SellBuilding])
            sell.emplace_back(f, state.Buildings(f) * 10000L - usefulness(state, p, f));
    }
    if (const int f = best(mortgage); f != 0)
        return {ComputerAction::Kind::Deal, MortgageField, f};
    if (const int f = best(sell); f != 0)
        return {ComputerAction::Kind::Deal, SellBuilding, f};
    return {ComputerAction::Kind::Deal, GoBankrupt};
}

} // namespace vandrel::board
