// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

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

// QSettings waits for its lock file without end, and takes a lock file left behind empty for
// another program's only after half a minute. Taken here first, with patience bounded, it is free
// when QSettings takes it a moment later. A lock file whose native lock nobody holds is stale at
// any age: every copy of the program holds that lock while its lock file exists.
bool LockIsFree(const QString &file) {
    QLockFile lock(file + QStringLiteral(".lock"));
    lock.setStaleLockTime(1);
    return lock.tryLock(kStoreLockPatienceMs);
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
    if (IsObstacle(info) || !QDir().mkpath(info.absolutePath()) || !LockIsFree(file)) return;
    // Read back, a damaged file this large would cost seconds and hundreds of megabytes.
    if (info.size() > kLargestStoreFile) QFile::remove(file);
    QSettings store(file, QSettings::IniFormat);
    store.beginGroup(section);
    for (const auto &[key, text] : keysAndTexts) store.setValue(key, text);
    store.sync();
}

} // namespace quorvel
