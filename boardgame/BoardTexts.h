#pragma once

// Every fixed text the board window shows, in English and Croatian, looked up by
// the object name of the control that shows it. Texts are UTF-8 and keep their
// leading blanks: several captions sit flush against a frame and rely on them.
// The game's messages are not here; they are chosen where they are raised.

#include "BoardData.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vandrel::board {

inline constexpr int kLanguageCount = 2;

// The language list of the set-up dialog, in index order (the index is the language).
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageEntries = {"English", "Hrvatski"};

// The help text comes in five pieces per language; see HelpText below for how they join.
inline constexpr int kHelpPieceCount = 5;
using HelpPieces = std::array<std::string_view, kHelpPieceCount>;

inline constexpr std::array<HelpPieces, kLanguageCount> kHelpPieces = {{
    {
        "   Tervana INT is a dice game on a board designed for at least 1024x768 resolution. Assumption is that "
        "you know the classic Tervana rules. The aim is to collect lots of money and estates and bringing other "
        "players to bankruptcy. Choose between English or Croatian language.",
        "   Play Tervana INT with its own or classic rules. In classic Tervana you must own all the properties in "
        "a color to buy buildings (houses and hotels). Tervana INT rules are more dynamic and flexible, and the "
        "difference is that all the properties in a color must be owned by any of players to buy buildings. You "
        "can also sell, trade, mortgage and unmortgage, and you'll collect rent from anyone that lands on your "
        "property.",
        "   All the jobs you do from the player's menu, which you open by clicking on player's icon. For example, "
        "if you are stopped in USA, open the player's menu, then click on American flag and choose to buy "
        "property.",
        " If you want to buy other player's property, open your menu, than click on country's flag in which you "
        "want to buy property and input property value in a textbox. Two players can exchange two properties by "
        "buying for 0 money.",
        "You can play Tervana INT against the computer: press \"Human\" beside a name to give that seat to the "
        "computer. You can't play it over the network.",
    },
    {
        "   Tervana INT je igra s kockicama na ploči dizajnirana za rezoluciju 1024x768 ili veću. Pretpostavka je "
        "da znate pravila klasičnog Tervana. Cilj je prikupiti što više novaca i nekretnina i dovesti druge "
        "igrače do bankrota. Izaberite između engleskog ili hrvatskog jezika.",
        "   Igrajte Tervana INT sa njegovim vlastitim ili klasičnim pravilima. U klasičnom Tervana morate "
        "posjedovati sve terene iste boje da gradite objekte (kuće ili hotele). Pravila Tervana INT su "
        "dinamičnija i fleksibilnija, i razlika je u tome što svi tereni iste boje moraju biti kupljeni od bilo "
        "kojih igrača da gradite objekte. Također možete prodavati, trgovati, stavljati i skidati hipoteku, te "
        "uzimati rentu od bilo koga tko se nađe na Vašem terenu.",
        "   Sve poslove obavljate iz igračevog menija, kojeg otvarate klikom na igračevu ikonicu. Na primjer, ako "
        "se zaustavite u SAD-u, otvorite svoj meni, zatim klikinite na američku zastavu i izaberite kupnju "
        "terena.",
        " Ako želite kupiti teren drugog igrača otvorite svoj meni, te zatim klikinite na zastavu države u kojoj "
        "želite kupiti teren i dogovorenu cijenu upišite u bijelu kućicu. Dva igrača mogu međusobno zamijeniti "
        "terene kupnjom za 0 novaca.",
        "Tervana INT možete igrati protiv računala: pritisnite \"Čovjek\" pokraj imena i to mjesto igra računalo. "
        "Ne možete ga igrati preko mreže.",
    },
}};

inline constexpr std::string_view kLineBreak = "\r\n";

