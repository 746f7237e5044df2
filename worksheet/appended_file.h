// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One worksheet file, open for appending during one press of Print to File, and the undoing of
// what that press wrote when the press fails.

#include <cstdint>
#include <filesystem>
#include <string>

namespace quorvel {

class AppendedFile {
public:
    // Opens `path` for appending, creating it when missing. Only a regular file is ever opened:
    // anything else (a FIFO, a socket, a device, a folder) leaves the file closed, and opening
    // never waits for another program.
    explicit AppendedFile(std::filesystem::path path);
    ~AppendedFile();

    AppendedFile(const AppendedFile &) = delete;
    AppendedFile &operator=(const AppendedFile &) = delete;

    bool IsOpen() const { return descriptor_ >= 0; }

    // Takes the lock that another copy of the program takes for its press, without waiting for
    // it: false while some other program holds it. On a file system without such locks the lock
    // counts as taken (true), as it only guards against another copy putting back an entry at the
    // same time.
    // Closing the file lets the lock go.
    bool TryLock();

    // Whether both are open on one file, reached by two names (a symbolic or a hard link).
    bool IsSameFileAs(const AppendedFile &other) const;

    // Appends `entry` at the end of the file, after a line end when the file ends inside a line
    // (an entry cut short by an earlier fault), so that the entry starts on a line of its own.
    // False when any of it could not be written.
    bool Append(const std::string &entry);

    // Removes what Append wrote: cuts the file back, or removes a file that this press created
    // (never a symbolic link that led to it). When something else wrote to the file after this
    // press began writing, nothing is removed and the result is false: what this press wrote is
    // still in the file. True when nothing of this press is left.
    bool PutBack();

    // Closes the file, keeping what was written.
    void Close();

private:
    std::filesystem::path path_;
    int descriptor_ = -1;
    bool created_ = false;
    // Where this press's bytes lie: [start_, end_), while they follow each other with nothing
    // written between them.
    std::uintmax_t start_ = 0;
    std::uintmax_t end_ = 0;
    bool wrote_ = false;
    bool contiguous_ = true;
};

} // namespace quorvel
