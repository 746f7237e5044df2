// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The command that makes a sheet again, written from the option table so that a shell reads back
// every value as it was given.

#include "worksheet_maker/sheet_option_table.h"

#include <QRegularExpression>

namespace quorvel {

namespace {

// `value` in single quotes, each quote in it closed, escaped and opened again.
QString Quoted(const QString &value) {
    QString quoted = value;
    quoted.replace(u'\'', QLatin1String("'\\''"));
    return u'\'' + quoted + u'\'';
}

// `--word value`, or `--word=value` when the value begins with a dash, which read on its own
// would be taken for an option.
QString Joined(const QString &word, const QString &value, const QString &written) {
    return QStringLiteral("--") + word + (value.startsWith(u'-') ? u'=' : u' ') + written;
}

} // namespace

QString CommandWords(const QString &word, const QString &value) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+,:=@%-]+$"));
    return Joined(word, value, plain.match(value).hasMatch() ? value : Quoted(value));
}

namespace {

// The options of the Section scope (or of any other) that the command writes for `options`, in the table's order; those
// written last go to `last`.
void WriteOptions(const SheetOptions &options, bool sectionScope, QStringList &words, QStringList &last) {
    for (const SheetOption &option : SheetOptionTable()) {
        if (!option.written || (option.scope == OptionScope::Section) != sectionScope) continue;
        const std::optional<QString> value = option.written(options);
        if (!value) continue;
        QStringList &into = option.writtenLast ? last : words;
        const QString word = QLatin1String(option.word);
        if (option.value == OptionValue::Switch)
            into << QStringLiteral("--") + word;
        else if (option.value == OptionValue::Text)
            // Texts are always quoted: what a teacher reads is what the shell takes.
            into << Joined(word, *value, Quoted(*value));
        else
            into << CommandWords(word, *value);
    }
}

} // namespace

QString CommandOf(const SheetOptions &options) {
    QStringList words{QStringLiteral("quorvel-worksheet")};
    QStringList last;
    if (SectionCount(options) == 1) {
        // The table's order, as sheets of one section have always been written: its problem
        // options come first.
        WriteOptions(options, true, words, last);
        WriteOptions(options, false, words, last);
        return (words + last).join(u' ');
    }
    // The sheet's options first, then each section after its --section.
    WriteOptions(options, false, words, last);
    for (int s = 0; s < SectionCount(options); ++s) {
        words << QStringLiteral("--section");
        WriteOptions(SectionOf(options, s), true, words, last);
    }
    return (words + last).join(u' ');
}

} // namespace quorvel
