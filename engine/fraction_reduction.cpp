// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/fraction_reduction.h"

namespace quorvel {

void Reducing(Integer &s, Integer &t) {
    // Every number divides 0, so for 0 and 0 the loops below would never end.
    if (s == 0 && t == 0) return;
    for (const int p : {11, 7, 5, 3, 2}) {
        // A quotient is smaller in magnitude than what was divided: the casts cannot overflow.
        while (s % p == 0 && t % p == 0) {
            s = static_cast<Integer>(s / p);
            t = static_cast<Integer>(t / p);
        }
    }
}

} // namespace quorvel
