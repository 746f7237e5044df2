// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The language of the sheets: the translations packed into the program, the codes a locale or
// --language gives, and installing one (with Qt's own, for the dialogs) and going back to English.
#include "worksheet_maker/sheet_language.h"
#include "worksheet_maker/sheet_notation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QtTest>

using namespace quorvel;

// The slots share the process's installed language. Each slot that installs another one ends by
// installing "en", so later slots see English.
class TestSheetLanguage : public QObject {
    Q_OBJECT

private slots:
    void everyLanguageShipped();
    void readsCodes_data();
    void readsCodes();
    void installsAndReturnsToEnglish_data();
    void installsAndReturnsToEnglish();
    void qtDialogsFollow();
    void ownNames();
};

void TestSheetLanguage::everyLanguageShipped() {
    // The order is fixed and starts with English. ownNames expects its names in this same order.
    QCOMPARE(SheetLanguages(), (QStringList{"en", "de", "es", "fr", "pt_BR"}));
    // Every shipped language writes its numbers from a row of its own.
    for (const QString &language : SheetLanguages()) {
        bool found = false;
        // found stays true once any row's code matches the language.
        for (const auto &row : NotationTable()) found = found || language == QLatin1String(row.code);
        QVERIFY2(found, qPrintable(language));
    }
}

void TestSheetLanguage::readsCodes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("language"); // empty: refused
    QTest::newRow("en") << "en"
                        << "en";
    // The C and POSIX locales, with or without an encoding, read as English.
    QTest::newRow("C") << "C"
                       << "en";
    QTest::newRow("POSIX") << "POSIX"
                           << "en";
    QTest::newRow("C.UTF-8") << "C.UTF-8"
                             << "en";
    QTest::newRow("en_US locale") << "en_US.UTF-8"
                                  << "en";
    QTest::newRow("de") << "de"
                        << "de";
    QTest::newRow("de_DE locale") << "de_DE.UTF-8"
                                  << "de";
    // A hyphenated tag is read like an underscore locale, and a region with no translation of its
    // own falls back to the bare language.
    QTest::newRow("de-CH tag") << "de-CH"
                               << "de";
    QTest::newRow("fr_CA") << "fr_CA"
                           << "fr";
    QTest::newRow("es_MX") << "es_MX.UTF-8"
                           << "es";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "pt_BR";
    QTest::newRow("pt-BR tag") << "pt-BR"
                               << "pt_BR";
    // Any Portuguese code, even Portugal's or the bare "pt", reads as pt_BR, the one Portuguese
    // translation shipped.
    QTest::newRow("pt_PT takes Brazil's") << "pt_PT.UTF-8"
                                          << "pt_BR";
    QTest::newRow("pt alone") << "pt"
                              << "pt_BR";
    // A well-formed code for a language that is not shipped is refused like nonsense.
    QTest::newRow("sv refused") << "sv_SE"
                                << "";
    QTest::newRow("empty refused") << ""
                                   << "";
    QTest::newRow("nonsense refused") << "xx"
                                      << "";
}

void TestSheetLanguage::readsCodes() {
    QFETCH(QString, code);
    QFETCH(QString, language);
    // A refusal is an empty optional. value_or turns it into an empty string to compare with the
    // empty column.
    QCOMPARE(ReadSheetLanguage(code).value_or(QString()), language);
}

void TestSheetLanguage::installsAndReturnsToEnglish_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("refusal");
    // Only the sentence is translated: the option name and the choices mixed and improper stay as
    // typed in every row.
    QTest::newRow("de") << "de"
                        << "--fractions erlaubt mixed oder improper.";
    QTest::newRow("es") << "es"
                        << "--fractions admite mixed o improper.";
    QTest::newRow("fr") << "fr"
                        << "--fractions accepte mixed ou improper.";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "--fractions aceita mixed ou improper.";
}

void TestSheetLanguage::installsAndReturnsToEnglish() {
    QFETCH(QString, language);
    QVERIFY(InstallSheetLanguage(language));
    QCOMPARE(InstalledSheetLanguage(), language);
    // QTEST compares against the current row's refusal column.
    QTEST(NotationChoicesSentence(u"fractions"), "refusal");
    QVERIFY(InstallSheetLanguage(QStringLiteral("en")));
    QCOMPARE(InstalledSheetLanguage(), QStringLiteral("en"));
    // Going back to English must also drop the earlier translation, so the English sentence
    // returns.
    QCOMPARE(NotationChoicesSentence(u"fractions"), QStringLiteral("--fractions takes mixed or improper."));
}

void TestSheetLanguage::qtDialogsFollow() {
    // Qt's own words come from Debian's qt6-translations-l10n; without it the dialogs stay English.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's own translations are not installed (qt6-translations-l10n)");
    QVERIFY(InstallSheetLanguage(QStringLiteral("de")));
    // QPlatformTheme's "Cancel" is one of Qt's own words. It turns German only when Qt's catalogue
    // is installed along with the sheet's language.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    QVERIFY(InstallSheetLanguage(QStringLiteral("en")));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void TestSheetLanguage::ownNames() {
    QStringList names;
    for (const QString &language : SheetLanguages()) names << SheetLanguageName(language);
    QCOMPARE(names, (QStringList{"English", "Deutsch", "Espa\u00f1ol", "Fran\u00e7ais", "Portugu\u00eas (Brasil)"}));
}

// The tests run under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestSheetLanguage)
#include "test_sheet_language.moc"
