#pragma once

// The 28 cards of the one shared deck: what each does to the player who draws it
// and what the message line says about it in either language. Several cards come
// twice in the deck under different numbers; they share effect and texts
// (only 14 and 19 differ, in their Croatian wording).

#include "BoardData.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace vandrel::board {

enum class CardEffect : std::uint8_t {
    Receive,         // the bank pays `amount`
    Pay,             // pay `amount` to the bank, or owe it
    PayForBuildings, // pay per house and per hotel owned, or owe it
    MoveForwardTo,   // forward to `field`
    MoveBackTo,      // backward to `field`
    MoveBackThree,   // backward three fields from the card field
    JailLicence,     // the licence for a free exit from jail
    GoToJail,
};

struct Card {
    CardEffect effect;
    int amount; // Receive, Pay
    int field;  // MoveForwardTo, MoveBackTo
    std::string_view english;
    std::string_view croatian;
};

// What the buildings card charges.
inline constexpr int kHouseCharge = 25;
inline constexpr int kHotelCharge = 100;

namespace detail {
constexpr Card receive(int amount, std::string_view en, std::string_view hr) { return {CardEffect::Receive, amount, 0, en, hr}; }
constexpr Card pay(int amount, std::string_view en, std::string_view hr) { return {CardEffect::Pay, amount, 0, en, hr}; }
constexpr Card moveForwardTo(int f, std::string_view en, std::string_view hr) { return {CardEffect::MoveForwardTo, 0, f, en, hr}; }
constexpr Card moveBackTo(int f, std::string_view en, std::string_view hr) { return {CardEffect::MoveBackTo, 0, f, en, hr}; }
constexpr Card other(CardEffect effect, std::string_view en, std::string_view hr) { return {effect, 0, 0, en, hr}; }

inline constexpr Card kBuildingsCard = other(CardEffect::PayForBuildings,
    " You have to pay for the highway, for each house 25, for each hotel 100.",
    " Plaćate poboljšanje puteva, za svaku Vašu kuću 25, a za hotel 100.");
inline constexpr Card kToGoCard = moveForwardTo(kGoField, " Go to the 'Go'.", " Odlazite do 'Naprijed'.");
inline constexpr Card kLicenceCard = other(CardEffect::JailLicence,
    " You've got the license for free exit from the jail.",
    " Dobili ste dozvolu sa besplatan izlazak iz zatvora.");
inline constexpr Card kToJailCard = other(CardEffect::GoToJail, " Go directly to jail.", " Idete izravno u zatvor.");
} // namespace detail

// Index 0 is card 1; read it through CardNumbered().
inline constexpr std::array<Card, kCardCount> kCards = {{
    /*  1 */ detail::receive(50, " You've got 50 from your bank.", " Dobili ste od banke kamatu od 50 na Vaš tekući račun."),
    /*  2 */ detail::kBuildingsCard,
    /*  3 */ detail::pay(50, " Pay 50 for your assurance.", " Za Vaše osiguranje plaćate 50."),
    /*  4 */ detail::pay(10, " The bill from the restaurant is 10.", " U restoranu ste napravili račun od 10."),
    /*  5 */ detail::receive(10, " You've got the second prize, 10 in the car race.",
                             " Dobili ste drugu nagradu u iznosu 10 na natjecanju u automobilizmu."),
    /*  6 */ detail::moveBackTo(2, " Go back to Haiti.", " Vraćate se u Haiti."),
    /*  7 */ detail::kToGoCard,
    /*  8 */ detail::receive(100, " You've got 100 from a heritage of your cousin.", " Dobili ste 100 kao nasljedstvo od daljnjeg rođaka."),
    /*  9 */ detail::kLicenceCard,
    /* 10 */ detail::pay(50, " You've payed 50 for a doctor.", " Plaćate liječniku 50."),
    /* 11 */ detail::kToJailCard,
    /* 12 */ detail::receive(50, " You've sold your shares for a 50.", " Prodali ste dionice i zaradili 50."),
    /* 13 */ detail::pay(30, " You've lost 30 in a casino.", " U kockarnici ste izgubili iznos 30."),
    /* 14 */ detail::receive(100, " You've won 100 in a lottery.", " Dobili ste premiju na lutriji od 100."),
    /* 15 */ detail::pay(15, " Penalty: 15 for a driving without a license.", " Kazna od 15 zbog vožnje bez dozvole."),
    /* 16 */ detail::pay(20, " You've spent 20 in the discotheque.", " Potrošili ste 20 u diskoteci."),
    /* 17 */ detail::other(CardEffect::MoveBackThree, " Go three steps backward.", " Trebate učiniti tri koraka unatrag."),
    /* 18 */ detail::kBuildingsCard,
    /* 19 */ detail::receive(100, " You've won 100 in a lottery.", " Zgoditak na lotu od 100."),
    /* 20 */ detail::receive(150, " Profit of 150 from your shares.", " Zarada od Vaših dionica od 150."),
    /* 21 */ detail::moveForwardTo(36, " Go to the airport.", " Idete do zračne luke."),
    /* 22 */ detail::kToJailCard,
    /* 23 */ detail::pay(15, " Wedding in a family. Costs 15.", " Vjenčanje u obitelji. Troškovi 15."),
    /* 24 */ detail::moveForwardTo(25, " Go to Germany.", " Idete u Njemačku."),
    /* 25 */ detail::moveForwardTo(38, " Go to USA.", " Idete u SAD."),
    /* 26 */ detail::kLicenceCard,
    /* 27 */ detail::moveForwardTo(12, " Go to Denmark.", " Idete u Dansku."),
    /* 28 */ detail::kToGoCard,
}};

constexpr const Card& CardNumbered(int k)
{
    if (k < 1 || k > kCardCount)
        throw std::out_of_range("card number outside 1..28");
    return kCards[static_cast<std::size_t>(k - 1)];
}

constexpr std::string_view CardText(int k, int language)
{
    const Card& card = CardNumbered(k);
    return language == kCroatian ? card.croatian : card.english;
}

} // namespace vandrel::board
