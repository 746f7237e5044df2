// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The standard input, output and error as a program started with some of them closed (prog 2>&-)
// meets them. Plain C++ and POSIX, no Qt: both programs call it first thing in main, before Qt or
// anything else opens a file.

namespace quorvel {

struct ClosedStandardDescriptors {
    bool input = false;
    bool output = false;
    bool error = false;
};

// How a closed standard output is held: open for writing, so that what goes there is lost without
// a word (the drill's warnings), or for reading only, so that a result sent there fails as it
// should (a sheet written to `-o -` by a program started with `>&-`).
enum class ClosedOutputHeld { ForWriting, ReadOnly };

// Fills each closed standard descriptor (0, 1, 2) with /dev/null, and says which were closed.
// Otherwise the next file or socket opened takes its number (the connection to the display, say)
// and what is written to the standard error, Qt's warnings among it, goes into that instead.
ClosedStandardDescriptors HoldClosedStandardDescriptors(ClosedOutputHeld output = ClosedOutputHeld::ForWriting);

} // namespace quorvel