namespace detail {

// The help label is one text of four paragraphs; pieces 3 and 4 form one paragraph.
constexpr std::size_t HelpTextLength(const HelpPieces& pieces)
{
    std::size_t length = 3 * kLineBreak.size();
    for (const std::string_view piece : pieces)
        length += piece.size();
    return length;
}

template <std::size_t Length>
struct JoinedText {
    std::array<char, Length> characters{};
    constexpr std::string_view view() const { return {characters.data(), Length}; }
};

template <std::size_t Length>
constexpr JoinedText<Length> JoinHelpPieces(const HelpPieces& pieces)
{
    JoinedText<Length> joined;
    std::size_t at = 0;
    const auto append = [&](std::string_view part) {
        for (const char c : part)
            joined.characters[at++] = c;
    };
    append(pieces[0]);
    append(kLineBreak);
    append(pieces[1]);
    append(kLineBreak);
    append(pieces[2]);
    append(pieces[3]);
    append(kLineBreak);
    append(pieces[4]);
    return joined;
}

inline constexpr auto kEnglishHelp = JoinHelpPieces<HelpTextLength(kHelpPieces[kEnglish])>(kHelpPieces[kEnglish]);
inline constexpr auto kCroatianHelp =
    JoinHelpPieces<HelpTextLength(kHelpPieces[kCroatian])>(kHelpPieces[kCroatian]);

} // namespace detail

inline constexpr std::array<std::string_view, kLanguageCount> kHelpText = {detail::kEnglishHelp.view(),
                                                                          detail::kCroatianHelp.view()};

// Shown on the message line when the language is changed before a game.
inline constexpr std::array<std::string_view, kLanguageCount> kStartMessage = {
    " Roll the dices to start a game!", " Bacite kockice za početak igranja!"};

// Shown on the message line when the saved game is refused and set aside.
inline constexpr std::array<std::string_view, kLanguageCount> kSavedGameRefused = {
    "The saved game could not be read; a new game is set up.",
    "Spremljena igra nije se mogla pročitati; postavljena je nova igra."};

// Name boxes of the set-up dialog start as this prefix followed by the player's number.
inline constexpr std::array<std::string_view, kLanguageCount> kDefaultNamePrefix = {"Player ", "Igrač "};

struct ControlText {
    std::string_view control; // object name; array members as "Posao_op(1)"
    std::string_view english;
    std::string_view croatian;

    constexpr std::string_view in(int language) const { return language == kCroatian ? croatian : english; }
};

