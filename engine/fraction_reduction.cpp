// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/fraction_reduction.h"

namespace quorvel {

void ReduceBySmallPrimes(Integer &denominator, Integer &numerator) {
    // Every number divides 0, so for 0 and 0 the loops below would never end.
    if (denominator == 0 && numerator == 0) return;
    for (const int p : {11, 7, 5, 3, 2}) {
        // A quotient is smaller in magnitude than what was divided: the casts cannot overflow.
        while (denominator % p == 0 && numerator % p == 0) {
            denominator = static_cast<Integer>(denominator / p);
            numerator = static_cast<Integer>(numerator / p);
        }
    }
}

} // namespace quorvel
