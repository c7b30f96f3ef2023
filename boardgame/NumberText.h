#pragma once

#include <string>

namespace vandrel::board {

// Amounts on the panels and inside messages: a blank before a value of zero or more,
// the minus sign before a negative one (3500 -> " 3500", -20 -> "-20"), so an amount
// always sits one blank after the word before it.
std::string NumberText(long long value);

} // namespace vandrel::board
