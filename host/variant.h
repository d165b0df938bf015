#pragma once

#include <quorant/variant.h>

#include <string>

namespace quorant {

// Decimal text of a number as the platform writes it (numberText): 15
// significant digits for a 64-bit float, 7 for a 32-bit float.
std::wstring decimalText(double value);
std::wstring decimalText(float value);

} // namespace quorant
