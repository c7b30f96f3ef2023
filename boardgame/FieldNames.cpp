/*
 * Handles field names as UTF-8 text padded with blanks to kFieldNameLength characters: it counts
 * characters, trims blanks, pads names, and looks a field up by its name. Names are compared only
 * after trimming, so the padding never affects a match.
 */
#include "FieldNames.h"

#include "BoardData.h"

namespace vandrel::board {

namespace {

// Bytes of the form 10xxxxxx continue a multi-byte character; every other byte starts one.
bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u; }

} // namespace

std::size_t CharacterCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char byte : utf8) {
        if (!isContinuationByte(byte))
            ++count;
    }
    return count;
}

std::string TrimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string PadFieldName(std::string_view name)
{
    std::string padded;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Cut only where a character starts, never inside a multi-byte letter.
        if (!isContinuationByte(name[i])) {
            // A character counts at its first byte, so an over-long name stops before its next
            // character starts. Shorter names get one blank per missing character, and the byte
            // length may exceed kFieldNameLength.
            if (characters == static_cast<std::size_t>(kFieldNameLength))
                break;
            ++characters;
        }
        padded.push_back(name[i]);
    }
    padded.append(static_cast<std::size_t>(kFieldNameLength) - characters, ' ');
    return padded;
}

std::string FieldName(int f, int language)
{
    // A non-property gets a name made only of blanks.
    return PadFieldName(IsProperty(f) ? PlainFieldName(f, language) : std::string_view{});
}

bool SameFieldName(std::string_view a, std::string_view b) { return TrimBlanks(a) == TrimBlanks(b); }

int FieldWithName(std::string_view text, int language)
{
    const std::string wanted = TrimBlanks(text);
    if (wanted.empty())
        return 0;
    // The first property whose trimmed name matches wins; 0 means no match or blank text.
    for (int f = 1; f <= kFieldCount; ++f) {
        if (IsProperty(f) && TrimBlanks(FieldName(f, language)) == wanted)
            return f;
    }
    return 0;
}

} // namespace vandrel::board
