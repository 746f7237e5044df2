// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Another program holding the lock of a file: a process of its own that takes flock on it and
// keeps it until it is released or destroyed.

#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvel::testing {

class LockHolder {
public:
    // `path` must exist. IsHeld() tells whether the lock was taken.
    explicit LockHolder(const std::filesystem::path &path) {
        int ready[2];
        int release[2];
        if (pipe2(ready, O_CLOEXEC) != 0) return;
        if (pipe2(release, O_CLOEXEC) != 0) {
            close(ready[0]);
            close(ready[1]);
            return;
        }
        child_ = fork();
        if (child_ == 0) {
            // Only calls that are safe in the child of a process with threads.
            close(ready[0]);
            close(release[1]);
            const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (file < 0 || flock(file, LOCK_EX) != 0) _exit(1);
            if (write(ready[1], "x", 1) != 1) _exit(1);
            char byte = 0;
            while (read(release[0], &byte, 1) > 0) {
            }
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        char byte = 0;
        held_ = child_ > 0 && read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        release_ = release[1];
        if (child_ < 0) Release();
    }
    ~LockHolder() { Release(); }
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;

    bool IsHeld() const { return held_; }

    // Lets the lock go and waits for the holder to end.
    void Release() {
        if (release_ >= 0) close(release_);
        release_ = -1;
        if (child_ > 0) waitpid(child_, nullptr, 0);
        child_ = -1;
        held_ = false;
    }

private:
    pid_t child_ = -1;
    int release_ = -1;
    bool held_ = false;
};

} // namespace quorvel::testing
