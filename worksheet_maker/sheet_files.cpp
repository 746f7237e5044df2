// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/sheet_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif

namespace quorvel {

namespace {

QString Native(const QString &path) { return QDir::toNativeSeparators(path); }

QString CannotWrite(const QString &path, const QString &reason) {
    return QCoreApplication::translate(
               "SheetFiles", "The file \"%1\" could not be written (%2); check that its folder exists and can be "
                             "written to, and that there is room on the disk. Nothing was written.")
        .arg(Native(path), reason);
}

QString SameFile(const QString &earlier, const QString &later) {
    return QCoreApplication::translate(
               "SheetFiles", "\"%1\" and \"%2\" are the same file; give each output a file of its own. Nothing was "
                             "written.")
        .arg(Native(earlier), Native(later));
}

#ifdef Q_OS_UNIX

QString Reason(int error) {
    switch (error) {
    case ENOSPC: return QCoreApplication::translate("SheetFiles", "the disk is full");
    case EDQUOT: return QCoreApplication::translate("SheetFiles", "the disk quota is used up");
    case EFBIG: return QCoreApplication::translate("SheetFiles", "the file is larger than this session may write");
    case ELOOP:
        return QCoreApplication::translate("SheetFiles", "its links lead round in a circle, or through too many links");
    case EPIPE: return QCoreApplication::translate("SheetFiles", "the program reading it has stopped");
    case EBADF: return QCoreApplication::translate("SheetFiles", "it is closed");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return QCoreApplication::translate("SheetFiles", "a folder");
    if (S_ISFIFO(mode)) return QCoreApplication::translate("SheetFiles", "a FIFO (named pipe)");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QCoreApplication::translate("SheetFiles", "a device");
    if (S_ISSOCK(mode)) return QCoreApplication::translate("SheetFiles", "a socket");
    return QCoreApplication::translate("SheetFiles", "not a regular file");
}

// The name that stands for the standard output, as in other programs' -o -.
constexpr char kStandardOutputName[] = "-";

struct Target {
    QString given; // as the user named it
    bool standardOutput = false;
    QByteArray path; // where it is written: the end of its chain of links, in its folder's real path
    dev_t folderDevice = 0;
    ino_t folderInode = 0;
    QByteArray name; // in that folder: with the folder, who the file is before it exists
    bool exists = false;
    struct stat old {};
    QByteArray temporary; // the new contents until the rename
};

QByteArray FolderOf(const QByteArray &path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : path.left(slash);
}

// Follows `path` through every link to where the chain ends, which need not exist yet: that file
// gets the new contents, and no link is ever replaced. Returns 0 or an errno value.
int FollowLinks(QByteArray &path) {
    constexpr int kMostLinks = 40; // as the kernel follows
    for (int followed = 0;; ++followed) {
        struct stat link {};
        if (::lstat(path.constData(), &link) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(link.st_mode)) return 0;
        if (followed == kMostLinks) return ELOOP;
        QByteArray next(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.constData(), next.data(), static_cast<size_t>(next.size()));
        if (length < 0) return errno;
        next.truncate(length);
        path = next.startsWith('/') ? next : FolderOf(path) + '/' + next;
    }
}

// Finds where `target.given` is written and who it is; 0 or an errno value.
int Locate(Target &target) {
    QByteArray path = QFile::encodeName(target.given);
    if (!path.startsWith('/')) path = QFile::encodeName(QDir::currentPath()) + '/' + path;
    if (const int error = FollowLinks(path); error != 0) return error;
    const qsizetype slash = path.lastIndexOf('/');
    target.name = path.mid(slash + 1);
    if (target.name.isEmpty() || target.name == "." || target.name == "..") return EISDIR;
    char folder[PATH_MAX];
    if (::realpath(FolderOf(path).constData(), folder) == nullptr) return errno;
    struct stat about {};
    if (::stat(folder, &about) != 0) return errno;
    target.folderDevice = about.st_dev;
    target.folderInode = about.st_ino;
    target.path = QByteArray(folder) + (std::strcmp(folder, "/") == 0 ? "" : "/") + target.name;
    if (::lstat(target.path.constData(), &about) == 0) {
        target.exists = true;
        target.old = about;
    } else if (errno != ENOENT) {
        return errno;
    }
    return 0;
}

// What keeps the file at `target` from being replaced under `rules`, or an empty string.
QString RefusalOf(const Target &target, const FileWriteRules &rules) {
    if (!target.exists) return {};
    if (!S_ISREG(target.old.st_mode))
        return QCoreApplication::translate(
                   "SheetFiles", "The file \"%1\" is %2, not a file a sheet can replace; give the name of a new or an "
                                 "ordinary file. Nothing was written.")
            .arg(Native(target.given), KindOf(target.old.st_mode));
    if (!rules.replaceExisting)
        return QCoreApplication::translate(
                   "SheetFiles", "The file \"%1\" exists already; it may hold the drill's worksheets, so it is not "
                                 "replaced. Give another name, or --force to replace it. Nothing was written.")
            .arg(Native(target.given));
    if ((target.old.st_mode & 0222) == 0 || ::access(target.path.constData(), W_OK) != 0)
        return QCoreApplication::translate(
                   "SheetFiles", "The file \"%1\" is read-only, so it is not replaced; give another name, or make it "
                                 "writable first. Nothing was written.")
            .arg(Native(target.given));
    return {};
}

bool AreOneFile(const Target &earlier, const Target &later) {
    if (earlier.standardOutput || later.standardOutput) return earlier.standardOutput && later.standardOutput;
    if (earlier.folderDevice == later.folderDevice && earlier.folderInode == later.folderInode &&
        earlier.name == later.name)
        return true;
    // Two names of one file, through a hard link.
    return earlier.exists && later.exists && earlier.old.st_dev == later.old.st_dev &&
           earlier.old.st_ino == later.old.st_ino;
}

// Every target found and checked before anything is written; a sentence, or an empty string.
QString FindTargets(const std::vector<std::pair<QString, QByteArray>> &files, const FileWriteRules &rules,
                    std::vector<Target> &targets) {
    for (const auto &file : files) {
        Target target;
        target.given = file.first;
        target.standardOutput = file.first == QLatin1String(kStandardOutputName);
        if (!target.standardOutput) {
            if (const int error = Locate(target); error != 0) return CannotWrite(target.given, Reason(error));
            if (QString refusal = RefusalOf(target, rules); !refusal.isEmpty()) return refusal;
        }
        for (const auto &earlier : targets)
            if (AreOneFile(earlier, target)) return SameFile(earlier.given, target.given);
        targets.push_back(std::move(target));
    }
    return {};
}

// Writes all of `bytes` to `fd`; false with errno set on any failure.
bool WriteAll(int fd, const QByteArray &bytes) {
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

// Copies the extended attributes of the file at `from` to `fd`. The user's own and the access
// lists must come along; those the system keeps (security.*, trusted.*) are its to set. 0 or an
// errno value.
int CopyExtendedAttributes([[maybe_unused]] const QByteArray &from, [[maybe_unused]] int fd) {
#ifdef Q_OS_LINUX
    const ssize_t size = ::llistxattr(from.constData(), nullptr, 0);
    if (size < 0) return errno == ENOTSUP ? 0 : errno;
    QByteArray names(size, '\0');
    const ssize_t length = ::llistxattr(from.constData(), names.data(), static_cast<size_t>(names.size()));
    if (length < 0) return errno;
    for (const QByteArray &name : names.left(length).split('\0')) {
        if (name.isEmpty()) continue;
        const bool needed = name.startsWith("user.") || name.startsWith("system.posix_acl");
        const ssize_t valueSize = ::lgetxattr(from.constData(), name.constData(), nullptr, 0);
        if (valueSize < 0) {
            if (needed) return errno;
            continue;
        }
        QByteArray value(valueSize, '\0');
        const ssize_t got = ::lgetxattr(from.constData(), name.constData(), value.data(),
                                        static_cast<size_t>(value.size()));
        if ((got < 0 || ::fsetxattr(fd, name.constData(), value.constData(), static_cast<size_t>(got), 0) != 0) &&
            needed)
            return errno;
    }
#endif
    return 0;
}

// Gives the new copy in `fd` what the replaced file had: its mode, owner and extended attributes;
// a new file the mode the user's umask gives new files. A sentence, or an empty string.
QString KeepWhatTheOldFileHad(const Target &target, int fd) {
    if (!target.exists) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return ::fchmod(fd, 0666 & ~mask) == 0 ? QString() : CannotWrite(target.given, Reason(errno));
    }
    if (::fchmod(fd, target.old.st_mode & 07777) != 0) return CannotWrite(target.given, Reason(errno));
    if ((target.old.st_uid != ::geteuid() || target.old.st_gid != ::getegid()) &&
        ::fchown(fd, target.old.st_uid, target.old.st_gid) != 0)
        return QCoreApplication::translate(
                   "SheetFiles", "The file \"%1\" belongs to another user or group, which a new copy could not keep; "
                                 "it is not replaced. Nothing was written.")
            .arg(Native(target.given));
    if (const int error = CopyExtendedAttributes(target.path, fd); error != 0)
        return QCoreApplication::translate(
                   "SheetFiles", "The file \"%1\" has extended attributes that a new copy could not keep (%2); it is "
                                 "not replaced. Nothing was written.")
            .arg(Native(target.given), Reason(error));
    return {};
}

// The new contents of `target` whole beside it: written, given the old file's mode, owner and
// attributes, synced and closed, each step checked. A sentence, or an empty string.
QString WriteTemporary(Target &target, const QByteArray &bytes) {
    QByteArray name = FolderOf(target.path) + "/.quorvel-worksheet-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return CannotWrite(target.given, Reason(errno));
    target.temporary = name;
    if (!WriteAll(fd, bytes)) {
        const int error = errno;
        ::close(fd);
        return CannotWrite(target.given, Reason(error));
    }
    if (QString sentence = KeepWhatTheOldFileHad(target, fd); !sentence.isEmpty()) {
        ::close(fd);
        return sentence;
    }
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) != 0 || !synced) return CannotWrite(target.given, Reason(synced ? errno : error));
    return {};
}

void RemoveTemporaries(const std::vector<Target> &targets) {
    for (const auto &target : targets)
        if (!target.temporary.isEmpty()) ::unlink(target.temporary.constData());
}

// The sheet on the standard output, the one output that cannot wait for a rename: it goes last,
// once every file is ready. A sentence, or an empty string.
QString WriteStandardOutput(const QByteArray &bytes) {
    if (WriteAll(STDOUT_FILENO, bytes)) return {};
    return QCoreApplication::translate(
               "SheetFiles", "The sheet could not be written to the standard output (%1); what reached it is not a "
                             "whole sheet, and no file was written.")
        .arg(Reason(errno));
}

// Renames every written file into place. A rename fails only when the folder changes under us:
// the targets renamed already get their old contents back from a link. A sentence, or empty.
QString PutInPlace(std::vector<Target> &targets) {
    std::vector<QByteArray> kept(targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Target &target = targets[i];
        if (target.standardOutput) continue;
        if (target.exists) {
            kept[i] = target.temporary + ".old";
            if (::link(target.path.constData(), kept[i].constData()) != 0) kept[i].clear();
        }
        if (::rename(target.temporary.constData(), target.path.constData()) != 0) {
            const int error = errno;
            for (std::size_t done = 0; done < i; ++done) {
                if (targets[done].standardOutput) continue;
                if (!kept[done].isEmpty())
                    ::rename(kept[done].constData(), targets[done].path.constData());
                else
                    ::unlink(targets[done].path.constData());
            }
            if (!kept[i].isEmpty()) ::unlink(kept[i].constData());
            for (std::size_t rest = i; rest < targets.size(); ++rest)
                if (!targets[rest].temporary.isEmpty()) ::unlink(targets[rest].temporary.constData());
            return CannotWrite(target.given, Reason(error));
        }
    }
    for (const auto &old : kept)
        if (!old.isEmpty()) ::unlink(old.constData());
    return {};
}

#endif

} // namespace

