#include "BusinessMenu.h"

#include "BoardTexts.h"
#include "FieldInfo.h"
#include "FieldNames.h"
#include "NumberText.h"
#include "TurnEngine.h"

#include <limits>

namespace vandrel::board {

namespace {

constexpr int kFieldsAfterBlockStart = kFieldsPerBlock - 1; // every country of a block lies in them

} // namespace

BusinessMenu::BusinessMenu(BoardState& state, BoardView& view, TurnEngine& turns, FieldInfo& info)
    : state_(state), view_(view), turns_(turns), info_(info)
{
}

bool BusinessMenu::offered(int n) const
{
    return n >= 1 && n <= kBusinessCount && state_.menuOpen && offered_[static_cast<std::size_t>(n)];
}

Money BusinessMenu::AmountValue(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        // The box holds five characters; a longer text only has to stay a valid amount.
        if (value > std::numeric_limits<Money>::max())
            return std::numeric_limits<Money>::max();
    }
    return static_cast<Money>(value);
}

bool BusinessMenu::AmountCharacterAccepted(char32_t character)
{
    return (character >= U'0' && character <= U'9') || character == U'\b';
}

void BusinessMenu::OpenBusinessMenu(int p)
{
    if (state_.moveTimerArmed || !IsPlayer(p))
        return;
    state_.MenuPlayer = p;
    const bool classic = view_.classicRules();
    for (int f = 1; f <= kFieldCount; ++f)
        state_.Selectable(f) = 0;
    for (int f = 2; f <= kFieldCount; ++f)
        state_.Selectable(f) = FieldSelectable(state_, p, f, classic) ? 1 : 0;
    selected_ = 0;
    state_.menuOpen = true;
    OfferBusinesses();
}

// A field may be picked only when some business is possible on it: the player's
// own unmortgaged fields, his mortgaged ones he can afford to redeem, fields on
// offer, and other players' fields that may be bought.
bool BusinessMenu::FieldSelectable(const BoardState& state, int p, int f, bool classic)
{
    const int owner = state.Owner(f);
    if (owner == kNotProperty || owner == kBank)
        return false;
    const bool mine = owner == p;
    bool siblingBuilt = false;
    bool siblingAhead = false;
    for (int g = BlockStart(f); g < BlockStart(f) + kFieldsPerBlock; ++g) {
        if (!isSibling(f, g))
            continue;
        siblingBuilt = siblingBuilt || state.Buildings(g) > 0;
        siblingAhead = siblingAhead || state.Buildings(g) > state.Buildings(f);
    }
    // Classic rules build evenly: a field that lags behind is only worth picking
    // when the player can pay for its next house.
    if (classic && mine && siblingAhead && state.Cash(p) < HousePrice(f))
        return false;
    const bool mortgaged = state.Mortgaged(f) == 1;
    if (mortgaged && !mine)
        return true;
    if (mortgaged && mine)
        return state.Cash(p) >= UnmortgageCost(f);
    if (mine)
        return true;
    return classic ? !siblingBuilt : state.Buildings(f) == 0;
}

void BusinessMenu::OfferBusinesses()
{
    const int p = state_.MenuPlayer;
    const int k = selected_;
    content_ = {};
    content_.player = p;
    content_.name = state_.playerName(p);
    content_.cash = NumberText(state_.Cash(p));
    long long debt = 0;
    for (int creditor = kBank; creditor <= state_.PlayerCount; ++creditor) {
        if (!state_.isBankrupt(creditor))
            debt += state_.Debt(creditor, p);
    }
    content_.debt = NumberText(debt);
    content_.selectedField = k > 0 ? " " + state_.FieldName(k) : std::string();
    offered_ = BusinessesOffered(state_, p, k, view_.classicRules());
    // The caption turns only in a menu that offers anything at all.
    const bool inPlay = offered_[GoBankrupt];
    content_.buyCaption = std::string(text("Posao_op(1)", state_.Language));
    if (inPlay && k > 0 && state_.Mortgaged(k) == 1 && state_.Owner(k) == p)
        content_.buyCaption = std::string(kUnmortgageCaption[state_.Language == kCroatian ? 1 : 0]);
    showMenu();
}

