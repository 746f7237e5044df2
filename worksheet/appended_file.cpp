// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/appended_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <sys/file.h>
#include <unistd.h>
#endif

namespace quorvel {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
using FileStatus = struct _stat64;

// Windows has no FIFOs in its folders, and opening never waits there.
int OpenForAppending(const fs::path &path, bool readable) {
    return _wopen(path.c_str(), (readable ? _O_RDWR : _O_WRONLY) | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
}
int StatusOf(int descriptor, FileStatus &status) { return _fstat64(descriptor, &status); }
bool IsRegular(const FileStatus &status) { return (status.st_mode & _S_IFMT) == _S_IFREG; }
long long WriteSome(int descriptor, const char *data, std::size_t size) {
    return _write(descriptor, data, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX)));
}
long long Position(int descriptor) { return _telli64(descriptor); }
bool ReadByteAt(int descriptor, long long offset, char &byte) {
    return _lseeki64(descriptor, offset, SEEK_SET) == offset && _read(descriptor, &byte, 1) == 1;
}
bool CutBack(int descriptor, std::uintmax_t size) { return _chsize_s(descriptor, static_cast<long long>(size)) == 0; }
void CloseDescriptor(int descriptor) { _close(descriptor); }
bool SameFile(const FileStatus &, const fs::path &) { return true; }
// Windows numbers no files in what _fstat64 gives, and a press there takes no lock.
bool SameOpenFile(int, int) { return false; }
bool LockWithoutWaiting(int) { return true; }
#else
using FileStatus = struct stat;

// O_NONBLOCK: opening a FIFO must not wait for a reader; it is refused below anyway.
int OpenForAppending(const fs::path &path, bool readable) {
    const int descriptor = open(
        path.c_str(), (readable ? O_RDWR : O_WRONLY) | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (descriptor >= 0) fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}
int StatusOf(int descriptor, FileStatus &status) { return fstat(descriptor, &status); }
bool IsRegular(const FileStatus &status) { return S_ISREG(status.st_mode); }
long long WriteSome(int descriptor, const char *data, std::size_t size) { return write(descriptor, data, size); }
long long Position(int descriptor) { return lseek(descriptor, 0, SEEK_CUR); }
bool ReadByteAt(int descriptor, long long offset, char &byte) { return pread(descriptor, &byte, 1, offset) == 1; }
bool CutBack(int descriptor, std::uintmax_t size) { return ftruncate(descriptor, static_cast<off_t>(size)) == 0; }
void CloseDescriptor(int descriptor) { close(descriptor); }
bool SameFile(const FileStatus &open, const fs::path &path) {
    struct stat named {};
    return lstat(path.c_str(), &named) == 0 && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}
bool SameOpenFile(int first, int second) {
    struct stat a {
    }, b{};
    return fstat(first, &a) == 0 && fstat(second, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
bool LockWithoutWaiting(int descriptor) {
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        return errno != EWOULDBLOCK;
    }
    return true;
}
#endif

} // namespace

AppendedFile::AppendedFile(fs::path path) : path_(std::move(path)) {
    std::error_code error;
    const bool missing = fs::status(path_, error).type() == fs::file_type::not_found;
    descriptor_ = OpenForAppending(path_, true);
    // A file that may be written but not read: appended to without looking at its end.
    if (descriptor_ < 0 && errno == EACCES) descriptor_ = OpenForAppending(path_, false);
    if (descriptor_ < 0) return;
    FileStatus status{};
    if (StatusOf(descriptor_, status) != 0 || !IsRegular(status)) {
        CloseDescriptor(descriptor_);
        descriptor_ = -1;
        return;
    }
    created_ = missing && status.st_size == 0;
}

AppendedFile::~AppendedFile() {
    if (IsOpen()) PutBack();
}

bool AppendedFile::TryLock() { return IsOpen() && LockWithoutWaiting(descriptor_); }

bool AppendedFile::IsSameFileAs(const AppendedFile &other) const {
    return IsOpen() && other.IsOpen() && SameOpenFile(descriptor_, other.descriptor_);
}

bool AppendedFile::Append(const std::string &entry) {
    if (!IsOpen()) return false;
    std::string text;
    FileStatus status{};
    char last = '\n';
    if (StatusOf(descriptor_, status) == 0 && status.st_size > 0 && ReadByteAt(descriptor_, status.st_size - 1, last)) {
        if (last == '\r')
            text = "\n";
        else if (last != '\n')
            text = "\r\n";
    }
    text += entry;

    const char *data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const long long count = WriteSome(descriptor_, data, left);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        // Appending moves to the end before every write, so each part lands at the end as it then
        // was; the offset after the write tells where.
        const long long after = Position(descriptor_);
        if (after < count) {
            contiguous_ = false;
            return false;
        }
        const auto partStart = static_cast<std::uintmax_t>(after - count);
        if (!wrote_)
            start_ = partStart;
        else if (partStart != end_)
            contiguous_ = false;
        wrote_ = true;
        end_ = static_cast<std::uintmax_t>(after);
        data += count;
        left -= static_cast<std::size_t>(count);
    }
    return true;
}

bool AppendedFile::PutBack() {
    if (!IsOpen()) return true;
    FileStatus status{};
    const bool known = StatusOf(descriptor_, status) == 0;
    const auto size = known ? static_cast<std::uintmax_t>(status.st_size) : 0;
    // This press's bytes are the whole of what follows start_ only when nothing came after them.
    const bool onlyOurs = known && (wrote_ ? contiguous_ && size == end_ : size == 0 || !created_);
    bool restored = !wrote_;
    if (onlyOurs && created_ && (!wrote_ || start_ == 0)) {
        // The file that the open created: through a symbolic link that led nowhere yet, that is
        // the link's target; the link is the student's and stays.
        std::error_code error;
        const fs::path target = fs::canonical(path_, error);
        if (!error && SameFile(status, target) && fs::remove(target, error))
            restored = true;
        else
            restored = CutBack(descriptor_, 0);
    } else if (onlyOurs && wrote_) {
        restored = CutBack(descriptor_, start_);
    }
    Close();
    return restored;
}

void AppendedFile::Close() {
    if (IsOpen()) CloseDescriptor(descriptor_);
    descriptor_ = -1;
}

} // namespace quorvel
