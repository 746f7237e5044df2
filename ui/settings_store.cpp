// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings_store.h"

#include <QFileInfo>
#include <QSettings>

#include <memory>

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

// The store, unless something other than a regular file stands in the file's place: opening a
// FIFO would wait for a writer for ever, a device or socket holds no settings. Only the user's
// own file is read, so no other file can stand in the way either.
std::unique_ptr<QSettings> OpenStore(const QString &application) {
    const QString file = StoreFile(application);
    const QFileInfo info(file);
    if (info.exists() && !info.isFile()) return nullptr;
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

} // namespace

QString ReadSetting(const QString &application, const QString &section, const QString &key, const QString &fallback) {
    const std::unique_ptr<QSettings> store = OpenStore(application);
    if (!store) return fallback;
    store->beginGroup(section);
    return store->value(key, fallback).toString();
}

void WriteSetting(const QString &application, const QString &section, const QString &key, const QString &text) {
    const std::unique_ptr<QSettings> store = OpenStore(application);
    if (!store) return;
    store->beginGroup(section);
    store->setValue(key, text);
}

} // namespace quorvel
