#pragma once

// The software extended arithmetic against the x87 on fuzzer-chosen operands (x86 only).

#include "tests/fuzz/fuzz_check.h"

namespace fuzz {

// Input: one byte that picks the operation (+, -, *, /, the comparisons, the conversions from
// double, float and the integers, the narrowing to double, the rounding to a whole number and to a
// 64-bit integer), then two x87 encodings, each a 16-bit sign-and-exponent word and a 64-bit
// significand, little-endian; the conversions read the first encoding's bytes as their number.
// Unnormal encodings, which no arithmetic produces, are made normal first.
void CheckSoftExtended(Bytes input);

}  // namespace fuzz