std::array<bool, kBusinessCount + 1> BusinessMenu::BusinessesOffered(const BoardState& state, int p, int k,
                                                                       bool classic)
{
    std::array<bool, kBusinessCount + 1> offered{};
    int playersLeft = 0;
    for (int q = 1; q <= state.PlayerCount; ++q)
        playersLeft += state.Bankrupt(q) == 0 ? 1 : 0;
    if (state.Bankrupt(p) != 0 || playersLeft < 2)
        return offered;

    offered[GoBankrupt] = true;
    offered[ExitJail] = state.JailCounter(p) > 0 && (state.JailLicence(p) == 1 || state.Cash(p) >= kJailExitFee);
    if (k == 0)
        return offered;

    const int owner = state.Owner(k);
    const bool mine = owner == p;
    const bool mortgaged = state.Mortgaged(k) == 1;
    const int buildings = state.Buildings(k);

    offered[BuyProperty] = (buildings == 0 && !mine) || mortgaged;

    // Every country of k's block lies in the four fields after the block's start.
    const int first = BlockStart(k) + 1;
    const int last = BlockStart(k) + kFieldsAfterBlockStart;
    if (buildings < kMaxBuildings && mine && IsCountry(k) && state.Cash(p) >= HousePrice(k)) {
        bool allowed = true;
        for (int u = first; u <= last; ++u) {
            if (Group(u) != Group(k))
                continue;
            if (classic) // a complete, unmortgaged group, built up one level at a time
                allowed = allowed && state.Owner(u) == p && state.Buildings(u) >= buildings && state.Mortgaged(u) == 0;
            else // every field of the group owned by somebody; k itself unmortgaged
                allowed = allowed && state.Owner(u) != kBank && !mortgaged;
        }
        offered[BuyBuilding] = allowed;
    }
    if (buildings > 0 && mine) {
        bool allowed = true;
        if (classic) { // buildings come down evenly
            for (int u = first; u <= last; ++u)
                allowed = allowed && state.Buildings(u) <= buildings;
        }
        offered[SellBuilding] = allowed;
    }
    if (buildings == 0 && mine && !mortgaged) {
        bool allowed = true;
        if (classic) {
            for (int u = first; u <= last; ++u)
                allowed = allowed && !(Group(u) == Group(k) && state.Buildings(u) > 0);
        }
        offered[MortgageField] = allowed;
    }
    return offered;
}

void BusinessMenu::showMenu()
{
    content_.offered = offered_;
    view_.showBusinessMenu(content_);
}

void BusinessMenu::FlagClick(int f)
{
    info_.ShowFieldInfo(f);
    if (state_.menuOpen && IsField(f) && state_.Selectable(f) == 1) {
        selected_ = f;
        OfferBusinesses();
    } else {
        view_.beep();
    }
}

void BusinessMenu::OptionClick(int n)
{
    AmountBox box;
    const int k = selected_;
    if (n == BuyProperty && k > 0) {
        box.visible = true;
        const bool mortgaged = state_.Mortgaged(k) == 1;
        if (mortgaged && state_.Owner(k) == state_.MenuPlayer) {
            box.text = NumberText(UnmortgageCost(k));
        } else {
            box.editable = true;
            box.text = NumberText(mortgaged ? SuggestedMortgagedPrice(k) : Price(k));
        }
    }
    view_.showAmount(box);
}

void BusinessMenu::Ok(int business, std::string_view amountText)
{
    if (!state_.menuOpen)
        return;
    const int p = state_.MenuPlayer;
    const int k = selected_;
    // Only an enabled option can be chosen; anything else counts as no choice.
    if (!offered(business))
        business = NoBusiness;

    switch (business) {
    case BuyProperty:
        buyProperty(p, k, amountText);
        break;
    case BuyBuilding:
        buyBuilding(p, k);
        break;
    case SellBuilding:
        sellBuilding(p, k);
        break;
    case MortgageField:
        mortgage(p, k);
        break;
    case GoBankrupt:
        goBankrupt(p); // no closing steps follow
        return;
    case ExitJail:
        exitJail(p);
        break;
    default:
        break;
    }

    state_.SettleDebts(p);
    view_.DrawOwnerMarks();
    if (state_.InfoField > 0)
        info_.ShowFieldInfo(state_.InfoField);
    if (business == NoBusiness) {
        state_.CloseBusinessMenu();
        return;
    }
    if (!state_.moveTimerArmed)
        OpenBusinessMenu(p);
}

void BusinessMenu::buyProperty(int p, int k, std::string_view amountText)
{
    const Money amount = AmountValue(amountText);
    if (state_.Cash(p) < amount) {
        view_.beep();
        return;
    }
    if (consent_) {
        if (const std::optional<std::string> refusal = consent_(p, k, amount)) {
            view_.showMessage(*refusal);
            view_.beep();
            return;
        }
    }
    const int owner = state_.Owner(k);
    const Money half = Price(k) / 2;
    if (IsPlayer(owner) && owner != p) {
        // The seller is paid, loses the property from his assets and settles
        // what he can; that may open his menu, but this deal stays p's.
        state_.AddMoney(amount, owner);
        if (state_.Mortgaged(k) == 0)
            state_.Capital(owner) -= half;
        state_.SettleDebts(owner);
    }
    if (owner == p)
        state_.Mortgaged(k) = 0;
    state_.Cash(p) -= amount;
    state_.Capital(p) -= amount;
    if (state_.Mortgaged(k) == 0)
        state_.Capital(p) += half;
    state_.showCapital(p);
    state_.Owner(k) = p;
}

