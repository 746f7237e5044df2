// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_maker/sheet_words.h"

#include <QCoreApplication>

#include <array>

namespace quorvel {

namespace {

QString Words(const char *text) { return QCoreApplication::translate("SheetWords", text); }

struct TitleWords {
    const char *operation, *kind, *title;
};

// Whole phrases rather than an operation's words beside a kind's: German and French put them in
// other orders and cases ("Addieren ganzer Zahlen", "Addition d'entiers relatifs").
const std::array<TitleWords, 19> kTitles{{
    {"add", "integer", QT_TRANSLATE_NOOP("SheetWords", "Adding integers")},
    {"subtract", "integer", QT_TRANSLATE_NOOP("SheetWords", "Subtracting integers")},
    {"mixed", "integer", QT_TRANSLATE_NOOP("SheetWords", "Adding and subtracting integers")},
    {"multiply", "integer", QT_TRANSLATE_NOOP("SheetWords", "Multiplying integers")},
    {"divide", "integer", QT_TRANSLATE_NOOP("SheetWords", "Dividing integers")},
    {"any", "integer", QT_TRANSLATE_NOOP("SheetWords", "The four operations with integers")},
    {"add", "decimal", QT_TRANSLATE_NOOP("SheetWords", "Adding decimals")},
    {"subtract", "decimal", QT_TRANSLATE_NOOP("SheetWords", "Subtracting decimals")},
    {"mixed", "decimal", QT_TRANSLATE_NOOP("SheetWords", "Adding and subtracting decimals")},
    {"multiply", "decimal", QT_TRANSLATE_NOOP("SheetWords", "Multiplying decimals")},
    {"divide", "decimal", QT_TRANSLATE_NOOP("SheetWords", "Dividing decimals")},
    {"any", "decimal", QT_TRANSLATE_NOOP("SheetWords", "The four operations with decimals")},
    {"add", "fraction", QT_TRANSLATE_NOOP("SheetWords", "Adding fractions")},
    {"subtract", "fraction", QT_TRANSLATE_NOOP("SheetWords", "Subtracting fractions")},
    {"mixed", "fraction", QT_TRANSLATE_NOOP("SheetWords", "Adding and subtracting fractions")},
    {"multiply", "fraction", QT_TRANSLATE_NOOP("SheetWords", "Multiplying fractions")},
    {"divide", "fraction", QT_TRANSLATE_NOOP("SheetWords", "Dividing fractions")},
    {"any", "fraction", QT_TRANSLATE_NOOP("SheetWords", "The four operations with fractions")},
    {"order", "order", QT_TRANSLATE_NOOP("SheetWords", "Order of operations")},
}};

struct KindName {
    const char *kind, *name;
};

// The kinds as a review sheet's title lists them.
const std::array<KindName, 4> kReviewKinds{{
    {"integer", QT_TRANSLATE_NOOP("SheetWords", "integers")},
    {"decimal", QT_TRANSLATE_NOOP("SheetWords", "decimals")},
    {"fraction", QT_TRANSLATE_NOOP("SheetWords", "fractions")},
    {"order", QT_TRANSLATE_NOOP("SheetWords", "order of operations")},
}};

struct OperationDirections {
    const char *operation, *line;
};

// Order of operations and mixed operations share one line, whatever the kind.
const std::array<OperationDirections, 5> kDirections{{
    {"add", QT_TRANSLATE_NOOP("SheetWords", "Find each sum.")},
    {"subtract", QT_TRANSLATE_NOOP("SheetWords", "Find each difference.")},
    {"mixed", QT_TRANSLATE_NOOP("SheetWords", "Add or subtract.")},
    {"multiply", QT_TRANSLATE_NOOP("SheetWords", "Find each product.")},
    {"divide", QT_TRANSLATE_NOOP("SheetWords", "Find each quotient.")},
}};

} // namespace

//: The header's line where a student writes their name.
QString NameField() { return QCoreApplication::translate("SheetWords", "Name"); }
//: The header's line where a student writes their class (form, school year group).
QString ClassField() { return QCoreApplication::translate("SheetWords", "Class"); }
//: The header's line where a student writes the date.
QString DateField() { return QCoreApplication::translate("SheetWords", "Date"); }
//: The header's box where the teacher writes how many answers were right.
QString ScoreField() { return QCoreApplication::translate("SheetWords", "Score"); }
//: The title of the pages that give the answers, for the teacher.
QString AnswerKeyTitle() { return QCoreApplication::translate("SheetWords", "Answer key"); }
//: The title of the key's pages that work each problem step by step down to its answer.
QString WorkedAnswerKeyTitle() { return QCoreApplication::translate("SheetWords", "Worked answer key"); }

//: Before a problem of the worked key whose steps go on in the next column or on the next page.
QString ContinuedLabel() { return QCoreApplication::translate("SheetWords", "(continued)"); }

QString PageOf(int page, int pages) {
    //: The page corner: %1 is the page, %2 the number of pages.
    return QCoreApplication::translate("SheetWords", "Page %1 of %2").arg(page).arg(pages);
}

QString PageOfAfterComma(int page, int pages) {
    //: The page corner after a version ("Version B, page 1 of 2"): %1 the page, %2 the pages.
    return QCoreApplication::translate("SheetWords", "page %1 of %2").arg(page).arg(pages);
}

QString VersionLabel(QChar letter) {
    //: One of several different sheets of one test handed to one class (A, B, ...), such as the
    //: groups of a German test (Gruppe A) or the French sujets; %1 is the letter.
    return QCoreApplication::translate("SheetWords", "Version %1").arg(letter);
}

QString VersionKeyTitle(QChar letter) {
    //: The answer key of one version (see "Version %1"); %1 is the letter.
    return QCoreApplication::translate("SheetWords", "Version %1 key").arg(letter);
}

QString SheetCodeLine(const QString &code) {
    //: At the foot of a student's page: %1 a short code that names the options and seed.
    return QCoreApplication::translate("SheetWords", "Sheet code %1").arg(code);
}

QString SheetCodeAndCommand(const QString &code, const QString &command) {
    //: At the foot of the key: %1 the sheet code, %2 the command line (never translated).
    return QCoreApplication::translate("SheetWords", "Sheet code %1. To make this sheet again, run: %2")
        .arg(code, command);
}

QString FractionRule(FractionStyle style) {
    if (style == FractionStyle::Improper) {
        //: The rule of the answers when the key gives improper fractions such as 7/3.
        return QCoreApplication::translate("SheetWords",
                                           "Write fraction answers as improper fractions in lowest terms.");
    }
    //: The rule of the answers when the key gives mixed numbers such as 2 1/3.
    return QCoreApplication::translate("SheetWords", "Write fraction answers as mixed numbers in lowest terms.");
}

QString RoundingRule() {
    //: The rule of the answers for quotients that do not end: three decimal places.
    return QCoreApplication::translate("SheetWords", "Round decimal answers to the nearest thousandth.");
}

QString DefaultTitleWords(QStringView operation, QStringView kind) {
    for (const auto &title : kTitles) {
        if (operation == QLatin1String(title.operation) && kind == QLatin1String(title.kind)) return Words(title.title);
    }
    return {};
}

QString ReviewTitle(const QStringList &kinds) {
    QStringList names;
    for (const QString &kind : kinds)
        for (const auto &named : kReviewKinds)
            if (kind == QLatin1String(named.kind)) names << Words(named.name);
    if (names.isEmpty()) return {};
    //: The title of a review sheet of one kind of problems in several sections: %1 the kind, such
    //: as "integers".
    if (names.size() == 1) return QCoreApplication::translate("SheetWords", "Review: %1").arg(names.front());
    const QString last = names.takeLast();
    //: The title of a review sheet: %1 the first kinds, joined by the separator ", " (translated
    //: below), %2 the last kind: "Review: integers, fractions and order of operations".
    return QCoreApplication::translate("SheetWords", "Review: %1 and %2")
        //: Between the kinds of a review sheet's title, before the last "and".
        .arg(names.join(QCoreApplication::translate("SheetWords", ", ")), last);
}

QString DefaultDirections(QStringView operation, QStringView kind) {
    if (kind != QLatin1String("order"))
        for (const auto &direction : kDirections)
            if (operation == QLatin1String(direction.operation)) return Words(direction.line);
    //: The direction line over order-of-operations problems, and over problems of the four
    //: operations mixed.
    return QCoreApplication::translate("SheetWords", "Find the value of each expression.");
}

} // namespace quorvel
