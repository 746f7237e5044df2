// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/settings_store.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QLockFile>
#endif

namespace quorvel {

namespace {

const QString kOrganisation = QStringLiteral("Quorvel");

// The user's INI file of `application`. QSettings tells where its files lie only through an
// instance, and an instance reads its files as it is made; this one's names lead into a folder
// that does not exist, so it reads nothing.
QString StoreFile(const QString &application) {
    const QString hidden = QStringLiteral("\x01no-such-folder");
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope, kOrganisation + QLatin1Char('/') + hidden,
                          application);
    QString file = probe.fileName();
    return file.replace(QLatin1Char('/') + hidden + QLatin1Char('/'), QStringLiteral("/"));
}

// Whether something other than a regular file stands in the file's place: opening a FIFO would
// wait for a writer for ever, a device or socket holds no settings. Only the user's own file is
// read, so no other file can stand in the way either.
bool IsObstacle(const QFileInfo &info) { return info.exists() && !info.isFile(); }

#ifdef Q_OS_UNIX

// The store's lock file, held as every copy of the program and Qt's own lock files hold it: the
// file exists, and whoever holds it keeps a native lock (flock) on it until it removes the file.
// A lock file whose native lock nobody holds is stale at any age and taken over. Nothing here
// ever waits on another program: the file is opened without blocking and without following a
// link, anything but a regular file is no lock (a FIFO, a device, a link to either), and a lock
// held by another is tried again only until the patience runs out.
class StoreLock {
public:
    explicit StoreLock(const QString &path) : path_(QFile::encodeName(path)) {
        const QDeadlineTimer patience(kStoreLockPatienceMs);
        while (!TryOnce() && !refused_ && !patience.hasExpired()) QThread::msleep(10);
    }
    ~StoreLock() {
        if (file_ < 0) return;
        // Removed while still held, so that nobody takes a file that is about to go.
        unlink(path_.constData());
        close(file_);
    }
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

    bool IsHeld() const { return file_ >= 0; }

private:
    bool TryOnce() {
        constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        int file = open(path_.constData(), kFlags | O_CREAT | O_EXCL, 0666);
        if (file < 0 && errno == EEXIST) file = open(path_.constData(), kFlags);
        if (file < 0) {
            // Gone between the two opens: the next try makes it. Anything else (a link, a folder,
            // no right to write) is not a lock this program can take.
            refused_ = errno != ENOENT;
            return false;
        }
        struct stat status {};
        if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
            close(file);
            refused_ = true;
            return false;
        }
        if (flock(file, LOCK_EX | LOCK_NB) != 0) {
            close(file);
            return false;
        }
        // Taken over from a holder that let go: held only if it is still the file at the path.
        struct stat atPath {};
        if (lstat(path_.constData(), &atPath) != 0 || atPath.st_ino != status.st_ino ||
            atPath.st_dev != status.st_dev) {
            close(file);
            return false;
        }
        // Who holds it, as Qt's lock files say it, for a copy of the program that looks.
        const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                  QCoreApplication::applicationName().toUtf8() + '\n' +
                                  QSysInfo::machineHostName().toUtf8() + '\n';
        const auto size = static_cast<std::size_t>(holder.size());
        const bool named = ftruncate(file, 0) == 0 && write(file, holder.constData(), size) == holder.size();
        static_cast<void>(named); // a lock file without its holder's name locks all the same
        file_ = file;
        return true;
    }

    QByteArray path_;
    int file_ = -1;
    bool refused_ = false;
};

// The store's bytes as they stand, or nothing for a store not made yet or too large to hold
// settings; false when it cannot be read. Opened without blocking, as something else may have
// taken the file's place since it was looked at.
bool ReadStoreBytes(const QString &path, QByteArray &bytes) {
    const int file = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return errno == ENOENT;
    struct stat status {};
    bool read = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    if (read && status.st_size <= kLargestStoreFile) {
        QFile in;
        read = in.open(file, QIODevice::ReadOnly);
        if (read) bytes = in.read(kLargestStoreFile + 1);
        read = read && in.error() == QFileDevice::NoError;
    }
    close(file);
    return read;
}

#else

// Elsewhere no FIFO or device can stand in the lock file's place: Qt's own lock file.
class StoreLock {
public:
    explicit StoreLock(const QString &path) : lock_(path) {
        lock_.setStaleLockTime(1);
        held_ = lock_.tryLock(kStoreLockPatienceMs);
    }
    bool IsHeld() const { return held_; }

private:
    QLockFile lock_;
    bool held_ = false;
};

bool ReadStoreBytes(const QString &path, QByteArray &bytes) {
    QFile in(path);
    if (!in.exists()) return true;
    if (in.size() > kLargestStoreFile) return true;
    if (!in.open(QIODevice::ReadOnly)) return false;
    bytes = in.readAll();
    return in.error() == QFileDevice::NoError;
}

#endif

// The store with the keys set: QSettings writes them into a copy in a folder of its own, so that
// the lock file it takes there, and waits on without end, is one nobody else knows.
bool UpdatedStore(const QByteArray &store, const QString &section,
                  const QList<std::pair<QString, QString>> &keysAndTexts, const QString &nearStore,
                  QByteArray &updated) {
    const QTemporaryDir scratch(nearStore + QStringLiteral(".XXXXXX"));
    if (!scratch.isValid()) return false;
    const QString copy = scratch.filePath(QStringLiteral("copy.ini"));
    QFile copyFile(copy);
    if (!copyFile.open(QIODevice::WriteOnly) || copyFile.write(store) != store.size() || !copyFile.flush())
        return false;
    copyFile.close();
    {
        QSettings settings(copy, QSettings::IniFormat);
        settings.beginGroup(section);
        for (const auto &[key, text] : keysAndTexts) settings.setValue(key, text);
        settings.sync();
        // A damaged store reads with a format error, and is written afresh all the same.
        if (settings.status() == QSettings::AccessError) return false;
    }
    if (!copyFile.open(QIODevice::ReadOnly)) return false;
    updated = copyFile.readAll();
    return copyFile.error() == QFileDevice::NoError;
}

} // namespace

QString ReadSetting(const QString &application, const QString &section, const QString &key, const QString &fallback) {
    const QString file = StoreFile(application);
    const QFileInfo info(file);
    if (IsObstacle(info) || info.size() > kLargestStoreFile) return fallback;
    QSettings store(file, QSettings::IniFormat);
    store.beginGroup(section);
    return store.value(key, fallback).toString();
}

void WriteSetting(const QString &application, const QString &section, const QString &key, const QString &text) {
    WriteSettings(application, section, {{key, text}});
}

void WriteSettings(const QString &application, const QString &section,
                   const QList<std::pair<QString, QString>> &keysAndTexts) {
    const QString file = StoreFile(application);
    const QFileInfo info(file);
    // The lock file lies in the store's folder, which the first write makes.
    if (IsObstacle(info) || !QDir().mkpath(info.absolutePath())) return;
    const StoreLock lock(file + QStringLiteral(".lock"));
    if (!lock.IsHeld()) return;
    // A damaged file too large to hold settings is started afresh: read back, it would cost
    // seconds and hundreds of megabytes.
    QByteArray store;
    QByteArray updated;
    if (!ReadStoreBytes(file, store) || !UpdatedStore(store, section, keysAndTexts, file, updated)) return;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(updated) != updated.size()) {
        out.cancelWriting();
        return;
    }
    out.commit();
}

} // namespace quorvel
