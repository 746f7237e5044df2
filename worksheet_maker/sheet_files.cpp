// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/sheet_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorvel {

namespace {

QString Native(const QString &path) { return QDir::toNativeSeparators(path); }

QString CannotWrite(const QString &path, const QString &reason) {
    return QStringLiteral("The file \"%1\" could not be written (%2); check that its folder exists and can be "
                          "written to, and that there is room on the disk. Nothing was written.")
        .arg(Native(path), reason);
}

#ifdef Q_OS_UNIX

QString Reason(int error) {
    switch (error) {
    case ENOSPC: return QStringLiteral("the disk is full");
    case EDQUOT: return QStringLiteral("the disk quota is used up");
    case EFBIG: return QStringLiteral("the file is larger than this session may write");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return QStringLiteral("a folder");
    if (S_ISFIFO(mode)) return QStringLiteral("a FIFO (named pipe)");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("a device");
    if (S_ISSOCK(mode)) return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

struct Target {
    QString given;   // as the user named it
    QByteArray path; // where it is written: a symbolic link followed
    bool exists = false;
    struct stat old {};
    QByteArray temporary; // the new contents until the rename
};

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

void RemoveTemporaries(const std::vector<Target> &targets) {
    for (const auto &target : targets)
        if (!target.temporary.isEmpty()) ::unlink(target.temporary.constData());
}

#endif

} // namespace

QString WriteFilesWhole(const std::vector<std::pair<QString, QByteArray>> &files, const FileWriteRules &rules) {
#ifdef Q_OS_UNIX
    std::vector<Target> targets;
    for (const auto &[given, bytes] : files) {
        Target target;
        target.given = given;
        QFileInfo info(given);
        // A symbolic link is written through: the file it names gets the new contents.
        if (info.isSymLink()) {
            const QString resolved = info.symLinkTarget();
            if (!resolved.isEmpty()) info = QFileInfo(resolved);
        }
        target.path = QFile::encodeName(info.absoluteFilePath());
        struct stat now {};
        if (::stat(target.path.constData(), &now) == 0) {
            target.exists = true;
            target.old = now;
            if (!S_ISREG(now.st_mode))
                return QStringLiteral("The file \"%1\" is %2, not a file a sheet can replace; give the name of a "
                                      "new or an ordinary file. Nothing was written.")
                    .arg(Native(given), KindOf(now.st_mode));
            if (!rules.replaceExisting)
                return QStringLiteral("The file \"%1\" exists already; it may hold the drill's worksheets, so it is "
                                      "not replaced. Give another name, or --force to replace it. Nothing was "
                                      "written.")
                    .arg(Native(given));
            if ((now.st_mode & 0222) == 0 || ::access(target.path.constData(), W_OK) != 0)
                return QStringLiteral("The file \"%1\" is read-only, so it is not replaced; give another name, or "
                                      "make it writable first. Nothing was written.")
                    .arg(Native(given));
            for (const auto &earlier : targets)
                if (earlier.exists && earlier.old.st_dev == now.st_dev && earlier.old.st_ino == now.st_ino)
                    return QStringLiteral("\"%1\" and \"%2\" are the same file (through a link); give each output "
                                          "a file of its own. Nothing was written.")
                        .arg(Native(earlier.given), Native(given));
        } else if (errno != ENOENT) {
            return CannotWrite(given, Reason(errno));
        }
        for (const auto &earlier : targets)
            if (earlier.path == target.path)
                return QStringLiteral("\"%1\" and \"%2\" are the same file; give each output a file of its own. "
                                      "Nothing was written.")
                    .arg(Native(earlier.given), Native(given));
        targets.push_back(std::move(target));
    }

    // Each file whole beside its target: written, synced and closed, each step checked.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Target &target = targets[i];
        const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target.path)).absolutePath());
        QByteArray name = folder + "/.quorvel-worksheet-XXXXXX";
        const int fd = ::mkstemp(name.data());
        if (fd < 0) {
            const int error = errno;
            RemoveTemporaries(targets);
            return CannotWrite(target.given, Reason(error));
        }
        target.temporary = name;
        bool written = WriteAll(fd, files[i].second);
        if (written && target.exists) {
            written = ::fchmod(fd, target.old.st_mode & 07777) == 0;
            if (written && (target.old.st_uid != ::geteuid() || target.old.st_gid != ::getegid()) &&
                ::fchown(fd, target.old.st_uid, target.old.st_gid) != 0) {
                ::close(fd);
                RemoveTemporaries(targets);
                return QStringLiteral("The file \"%1\" belongs to another user or group, which a new copy could "
                                      "not keep; it is not replaced. Nothing was written.")
                    .arg(Native(target.given));
            }
        } else if (written) {
            // A new file gets the mode that the user's umask gives new files.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            written = ::fchmod(fd, 0666 & ~mask) == 0;
        }
        written = written && ::fsync(fd) == 0;
        const int error = errno;
        const bool closed = ::close(fd) == 0;
        if (!written || !closed) {
            const int reason = !written ? error : errno;
            RemoveTemporaries(targets);
            return CannotWrite(target.given, Reason(reason));
        }
    }
    // Everything is on the disk; the renames put it in place. A rename fails only when the folder
    // changes under us: the targets renamed already get their old contents back from a link.
    std::vector<QByteArray> kept(targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Target &target = targets[i];
        if (target.exists) {
            kept[i] = target.temporary + ".old";
            if (::link(target.path.constData(), kept[i].constData()) != 0) kept[i].clear();
        }
        if (::rename(target.temporary.constData(), target.path.constData()) != 0) {
            const int error = errno;
            for (std::size_t done = 0; done < i; ++done) {
                if (!kept[done].isEmpty())
                    ::rename(kept[done].constData(), targets[done].path.constData());
                else
                    ::unlink(targets[done].path.constData());
            }
            if (!kept[i].isEmpty()) ::unlink(kept[i].constData());
            for (std::size_t rest = i; rest < targets.size(); ++rest) ::unlink(targets[rest].temporary.constData());
            return CannotWrite(target.given, Reason(error));
        }
    }
    for (const auto &old : kept)
        if (!old.isEmpty()) ::unlink(old.constData());
    return {};
#else
    std::vector<std::unique_ptr<QSaveFile>> open;
    for (const auto &[path, bytes] : files) {
        if (QFileInfo(path).exists() && !rules.replaceExisting)
            return QStringLiteral("The file \"%1\" exists already; give another name, or --force to replace it.")
                .arg(Native(path));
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
