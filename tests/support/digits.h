// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Digit tests for reading problem text: only the ASCII digits count, whatever the locale.

#include <algorithm>
#include <string_view>

namespace quorvel::testing {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// At least one digit, and nothing else.
inline bool IsDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit); }

} // namespace quorvel::testing
