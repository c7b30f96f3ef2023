/*
 * Builds the language-dependent player texts and picks the window's opening language from a stored
 * setting or the user's locale. The name and token texts index their tables by Croatian, with any
 * other language read as English. The locale is read from the environment and turned into an
 * English language name through QLocale. ChooseStartLanguage parses the stored number and consults
 * the locale name only when nothing is stored or "-1" is stored.
 */
#include "BoardTexts.h"

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <charconv>

namespace vandrel::board {

namespace {

// Stands for "nothing stored", so a missing setting and a stored "-1" both take the locale path.
constexpr int kNoStoredLanguage = -1;

std::string_view TrimmedBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    // For " 12 ", first is 1 and last is 2, giving length 2 and the text "12".
    return text.substr(first, last - first + 1);
}

std::optional<int> ParseWholeNumber(std::string_view text)
{
    text = TrimmedBlanks(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing text: "1x" parses 1 but stops at 'x', so it gives no value.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::string DefaultPlayerName(int player, int language)
{
    return std::string(kDefaultNamePrefix[language == kCroatian ? kCroatian : kEnglish]) + std::to_string(player);
}

std::string TokenName(int player, int language)
{
    const TokenNameParts& parts = kTokenName[language == kCroatian ? kCroatian : kEnglish];
    return std::string(parts.before) + std::to_string(player) + std::string(parts.after);
}

std::string LocaleLanguageNameOf(std::string_view localeName)
{
    if (localeName.empty())
        return {};
    // QLocale ignores the ".codeset" and "@modifier" parts and falls back to the
    // C locale for names it does not know; C is not a language.
    const QLocale locale(QString::fromUtf8(localeName.data(), static_cast<qsizetype>(localeName.size())));
    const QLocale::Language language = locale.language();
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return {};
    return QLocale::languageToString(language).toStdString();
}

std::string LocaleLanguageName()
{
    // The first non-empty variable decides, even when it names no language; later variables are
    // not tried.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return LocaleLanguageNameOf(std::string_view(value.constData(), static_cast<std::size_t>(value.size())));
    }
    return {};
}

int ChooseStartLanguage(std::optional<std::string_view> storedLangM, std::string_view localeName)
{
    // An unreadable text gives nullopt here, and ChooseStartLanguage then returns English.
    const std::optional<int> stored = storedLangM ? ParseWholeNumber(*storedLangM) : std::optional<int>(kNoStoredLanguage);
    if (!stored)
        return kEnglish;
    if (*stored == kEnglish || *stored == kCroatian)
        return *stored;
    if (*stored != kNoStoredLanguage)
        return kEnglish; // a number that is no entry of the language list
    const QString lowered = QString::fromUtf8(localeName.data(), static_cast<qsizetype>(localeName.size())).toLower();
    // The match is by substring, so "Croatian" from LocaleLanguageNameOf lowers to "croatian" and
    // gives kCroatian.
    return lowered.contains(QStringLiteral("croatian")) ? kCroatian : kEnglish;
}

} // namespace vandrel::board
