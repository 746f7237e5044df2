#include "settings_store.h"

#include <QSettings>

namespace quorvel {

namespace {

const QString kOrganisation = QStringLiteral("Quorvel");

} // namespace

QString ReadSetting(const QString &application, const QString &section, const QString &key,
                    const QString &fallback) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, kOrganisation, application);
    store.beginGroup(section);
    return store.value(key, fallback).toString();
}

void WriteSetting(const QString &application, const QString &section, const QString &key,
                  const QString &text) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, kOrganisation, application);
    store.beginGroup(section);
    store.setValue(key, text);
}

} // namespace quorvel