// What the language switch writes. "t1", "t2" and "t3" are the tool tip properties
// of the four player panels; the rest are captions of the board window's controls.
inline constexpr std::array kControlTexts = {
    ControlText{"t1", "Player's menu", "Igračev meni"},
    ControlText{"t2", "Total capital", "Ukupni kapital"},
    ControlText{"t3", "In jail", "U zatvoru"},
    ControlText{"cmdNewGame", "New Game", "Nova igra"},
    ControlText{"cmdHelp", "Help", "Pomoć"},
    ControlText{"Tekst_poruke", kStartMessage[kEnglish], kStartMessage[kCroatian]},
    ControlText{"lblHelp", kHelpText[kEnglish], kHelpText[kCroatian]},
    ControlText{"Odabir(2)", "2 players", "2 igrača"},
    ControlText{"Odabir(3)", "3 players", "3 igrača"},
    ControlText{"Odabir(4)", "4 players", "4 igrača"},
    ControlText{"pravila", "Classic rules", "Klasična pravila"},
    ControlText{"cmdRoll", "Roll the dices", "Baci kockice"},
    ControlText{"cmdNext", "Next", "Dalje"},
    ControlText{"cmdContinue", "Continue", "Nastavi"},
    ControlText{"Label10", " Cash", " Gotovina"},
    ControlText{"Label12", " Debt", " Dug"},
    ControlText{"Frame5", "Choose the business:", "Izaberite posao:"},
    ControlText{"Label13", "On the property", "Na terenu"},
    ControlText{"Posao_op(1)", "Buy property", "Kupi teren"},
    ControlText{"Posao_op(2)", "Buy a building from the bank", "Kupnja objekta od banke"},
    ControlText{"Posao_op(3)", "Sell a building to the bank", "Prodaja objekta banci"},
    ControlText{"Posao_op(4)", "Mortgage", "Hipoteka"},
    ControlText{"Posao_op(5)", "Bankrupt", "Bankrot"},
    ControlText{"Posao_op(6)", "Exit from the jail", "Izlazak iz zatvora"},
    ControlText{"Label11", "Rent for a current or water 20, for both 100!",
                "Renta za struju ili vodu 20, a za oboje 100!"},
    ControlText{"Label2(3)", " Facility", " Sredstvo"},
    ControlText{"Frame4", "Rents", "Rente"},
    ControlText{"Label2(5)", "Depend on the facilities:", "Ovise o broju sredstava:"},
    ControlText{"Label2(6)", " for 1", " za 1"},
    ControlText{"Label2(7)", " for 2", " za 2"},
    ControlText{"Label2(8)", " for 3", " za 3"},
    ControlText{"Label2(9)", " for 4", " za 4"},
    ControlText{"Frame3", "Rents in a country:", "Rente u državi:"},
    ControlText{"Label3", " Property", " Teren"},
    ControlText{"Label4", " Group", " Grupa"},
    ControlText{"Label5", " 1 house", " 1 kuća"},
    ControlText{"Label6", " 2 houses", " 2 kuće"},
    ControlText{"Label7", " 3 houses", " 3 kuće"},
    ControlText{"Label8", " 4 houses", " 4 kuće"},
    ControlText{"Frame2", "Cost in a country:", "Kupnja u državi:"},
    ControlText{"Label2(0)", " Property", " Teren"},
    ControlText{"Label2(1)", " House", " Kuća"},
    // The hotel captions read the same in both languages.
    ControlText{"Label9", " Hotel", " Hotel"},
    ControlText{"Label2(2)", " Hotel", " Hotel"},
};

// Option 1 of the business menu reads so while the picked field is the player's
// own mortgaged one ("Buy property" otherwise, as the switch writes it).
inline constexpr std::array<std::string_view, kLanguageCount> kUnmortgageCaption = {"Unmortgage", "Skini hipoteku"};

// The text the control of that object name shows in the language; empty for a
// control the switch does not write. Any language other than Croatian is English.
constexpr std::string_view text(std::string_view control, int language)
{
    for (const ControlText& entry : kControlTexts) {
        if (entry.control == control)
            return entry.in(language);
    }
    return {};
}

// "Player 1", "Igrač 3": the name box text before the user types one.
std::string DefaultPlayerName(int player, int language);

// What assistive tools call a player's token: the text around the player's number.
struct TokenNameParts {
    std::string_view before;
    std::string_view after;
};
inline constexpr std::array<TokenNameParts, kLanguageCount> kTokenName = {
    TokenNameParts{"Player ", "'s token"}, TokenNameParts{"Figura igrača ", ""}};

// "Player 2's token", "Figura igrača 2".
std::string TokenName(int player, int language);

// The English name of the language of the user's locale, taken from the environment
// (LC_ALL, then LC_MESSAGES, then LANG; the first one set and not empty), for example
// "Croatian" for "hr_HR.UTF-8". Empty when no variable is set or the locale names no
// language ("C", "POSIX", an unknown code).
std::string LocaleLanguageName();

// The same for one locale name as the environment spells it ("hr_HR.UTF-8", "en_US").
std::string LocaleLanguageNameOf(std::string_view localeName);

// The language the window opens in. storedLangM is the stored "LangM" text, or none
// when nothing is stored: "0" and "1" are taken as they are; "-1" or none choose
// Croatian exactly when localeName, in lower case, contains "croatian"; anything
// else is unreadable and gives English.
int ChooseStartLanguage(std::optional<std::string_view> storedLangM, std::string_view localeName);

} // namespace vandrel::board
