// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

namespace quorvel {

// The one error type of the drill engine. Its message is a plain sentence for the feedback line:
// what was wrong and what to do about it. Raised inside the engine, caught where an event is run
// (see drill_event.h), so an event either completes or leaves everything but the feedback as it was.
class DrillError : public std::runtime_error {
public:
    enum class Kind {
        Overflow,   // a number too large for where it must be kept: a whole number outside
                    // -32768..32767 (the worksheet's question numbers among them), a value too
                    // large for a Double, a fraction whose parts or common denominator grow too
                    // large, an answer typed too large to read
        Arithmetic, // a division by zero or a result with no defined value
        File,       // a worksheet file could not be opened or written, or stayed in use
    };

    DrillError(Kind kind, const std::string &sentence) : std::runtime_error(sentence), kind_(kind) {}

    // The program shows only the sentence; the kind lets the tests tell which rule refused.
    Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

} // namespace quorvel
