// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How long a test waits for a window or a condition before it fails. A wait ends as soon as its
// condition holds, so only a failing test waits this long; a loaded machine running the sanitizer
// build may take seconds for what a quiet one does in milliseconds.
inline constexpr int kPatienceMs = 60'000;
