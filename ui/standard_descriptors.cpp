// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/standard_descriptors.h"

#if defined(__unix__) || defined(__APPLE__)
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>
#define QUORVEL_HAVE_POSIX_DESCRIPTORS 1
#endif

namespace quorvel {

ClosedStandardDescriptors HoldClosedStandardDescriptors(ClosedOutputHeld output) {
    ClosedStandardDescriptors closed;
#ifdef QUORVEL_HAVE_POSIX_DESCRIPTORS
    bool *const flags[] = {&closed.input, &closed.output, &closed.error};
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        *flags[descriptor] = true;
        // The lowest free number: this one, as those below it are open now.
        const bool readOnly = descriptor == STDIN_FILENO ||
                              (descriptor == STDOUT_FILENO && output == ClosedOutputHeld::ReadOnly);
        open("/dev/null", readOnly ? O_RDONLY : O_WRONLY);
    }
#else
    (void)output;
#endif
    return closed;
}

} // namespace quorvel
