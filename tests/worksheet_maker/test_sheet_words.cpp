// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The words printed on a sheet, in English as today's sheets print them and in each language
// shipped, as its classrooms say them.
#include "worksheet_maker/sheet_language.h"
#include "worksheet_maker/sheet_options.h"
#include "worksheet_maker/sheet_words.h"

#include <QtTest>

using namespace quorvel;

class TestSheetWords : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function so that a language installed in one does not carry into the
    // next. englishTitlesAreTodays installs none itself and relies on this.
    void cleanup() { InstallSheetLanguage(QStringLiteral("en")); }
    void headerWords_data();
    void headerWords();
    void englishTitlesAreTodays_data();
    void englishTitlesAreTodays();
    void everyTitleTranslated();
    void notationRules();
};

// Each row gives a language and its ten expected header words, in the order headerWords builds
// them.
void TestSheetWords::headerWords_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("words");
    // "Version B, page 2 of 3" is built by joining VersionLabel, a comma and PageOfAfterComma,
    // which gives the lowercase "page" where the language writes it that way after a comma.
    QTest::newRow("en") << "en" << QStringList{"Name",
                                               "Class",
                                               "Date",
                                               "Score",
                                               "Answer key",
                                               "Page 1 of 3",
                                               "Version B, page 2 of 3",
                                               "Version B key",
                                               "Sheet code Q7",
                                               "(continued)"};
    QTest::newRow("de") << "de"
                        << QStringList{"Name",
                                       "Klasse",
                                       "Datum",
                                       "Punkte",
                                       "L\u00f6sungen",
                                       "Seite 1 von 3",
                                       "Gruppe B, Seite 2 von 3",
                                       "L\u00f6sungen Gruppe B",
                                       "Blattcode Q7",
                                       "(Fortsetzung)"};
    QTest::newRow("fr") << "fr"
                        << QStringList{"Nom",
                                       "Classe",
                                       "Date",
                                       "Note",
                                       "Corrig\u00e9",
                                       "Page 1 sur 3",
                                       "Sujet B, page 2 sur 3",
                                       "Corrig\u00e9 du sujet B",
                                       "Code de la fiche Q7",
                                       "(suite)"};
    QTest::newRow("es") << "es"
                        << QStringList{"Nombre",
                                       "Curso",
                                       "Fecha",
                                       "Nota",
                                       "Soluciones",
                                       "P\u00e1gina 1 de 3",
                                       "Modelo B, p\u00e1gina 2 de 3",
                                       "Soluciones B",
                                       "C\u00f3digo de la hoja Q7",
                                       "(continuaci\u00f3n)"};
    QTest::newRow("pt_BR") << "pt_BR"
                           << QStringList{"Nome",
                                          "Turma",
                                          "Data",
                                          "Nota",
                                          "Gabarito",
                                          "P\u00e1gina 1 de 3",
                                          "Vers\u00e3o B, p\u00e1gina 2 de 3",
                                          "Gabarito da vers\u00e3o B",
                                          "C\u00f3digo da folha Q7",
                                          "(continua\u00e7\u00e3o)"};
}

void TestSheetWords::headerWords() {
    QFETCH(QString, language);
    // InstallSheetLanguage reports whether the language could be installed, and a false return
    // ends the row here.
    QVERIFY(InstallSheetLanguage(language));
    const QStringList printed{NameField(),
                              ClassField(),
                              DateField(),
                              ScoreField(),
                              AnswerKeyTitle(),
                              PageOf(1, 3),
                              VersionLabel(u'B') + QStringLiteral(", ") + PageOfAfterComma(2, 3),
                              VersionKeyTitle(u'B'),
                              SheetCodeLine(QStringLiteral("Q7")),
                              ContinuedLabel()};
    // QTEST compares the whole list with the row's "words" column, so any word in the wrong place
    // fails.
    QTEST(printed, "words");
}

// Three kinds times six operations make 18 rows, plus one row for order of operations. The kind
// travels as an int because ProblemKind is given no metatype in this file.
void TestSheetWords::englishTitlesAreTodays_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("kindWord");
    const QList<std::pair<ProblemKind, const char *>> kinds{
        {ProblemKind::Integers, "integer"}, {ProblemKind::Decimals, "decimal"}, {ProblemKind::Fractions, "fraction"}};
    for (const auto &[kind, word] : kinds) {
        for (const char *operation : {"add", "subtract", "mixed", "multiply", "divide", "any"}) {
            QTest::addRow("%s %s", operation, word) << static_cast<int>(kind) << operation << word;
        }
    }
    QTest::addRow("order") << static_cast<int>(ProblemKind::OrderOfOperations) << "order"
                           << "order";
}

void TestSheetWords::englishTitlesAreTodays() {
    QFETCH(int, kind);
    QFETCH(QString, operation);
    QFETCH(QString, kindWord);
    SheetOptions options;
    options.kind = static_cast<ProblemKind>(kind);
    options.operation = operation;
    // The title that DefaultTitle builds from options must be the one DefaultTitleWords gives in
    // English for the same operation and kind word.
    QCOMPARE(DefaultTitleWords(operation, kindWord), DefaultTitle(options));
}

// For each shipped language other than English, every one of the 18 kind-and-operation titles must
// be non-empty and differ from its English title, which is read by switching to English and back.
void TestSheetWords::everyTitleTranslated() {
    for (const QString &language : SheetLanguages()) {
        if (language == u"en") continue;
        QVERIFY(InstallSheetLanguage(language));
        for (const char *kind : {"integer", "decimal", "fraction"}) {
            for (const char *operation : {"add", "subtract", "mixed", "multiply", "divide", "any"}) {
                const QString title = DefaultTitleWords(QString::fromLatin1(operation), QString::fromLatin1(kind));
                // The return values of these two switches are not checked; only the first install
                // per language is.
                InstallSheetLanguage(QStringLiteral("en"));
                const QString english = DefaultTitleWords(QString::fromLatin1(operation), QString::fromLatin1(kind));
                InstallSheetLanguage(language);
                QVERIFY2(!title.isEmpty() && title != english, qPrintable(language + u' ' + english));
            }
        }
    }
    // After the loop the last language installed is still in place, so order of operations is
    // checked to have no title in that language, or in English when it is the only language.
    QCOMPARE(DefaultTitleWords(u"order", u"integer"), QString());
}

// Checks the English sentences for both fraction styles and the rounding rule, then German, where
// German's own notation gives the improper-fraction sentence; cleanup puts English back
// afterwards.
void TestSheetWords::notationRules() {
    QCOMPARE(FractionRule(FractionStyle::Mixed),
             QStringLiteral("Write fraction answers as mixed numbers in lowest terms."));
    QCOMPARE(FractionRule(FractionStyle::Improper),
             QStringLiteral("Write fraction answers as improper fractions in lowest terms."));
    QCOMPARE(RoundingRule(), QStringLiteral("Round decimal answers to the nearest thousandth."));
    QVERIFY(InstallSheetLanguage(QStringLiteral("de")));
    QCOMPARE(RoundingRule(), QStringLiteral("Runde Dezimalzahlen auf Tausendstel."));
    QCOMPARE(FractionRule(NotationForLanguage(u"de").fractions),
             QStringLiteral("Gib Br\u00fcche als unechte Br\u00fcche vollst\u00e4ndig gek\u00fcrzt an."));
}

QTEST_GUILESS_MAIN(TestSheetWords)
#include "test_sheet_words.moc"