void BusinessMenu::buyBuilding(int p, int k)
{
    ++state_.Buildings(k);
    state_.Cash(p) -= HousePrice(k);
    state_.Capital(p) -= HousePrice(k) / 2;
    state_.showCapital(p);
    view_.DrawBuildings(k);
}

void BusinessMenu::sellBuilding(int p, int k)
{
    --state_.Buildings(k);
    state_.Cash(p) += BuildingSaleValue(k);
    view_.DrawBuildings(k);
}

void BusinessMenu::mortgage(int p, int k)
{
    state_.Mortgaged(k) = 1;
    state_.Cash(p) += MortgageValue(k);
}

void BusinessMenu::exitJail(int p)
{
    const int c = state_.CurrentPlayer;
    if (state_.JailCounter(c) == 1 && p == c) {
        // His third try failed and he is stuck: he pays and moves at once by the
        // dice of that try.
        const Spot spot = TokenSpot(p, state_.Position(p));
        state_.TokenX(p) = spot.x;
        state_.TokenY(p) = spot.y;
        for (int q = 1; q <= kMaxPlayers; ++q)
            view_.enablePanel(q, false);
        turns_.EnableButtons(false);
        turns_.MoveForwardTo((state_.Position(p) + state_.DiceSum - 1) % kFieldCount + 1);
        state_.CloseBusinessMenu();
        view_.showMessage({});
    }
    if (state_.JailLicence(p) == 1)
        state_.JailLicence(p) = 0;
    else
        state_.AddMoney(-kJailExitFee, p);
    state_.JailCounter(p) = 0;
    turns_.ShowJailMark(p);
}

void BusinessMenu::goBankrupt(int p)
{
    state_.Capital(p) = 0;
    state_.Bankrupt(p) = 1;
    state_.showCapital(p);
    // The bank pays what he owes to players still holding capital; what he owes
    // the bank, or players left with nothing, is cancelled.
    for (int creditor = kBank; creditor <= state_.PlayerCount; ++creditor) {
        if (creditor != kBank && state_.Capital(creditor) > 0)
            state_.AddMoney(state_.Debt(creditor, p), creditor);
        state_.Debt(creditor, p) = 0;
    }
    state_.Cash(p) = 0;
    for (int f = 1; f <= kFieldCount; ++f) {
        if (state_.Owner(f) != p)
            continue;
        state_.Owner(f) = kBank;
        state_.Buildings(f) = 0;
        state_.Mortgaged(f) = 0;
        view_.DrawBuildings(f);
    }
    view_.enablePanel(p, false);
    view_.hideToken(p);
    if (p == state_.CurrentPlayer)
        turns_.Next();
    state_.CloseBusinessMenu();
    view_.DrawOwnerMarks();
    if (state_.InfoField > 0)
        info_.ShowFieldInfo(state_.InfoField);
    if (gameOver()) {
        for (int q = 1; q <= state_.PlayerCount; ++q)
            view_.enablePanel(q, false);
        view_.showTurnButton(TurnButton::None);
        announceWinner();
    }
}

// A frozen board alone does not tell anybody that the game is over, nor who won.
void BusinessMenu::announceWinner()
{
    int winner = 0;
    for (int q = 1; q <= state_.PlayerCount && winner == 0; ++q) {
        if (state_.Capital(q) > 0)
            winner = q;
    }
    for (int q = 1; q <= state_.PlayerCount && winner == 0; ++q) {
        if (state_.Bankrupt(q) == 0)
            winner = q;
    }
    if (winner == 0)
        return;
    const std::string name = TrimBlanks(state_.playerName(winner));
    view_.showMessage(state_.Language == kCroatian ? " " + name + " je pobjednik igre!" : " " + name + " wins the game!");
}

// Over when one player alone holds capital, or when only one is left in the game
// at all (he would otherwise play on alone with nothing left to win).
bool BusinessMenu::gameOver() const
{
    int withCapital = 0;
    int inGame = 0;
    for (int q = 1; q <= state_.PlayerCount; ++q) {
        withCapital += state_.Capital(q) > 0 ? 1 : 0;
        inGame += state_.Bankrupt(q) == 0 ? 1 : 0;
    }
    return withCapital == 1 || inGame < 2;
}

} // namespace vandrel::board
