// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The words printed on a sheet and its key, in the language installed (sheet_language.h): the
// header's fields, the page corner, the versions, the key's title, the sheet code, the rules of
// the answers and the default titles. Each is a whole phrase, so that a translation may order its
// words as its language does.

#include "worksheet_maker/sheet_notation.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace quorvel {

QString NameField();
QString ClassField();
QString DateField();
QString ScoreField();
QString AnswerKeyTitle();
// The title of the key that works each problem step by step.
QString WorkedAnswerKeyTitle();
// "(continued)", before a worked problem that goes on in another column or page.
QString ContinuedLabel();
// "Page 2 of 5" at the start of a line, "page 2 of 5" after "Version B, ".
QString PageOf(int page, int pages);
QString PageOfAfterComma(int page, int pages);
// "Version B" and its key's "Version B key".
QString VersionLabel(QChar letter);
QString VersionKeyTitle(QChar letter);
QString SheetCodeLine(const QString &code);
QString SheetCodeAndCommand(const QString &code, const QString &command);
// The rules of the answers, as the notation asks for fractions.
QString FractionRule(FractionStyle style);
QString RoundingRule();
// The title a sheet gets when the teacher gives none: "Adding integers", "Order of operations".
// `operation` and `kind` are the option words (add ... any, order; integer decimal fraction order);
// an unknown pair gives an empty string.
QString DefaultTitleWords(QStringView operation, QStringView kind);
// The default title of a sheet of sections of several kinds: "Review: integers, fractions and order
// of operations"; `kinds` are the option words (integer decimal fraction order), in their order.
QString ReviewTitle(const QStringList &kinds);
// The default direction line over a section's problems: "Find each sum."; `operation` and `kind`
// are the option words, as for DefaultTitleWords.
QString DefaultDirections(QStringView operation, QStringView kind);

} // namespace quorvel
