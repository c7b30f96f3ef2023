#pragma once

// Field names as the board shows and compares them: every name is held as exactly
// twelve characters, padded with blanks; comparisons ignore the padding.
// Names are UTF-8 and are measured in characters, not bytes ("Zračna luka" is 11).

#include <cstddef>
#include <string>
#include <string_view>

namespace vandrel::board {

inline constexpr int kFieldNameLength = 12;

std::size_t CharacterCount(std::string_view utf8);

// Removes leading and trailing blanks (spaces only, as the name boxes and captions use).
std::string TrimBlanks(std::string_view text);

// Left-aligned in twelve characters: shorter names get trailing blanks, longer ones are cut.
std::string PadFieldName(std::string_view name);

// FieldName(f) in the given language (kEnglish, kCroatian). Fields that are not
// properties have no name and give twelve blanks.
std::string FieldName(int f, int language);

bool SameFieldName(std::string_view a, std::string_view b);

// The property whose name in the given language equals text, both trimmed; 0 when none
// does, which includes an empty text.
int FieldWithName(std::string_view text, int language);

} // namespace vandrel::board
