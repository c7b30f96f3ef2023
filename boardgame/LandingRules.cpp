/*
 * Resolves the field the current player's token stops on, always in the same order: the Go bonus,
 * cards, the resting fields, the way to jail, the taxes, then the three kinds of rent. Each rent
 * helper returns true once it has dealt with the field, so the helpers after it are skipped. Cards
 * come from the top of the deck held in BoardState and use the turn engine for moves and jail.
 * Every outcome is reported on the message line in the language BoardState holds. Rents go through
 * PayOrOwe, which either pays in full or records the full amount as a debt.
 */
#include "LandingRules.h"

#include "Cards.h"
#include "FieldNames.h"
#include "NumberText.h"
#include "TurnEngine.h"

#include <algorithm>

namespace vandrel::board {

namespace {

bool isCardField(int f) { return std::find(kCardFields.begin(), kCardFields.end(), f) != kCardFields.end(); }

} // namespace

LandingRules::LandingRules(BoardState& state, BoardView& view, TurnEngine& turns)
    : state_(state), view_(view), turns_(turns)
{
}

void LandingRules::ApplyLanding()
{
    const int c = state_.CurrentPlayer;
    const int f = state_.Position(c);

    if (f == kGoField) {
        state_.AddMoneyCurrent(kGoBonus);
        turns_.ShowPassedGo();
    }
    // Returning here keeps a card field out of the tax and rent checks below.
    if (isCardField(f)) {
        DrawCard();
        // A card that paid out may now cover an old debt.
        state_.SettleDebts(c);
        return;
    }
    if (f == kJailField || f == kFreeStopField)
        return;
    if (f == kGoToJailField) {
        turns_.SendToJail();
        say(" A policeman put a player in a jail.", " Igrača je policajac poslao u zatvor.");
        return;
    }
    if (f == kPropertyTaxField) {
        state_.ChargeCurrent(kPropertyTax);
        say(" Pay 200 for the property tax.", " Plaćate porez na imovinu u iznosu 200.");
    }
    if (f == kLuxuryTaxField) {
        state_.ChargeCurrent(kLuxuryTax);
        say(" Pay 100 for a luxury tax.", " Plaćate porez na luksuz u iznosu 100.");
    }
    // On fields that are not properties Mortgaged holds kNotProperty, so every rent helper returns
    // false at its first test and the taxes end the landing.
    if (chargeCountryRent(f))
        return;
    if (chargeFacilityRent(f))
        return;
    chargeUtilityRent(f);
}

void LandingRules::DrawCard()
{
    const int c = state_.CurrentPlayer;
    const int card = state_.Deck(1);
    // The position is passed along so that MoveBackThree counts back from the field the card was
    // drawn on.
    applyCard(card, state_.Position(c));
    // The deck is never shuffled again: the cards come round in the same order.
    state_.putTopCardAtBottom();
}

void LandingRules::applyCard(int card, int field)
{
    const Card& effect = CardNumbered(card);
    switch (effect.effect) {
    case CardEffect::Receive:
        state_.AddMoneyCurrent(effect.amount);
        break;
    case CardEffect::Pay:
        state_.ChargeCurrent(effect.amount);
        break;
    case CardEffect::PayForBuildings:
        state_.ChargeCurrent(BuildingsCharge(state_.CurrentPlayer));
        break;
    case CardEffect::MoveForwardTo:
        turns_.MoveForwardTo(effect.field);
        break;
    case CardEffect::MoveBackTo:
        turns_.MoveBackTo(effect.field);
        break;
    case CardEffect::MoveBackThree:
        // On the board's 40 fields this is three fields back, wrapping past Go. Field 7 gives 43 %
        // 40 + 1 = 4, and field 2 gives 38 % 40 + 1 = 39.
        turns_.MoveBackTo((field + 36) % kFieldCount + 1);
        break;
    case CardEffect::JailLicence:
        // A second licence card adds nothing: one licence is all a player can hold.
        state_.JailLicence(state_.CurrentPlayer) = 1;
        break;
    case CardEffect::GoToJail:
        turns_.SendToJail();
        break;
    }
    // Written after a move has been started, so the line shows the card during the move.
    say(effect.english, effect.croatian);
}

Money LandingRules::BuildingsCharge(int p) const
{
    Money total = 0;
    for (int f = 1; f <= kFieldCount; ++f) {
        if (state_.Owner(f) != p)
            continue;
        const int buildings = state_.Buildings(f);
        // A count above kMaxBuildings - 1 is charged once as a hotel. Example: a field with three
        // houses and another with a hotel cost 3 * 25 + 100 = 175.
        if (buildings > kMaxBuildings - 1)
            total += kHotelCharge;
        else if (buildings > 0)
            total += kHouseCharge * buildings;
    }
    return total;
}

void LandingRules::PayOrOwe(Money amount, int owner)
{
    const int c = state_.CurrentPlayer;
    // Equal cash is enough, so a player left with 0 still pays.
    if (state_.Cash(c) >= amount) {
        state_.AddMoneyCurrent(-static_cast<long long>(amount));
        state_.AddMoney(amount, owner);
    } else {
        // Debt is indexed by creditor first and debtor second; startGame clears it and SavedGame
        // stores it in the same layout.
        state_.Debt(owner, c) += amount;
    }
}

// Another player's property, not mortgaged and not merely offered: the only kind that earns rent.
bool LandingRules::chargesRent(int f, int owner) const
{
    return state_.Mortgaged(f) == 0 && owner != state_.CurrentPlayer && owner != kBank && owner != kOffered;
}

bool LandingRules::chargeCountryRent(int f)
{
    // A mortgaged country returns false rather than true, so ApplyLanding moves on to the facility
    // and utility helpers, and both of them also return false at their mortgage test.
    if (state_.Mortgaged(f) != 0 || !IsCountry(f))
        return false;
    const int owner = state_.Owner(f);
    // A country that is the player's own, unowned or on offer ends the landing without any rent.
    if (!chargesRent(f, owner))
        return true;

    // Mortgaged fields of the group still count as the owner's.
    bool complete = true;
    // The search covers only the kFieldsPerBlock fields starting at BlockStart(f), and only fields
    // of f's group within them count.
    for (int g = BlockStart(f); g < BlockStart(f) + kFieldsPerBlock; ++g) {
        if (Group(g) == Group(f) && state_.Owner(g) != owner)
            complete = false;
    }
    const int buildings = state_.Buildings(f);
    Money rent = Rent(buildings, f);
    // Rent is doubled only when the whole group is held and this field has no buildings; with
    // houses the Rent table value applies unchanged.
    if (buildings == 0 && complete)
        rent *= 2;

    PayOrOwe(rent, owner);
    say(" Pay a rent of" + NumberText(rent) + " to the player " + ownerName(owner) + ".",
        " Plaćate rentu od" + NumberText(rent) + " igraču " + ownerName(owner) + ".");
    return true;
}

bool LandingRules::chargeFacilityRent(int f)
{
    if (state_.Mortgaged(f) != 0 || Group(f) != kFacilityGroup)
        return false;
    const int owner = state_.Owner(f);
    if (!chargesRent(f, owner))
        return true;

    // held counts every facility of the owner, mortgaged ones included. It is at least 1 because
    // the owner holds f, so held - 1 is a valid index.
    const auto held = std::count_if(kFacilityFields.begin(), kFacilityFields.end(),
                                    [&](int g) { return state_.Owner(g) == owner; });
    const Money rent = kFacilityRents[static_cast<std::size_t>(held - 1)];

    PayOrOwe(rent, owner);
    say(" Player " + ownerName(owner) + " has charged" + NumberText(rent) + " for" + NumberText(held) + " facilities.",
        " Igrač " + ownerName(owner) + " naplaćuje" + NumberText(rent) + " za" + NumberText(held) + " sredstva.");
    return true;
}

bool LandingRules::chargeUtilityRent(int f)
{
    if (state_.Mortgaged(f) != 0 || Group(f) != kUtilityGroup)
        return false;
    const int owner = state_.Owner(f);
    if (!chargesRent(f, owner))
        return true;

    // When the two utility fields have the same owner the higher rent applies, whether or not
    // either of them is mortgaged.
    const Money rent = state_.Owner(kUtilityFields[0]) == state_.Owner(kUtilityFields[1]) ? kBothUtilitiesRent : kUtilityRent;

    PayOrOwe(rent, owner);
    say(" Pay" + NumberText(rent) + " for the water and/or electricity to the player " + ownerName(owner) + ".",
        " Plaćate" + NumberText(rent) + " vodu i/ili struju igraču " + ownerName(owner) + ".");
    return true;
}

// Player names are stored with padding blanks; trimming lets the message's own punctuation follow
// the name directly.
std::string LandingRules::ownerName(int owner) const { return TrimBlanks(state_.playerName(owner)); }

void LandingRules::say(std::string_view english, std::string_view croatian)
{
    // Any language other than kCroatian shows the English text.
    view_.showMessage(std::string(state_.Language == kCroatian ? croatian : english));
}

} // namespace vandrel::board
