#pragma once

// The fixed facts of the board: what every field is, what it costs and earns,
// where the tokens stand on it and how a moving token turns into it.
// Everything here is known at compile time and never changes during play.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace vandrel::board {

inline constexpr int kFieldCount = 40;
inline constexpr int kMaxPlayers = 4;
inline constexpr int kMinPlayers = 2;
inline constexpr int kCardCount = 28;
inline constexpr int kFieldsPerBlock = 5;
inline constexpr int kFieldsPerSide = 10;
inline constexpr int kRentLevels = 6; // 0 no buildings, 1..4 houses, 5 hotel
inline constexpr int kMaxBuildings = 5; // the fifth building is the hotel

// Special values of the field tables.
inline constexpr int kBank = 0;          // Owner: unowned; Debt: creditor 0 is the bank
inline constexpr int kOffered = 7;       // Owner: unowned, offered to the current player until the next roll
inline constexpr int kNotProperty = 127; // Owner, Mortgaged and Group of the twelve fields nobody can own

inline constexpr int kFacilityGroup = 9;
inline constexpr int kUtilityGroup = 10;

// Fields with a meaning of their own.
inline constexpr int kGoField = 1;
inline constexpr int kJailField = 11;
inline constexpr int kFreeStopField = 21;
inline constexpr int kGoToJailField = 31;
inline constexpr int kPropertyTaxField = 5;
inline constexpr int kLuxuryTaxField = 39;
inline constexpr std::array<int, 6> kCardFields = {3, 8, 18, 23, 34, 37};
inline constexpr std::array<int, 4> kFacilityFields = {6, 16, 26, 36};
inline constexpr std::array<int, 2> kUtilityFields = {13, 29};

// Amounts the kinds of field stand for.
inline constexpr int kGoBonus = 200;
inline constexpr int kPropertyTax = 200;
inline constexpr int kLuxuryTax = 100;
inline constexpr std::array<int, 4> kFacilityRents = {25, 50, 100, 200}; // by facilities of one owner
inline constexpr int kUtilityRent = 20;
inline constexpr int kBothUtilitiesRent = 100;

enum class FieldKind : std::uint8_t {
    Go,
    Jail,
    FreeStop,
    GoToJail,
    PropertyTax,
    LuxuryTax,
    Card,
    Country,
    Facility,
    Utility,
};

// Language: 0 English, 1 Croatian.
inline constexpr int kEnglish = 0;
inline constexpr int kCroatian = 1;

struct FieldData {
    FieldKind kind;
    int group;                        // 1..8 countries, 9 facilities, 10 utilities, kNotProperty otherwise
    int price;                        // contract price, 0 for non-properties
    std::array<int, kRentLevels> rent; // facilities and utilities store only level 0
    std::string_view englishName;     // empty for non-properties; names are UTF-8
    std::string_view croatianName;
};

namespace detail {
constexpr FieldData special(FieldKind kind) { return {kind, kNotProperty, 0, {}, {}, {}}; }
} // namespace detail

