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

// Fills each closed standard descriptor (0, 1, 2) with /dev/null, and says which were closed.
// Otherwise the next file or socket opened takes its number (the connection to the display, say)
// and what is written to the standard error, Qt's warnings among it, goes into that instead.
ClosedStandardDescriptors HoldClosedStandardDescriptors();

} // namespace quorvel
