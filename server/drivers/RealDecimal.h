#pragma once
// Between REAL numbers and exact decimals without the drift of binary fractions: a
// double read as the decimal it stands for, and a decimal given as the double nearest to
// it when that double reads back as the same decimal. Stateless; thread-safe.

#include <optional>

#include "platform/core/Decimal.h"

namespace server {

// The shortest text that reads back as the same double, rounded half away from zero to
// ten decimals: 0.1 + 0.2 reads as 0.3, and every value of at most fifteen significant
// digits comes back exactly. Nothing for infinities, NaN and values beyond a Decimal.
std::optional<core::Decimal> DecimalOfReal(double value);

// The decimal the double holds exactly, for exact sums: its shortest text, or else its
// fifteen significant digits (so that the drift of a sum or difference computed in
// floating point falls away), whichever first has at most ten decimals. Nothing when
// neither has (a rate such as 1/15000), or beyond a Decimal.
std::optional<core::Decimal> ExactDecimalOfReal(double value);

// True when the decimal has at most fifteen significant digits, so that NearestReal
// reads back as exactly this decimal.
bool FitsReal(const core::Decimal& value);

// The double nearest to the decimal, rounded once (Decimal::ToDouble may be one unit
// off, which can change the decimal it reads back as).
double NearestReal(const core::Decimal& value);

}  // namespace server
