// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/sheet_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <memory>
#include <utility>

namespace quorvel {

namespace {

// Where the build packs the compiled translations (translations/translations.cmake).
const QString kTranslationsFolder = QStringLiteral(":/translations");
const QString kTranslationPrefix = QStringLiteral("quorvel-worksheet_");
const QString kEnglish = QStringLiteral("en");

// The translators installed now; replaced whole when another language is installed.
std::unique_ptr<QTranslator> ownTranslator, qtTranslator;
QString installedLanguage = kEnglish;

std::unique_ptr<QTranslator> Loaded(const QString &name, const QString &folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder)) return nullptr;
    return translator;
}

void Remove(std::unique_ptr<QTranslator> &translator) {
    if (translator) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

QString LanguageAndCountry(QStringView code) {
    QString text = code.toString();
    text.replace(u'-', u'_');
    for (const QChar end : {QChar(u'.'), QChar(u'@')}) {
        const auto at = text.indexOf(end);
        if (at >= 0) text.truncate(at);
    }
    return text;
}

QStringList SheetLanguages() {
    QStringList languages{kEnglish};
    const QStringList files =
        QDir(kTranslationsFolder).entryList({kTranslationPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files) languages += file.mid(kTranslationPrefix.size()).chopped(3);
    return languages;
}

QString SheetLanguageName(const QString &code) {
    // Qt's own names are lower case in some languages and name a country where none is meant
    // ("American English", "español de España"); a menu wants each as its speakers write it alone.
    static const std::array<std::pair<const char *, const char *>, 5> kNames{{{"en", "English"},
                                                                              {"de", "Deutsch"},
                                                                              {"es", "Espa\u00f1ol"},
                                                                              {"fr", "Fran\u00e7ais"},
                                                                              {"pt_BR", "Portugu\u00eas (Brasil)"}}};
    for (const auto &[language, name] : kNames) {
        if (code == QLatin1String(language)) return QString::fromUtf8(name);
    }
    return QLocale(code).nativeLanguageName();
}

std::optional<QString> ReadSheetLanguage(QStringView code) {
    const QString wanted = LanguageAndCountry(code);
    if (wanted == u"C" || wanted == u"POSIX") return kEnglish;
    const QStringList languages = SheetLanguages();
    for (const QString &language : languages) {
        if (wanted.compare(language, Qt::CaseInsensitive) == 0) return language;
    }
    const QString alone = wanted.section(u'_', 0, 0);
    for (const QString &language : languages) {
        if (alone.compare(language, Qt::CaseInsensitive) == 0) return language;
    }
    // pt_PT has no translation of its own; Brazilian Portuguese is read there rather than English.
    for (const QString &language : languages) {
        if (!alone.isEmpty() && language.section(u'_', 0, 0).compare(alone, Qt::CaseInsensitive) == 0) return language;
    }
    return std::nullopt;
}

QString SystemSheetLanguage() {
    const QStringList wanted = QLocale::system().uiLanguages();
    for (const QString &code : wanted) {
        if (const auto language = ReadSheetLanguage(code)) return *language;
    }
    return kEnglish;
}

QString SheetLanguageChoicesSentence() {
    QStringList languages = SheetLanguages();
    const QString last = languages.takeLast();
    //: A refusal: --language given a language that is not shipped. %1 is a list of codes such as
    //: "en, de, es", %2 the last code. The codes and --language are typed as given.
    return QCoreApplication::translate("SheetLanguage", "--language takes %1 or %2.")
        .arg(languages.join(QStringLiteral(", ")), last);
}

bool InstallSheetLanguage(const QString &code) {
    Remove(ownTranslator);
    Remove(qtTranslator);
    installedLanguage = kEnglish;
    if (code == kEnglish) return true;
    ownTranslator = Loaded(kTranslationPrefix + code, kTranslationsFolder);
    if (!ownTranslator) return false;
    QCoreApplication::installTranslator(ownTranslator.get());
    installedLanguage = code;
    qtTranslator = Loaded(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!qtTranslator) {
        const QString alone = code.section(u'_', 0, 0);
        qtTranslator = Loaded(QStringLiteral("qtbase_") + alone, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    if (qtTranslator) QCoreApplication::installTranslator(qtTranslator.get());
    return true;
}

QString InstalledSheetLanguage() { return installedLanguage; }

} // namespace quorvel