QString WriteFilesWhole(const std::vector<std::pair<QString, QByteArray>> &files, const FileWriteRules &rules) {
#ifdef Q_OS_UNIX
    std::vector<Target> targets;
    if (QString refusal = FindTargets(files, rules, targets); !refusal.isEmpty()) return refusal;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].standardOutput) continue;
        if (QString sentence = WriteTemporary(targets[i], files[i].second); !sentence.isEmpty()) {
            RemoveTemporaries(targets);
            return sentence;
        }
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i].standardOutput) continue;
        if (QString sentence = WriteStandardOutput(files[i].second); !sentence.isEmpty()) {
            RemoveTemporaries(targets);
            return sentence;
        }
    }
    return PutInPlace(targets);
#else
    std::vector<std::unique_ptr<QSaveFile>> open;
    for (const auto &[path, bytes] : files) {
        if (QFileInfo(path).exists() && !rules.replaceExisting)
            return QCoreApplication::translate(
                       "SheetFiles", "The file \"%1\" exists already; give another name, or --force to replace it.")
                .arg(Native(path));
        for (const auto &earlier : open)
            if (QFileInfo(earlier->fileName()).absoluteFilePath() == QFileInfo(path).absoluteFilePath())
                return SameFile(earlier->fileName(), path);
        auto file = std::make_unique<QSaveFile>(path);
        if (!file->open(QIODevice::WriteOnly)) return CannotWrite(path, file->errorString());
        if (file->write(bytes) != bytes.size()) return CannotWrite(path, file->errorString());
        open.push_back(std::move(file));
    }
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (!open[i]->commit()) {
            const QString sentence = CannotWrite(files[i].first, open[i]->errorString());
            for (std::size_t done = 0; done < i; ++done) QFile::remove(files[done].first);
            return sentence;
        }
    }
    return {};
#endif
}

} // namespace quorvel
