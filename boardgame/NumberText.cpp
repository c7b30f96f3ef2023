/*
 * A blank is put in front of non-negative values; std::to_string already writes the minus sign of
 * negative ones.
 */
#include "NumberText.h"

namespace vandrel::board {

std::string NumberText(long long value)
{
    std::string digits = std::to_string(value);
    if (value >= 0)
        digits.insert(digits.begin(), ' ');
    return digits;
}

} // namespace vandrel::board
