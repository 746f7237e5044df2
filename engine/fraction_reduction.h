// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/number_rules.h"

namespace quorvel {

// Divides the denominator and the numerator, in place, by every common factor 11, 7, 5, 3 and 2,
// as often as each divides both; each keeps its sign. Only these five primes are tried,
// which fully reduces any fraction whose denominator is made of denominators from 2 to 12; a
// common factor of 13 or more stays (26 and 13 come back unchanged). With both 0 there is
// nothing to reduce and they come back as they are.
void ReduceBySmallPrimes(Integer &denominator, Integer &numerator);

} // namespace quorvel