// Index 0 is field 1. Read it through the accessors below, which take field numbers.
inline constexpr std::array<FieldData, kFieldCount> kFields = {{
    /*  1 */ detail::special(FieldKind::Go),
    /*  2 */ {FieldKind::Country, 1, 60, {2, 10, 30, 90, 160, 250}, "Haiti", "Haiti"},
    /*  3 */ detail::special(FieldKind::Card),
    /*  4 */ {FieldKind::Country, 1, 60, {4, 20, 60, 180, 320, 450}, "Brazil", "Brazil"},
    /*  5 */ detail::special(FieldKind::PropertyTax),
    /*  6 */ {FieldKind::Facility, kFacilityGroup, 200, {25}, "Highway", "Auto put"},
    /*  7 */ {FieldKind::Country, 2, 100, {6, 30, 90, 270, 400, 550}, "Egypt", "Egipat"},
    /*  8 */ detail::special(FieldKind::Card),
    /*  9 */ {FieldKind::Country, 2, 100, {6, 30, 90, 270, 400, 550}, "Mexico", "Meksiko"},
    /* 10 */ {FieldKind::Country, 2, 120, {8, 40, 100, 300, 450, 600}, "Japan", "Japan"},
    /* 11 */ detail::special(FieldKind::Jail),
    /* 12 */ {FieldKind::Country, 3, 140, {10, 50, 150, 450, 620, 750}, "Denmark", "Danska"},
    /* 13 */ {FieldKind::Utility, kUtilityGroup, 150, {20}, "Current", "Struja"},
    /* 14 */ {FieldKind::Country, 3, 140, {10, 50, 150, 450, 620, 750}, "Sweden", "Švedska"},
    /* 15 */ {FieldKind::Country, 3, 160, {12, 60, 180, 500, 700, 900}, "Israel", "Izrael"},
    /* 16 */ {FieldKind::Facility, kFacilityGroup, 200, {25}, "Railway", "Pruga"},
    /* 17 */ {FieldKind::Country, 4, 180, {14, 70, 200, 550, 750, 950}, "Turkey", "Turska"},
    /* 18 */ detail::special(FieldKind::Card),
    /* 19 */ {FieldKind::Country, 4, 180, {14, 70, 200, 550, 750, 950}, "Kenya", "Kenija"},
    /* 20 */ {FieldKind::Country, 4, 200, {16, 80, 220, 600, 800, 1000}, "Italy", "Italija"},
    /* 21 */ detail::special(FieldKind::FreeStop),
    /* 22 */ {FieldKind::Country, 5, 220, {18, 90, 250, 700, 880, 1050}, "India", "Indija"},
    /* 23 */ detail::special(FieldKind::Card),
    /* 24 */ {FieldKind::Country, 5, 220, {18, 90, 250, 700, 880, 1050}, "China", "Kina"},
    /* 25 */ {FieldKind::Country, 5, 240, {20, 100, 300, 750, 900, 1100}, "Germany", "Njemačka"},
    /* 26 */ {FieldKind::Facility, kFacilityGroup, 200, {25}, "Harbour", "Luka"},
    /* 27 */ {FieldKind::Country, 6, 260, {22, 110, 330, 800, 1000, 1200}, "Russia", "Rusija"},
    /* 28 */ {FieldKind::Country, 6, 260, {22, 110, 330, 800, 1000, 1200}, "Spain", "Španjolska"},
    /* 29 */ {FieldKind::Utility, kUtilityGroup, 150, {20}, "Water", "Voda"},
    /* 30 */ {FieldKind::Country, 6, 280, {24, 120, 360, 850, 1050, 1250}, "France", "Francuska"},
    /* 31 */ detail::special(FieldKind::GoToJail),
    /* 32 */ {FieldKind::Country, 7, 300, {26, 130, 400, 900, 1100, 1300}, "UK", "UK"},
    /* 33 */ {FieldKind::Country, 7, 300, {26, 130, 400, 900, 1100, 1300}, "Australia", "Australija"},
    /* 34 */ detail::special(FieldKind::Card),
    /* 35 */ {FieldKind::Country, 7, 320, {28, 150, 450, 1000, 1200, 1400}, "Canada", "Kanada"},
    /* 36 */ {FieldKind::Facility, kFacilityGroup, 200, {25}, "Airport", "Zračna luka"},
    /* 37 */ detail::special(FieldKind::Card),
    /* 38 */ {FieldKind::Country, 8, 350, {35, 200, 500, 1100, 1300, 1500}, "USA", "SAD"},
    /* 39 */ detail::special(FieldKind::LuxuryTax),
    /* 40 */ {FieldKind::Country, 8, 400, {50, 200, 600, 1400, 1700, 2000}, "Croatia", "Hrvatska"},
}};

constexpr bool IsField(int f) { return f >= 1 && f <= kFieldCount; }
constexpr bool IsPlayer(int p) { return p >= 1 && p <= kMaxPlayers; }

// Out-of-range field numbers are programming errors: they throw, and fail to compile in constant expressions.
constexpr void RequireField(int f)
{
    if (!IsField(f))
        throw std::out_of_range("field number outside 1..40");
}

constexpr const FieldData& Field(int f)
{
    RequireField(f);
    return kFields[static_cast<std::size_t>(f - 1)];
}

constexpr FieldKind Kind(int f) { return Field(f).kind; }
constexpr bool IsProperty(int f)
{
    const FieldKind kind = Kind(f);
    return kind == FieldKind::Country || kind == FieldKind::Facility || kind == FieldKind::Utility;
}
constexpr bool IsCountry(int f) { return Kind(f) == FieldKind::Country; }

// Block: the run of five fields containing f (1-5, 6-10, ..., 36-40).
constexpr int BlockNumber(int f)
{
    RequireField(f);
    return (f - 1) / kFieldsPerBlock + 1;
}
constexpr int BlockStart(int f) { return (BlockNumber(f) - 1) * kFieldsPerBlock + 1; }

constexpr int Group(int f) { return Field(f).group; }
constexpr int Price(int f) { return Field(f).price; }

