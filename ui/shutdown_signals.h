// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace quorvel {

// Makes a file size limit an ordinary write error (the write fails with EFBIG) instead of ending
// the program part way through a worksheet entry. Call first thing in the start routine.
void IgnoreFileSizeLimitSignal();

// Makes writing to a closed pipe or socket an ordinary write error (EPIPE) instead of the end of
// the program: a standard error whose reader has gone must not kill it when Qt writes a warning
// there. Call first thing in the start routine.
void IgnoreBrokenPipeSignal();

// Closes `window` as File > Exit does when the program is asked to end by SIGTERM (logging off,
// shutting down), SIGHUP (the terminal went away) or SIGINT (Ctrl+C), so that the close step
// runs. The signal only wakes the event loop, which does the closing. A second such signal ends
// the program at once, should the first find the event loop stuck. A signal that the program
// was started with ignored stays ignored.
void CloseOnEndSignals(QWidget &window);

} // namespace quorvel