// Steps at the board's corners (50 along the top, 200 along the left), not at group boundaries.
constexpr int HousePrice(int f)
{
    RequireField(f);
    return (f - 1) / kFieldsPerSide * 50 + 50;
}

constexpr int Rent(int level, int f)
{
    if (level < 0 || level >= kRentLevels)
        throw std::out_of_range("rent level outside 0..5");
    return Field(f).rent[static_cast<std::size_t>(level)];
}

// The name as the table holds it, untrimmed and unpadded.
constexpr std::string_view PlainFieldName(int f, int language)
{
    return language == kCroatian ? Field(f).croatianName : Field(f).englishName;
}

// A country's group is the number of its block; the table must agree.
constexpr bool CountryGroupsFollowBlocks()
{
    for (int f = 1; f <= kFieldCount; ++f) {
        if (IsCountry(f) && Group(f) != BlockNumber(f))
            return false;
    }
    return true;
}
static_assert(CountryGroupsFollowBlocks());

// ---- Token geometry (window coordinates in twips) ----

struct Spot {
    int x;
    int y;
    friend constexpr bool operator==(const Spot&, const Spot&) = default;
};

inline constexpr int kFieldPitch = 916;

// Where player p's token stands on field f. Spot 1 lies on the board's outer edge;
// the other players' spots are shifted so that tokens on one field stay visible.
constexpr Spot TokenSpot(int p, int f)
{
    if (!IsPlayer(p))
        throw std::out_of_range("player number outside 1..4");
    RequireField(f);
    const int side = (f - 1) / kFieldsPerSide; // 0 top, 1 right, 2 bottom, 3 left
    const int i = (f - 1) % kFieldsPerSide + 1; // 1 is the corner at the side's start
    Spot first{};
    std::array<Spot, 3> shifts{};
    if (i == 1) {
        constexpr std::array<Spot, 4> corners = {{{698, 570}, {9698, 698}, {9578, 9698}, {570, 9578}}};
        constexpr std::array<std::array<Spot, 3>, 4> cornerShifts = {{
            {{{-256, 0}, {-512, 0}, {0, -256}}},
            {{{0, -256}, {0, -512}, {256, 0}}},
            {{{256, 0}, {512, 0}, {0, 256}}},
            {{{0, 256}, {0, 512}, {-256, 0}}},
        }};
        first = corners[static_cast<std::size_t>(side)];
        shifts = cornerShifts[static_cast<std::size_t>(side)];
    } else {
        const int along = kFieldPitch * i - 48;
        const std::array<Spot, 4> sideStarts = {{{along, 288}, {9986, along}, {10358 - kFieldPitch * i, 9986}, {320, 10358 - kFieldPitch * i}}};
        constexpr std::array<std::array<Spot, 3>, 4> sideShifts = {{
            {{{-256, 0}, {-512, 0}, {-64, -64}}},
            {{{0, -256}, {0, -512}, {64, -64}}},
            {{{256, 0}, {512, 0}, {64, 64}}},
            {{{0, 256}, {0, 512}, {-64, 64}}},
        }};
        first = sideStarts[static_cast<std::size_t>(side)];
        shifts = sideShifts[static_cast<std::size_t>(side)];
    }
    if (p == 1)
        return first;
    const Spot shift = shifts[static_cast<std::size_t>(p - 2)];
    return {first.x + shift.x, first.y + shift.y};
}

constexpr int SpotX(int p, int f) { return TokenSpot(p, f).x; }
constexpr int SpotY(int p, int f) { return TokenSpot(p, f).y; }

// A token is drawn with its top-left corner this far up and left of its spot.
inline constexpr Spot kTokenDrawOffset = {150, 165};

// Which axis a moving token travels along first when it enters field f:
// 1 vertical first, 0 horizontal first. k = 0 going forward, k = 2 going backward;
// row 1 is never read and gives 0. Keeps the token on the rim, turning corners on the outside.
constexpr int TurnAxis(int k, int f)
{
    RequireField(f);
    const auto onTopOrBottom = [](int field) { return (field >= 1 && field <= 10) || (field >= 21 && field <= 30); };
    switch (k) {
    case 0:
        return onTopOrBottom(f) ? 1 : 0;
    case 1:
        return 0;
    case 2:
        // The forward pattern moved on by one field (2..11 and 22..31), so that a
        // token walking backward also turns each corner on the outside.
        return onTopOrBottom(f == 1 ? kFieldCount : f - 1) ? 1 : 0;
    default:
        throw std::out_of_range("turn-axis row outside 0..2");
    }
}

} // namespace vandrel::board
