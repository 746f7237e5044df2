// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What is wrong with a sheet's options, one (option, sentence) pair for each fault, in the order of
// the option table: the command line prints the sentences, the window puts each beside its control.

#include "worksheet_maker/sheet_option_table.h"

#include "worksheet/worksheet_files.h"
#include "worksheet_maker/font_coverage.h"
#include "worksheet_maker/option_words.h"
#include "worksheet_maker/sheet_layout.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace quorvel {

namespace {

// What a character that changes how text is read or laid out is called in a sentence; empty for
// any other character.
QString Control(char32_t c) {
    // The two Unicode separators each get their own name; every other character falls through to
    // the checks below.
    if (c == 0x2028 || c == 0x2029)
        return c == 0x2028 ? QCoreApplication::translate("SheetRefusal", "a line separator")
                           : QCoreApplication::translate("SheetRefusal", "a paragraph separator");
    // These are the well-known bidirectional controls: the embeddings and overrides U+202A to
    // U+202E, the isolates U+2066 to U+2069, the left-to-right and right-to-left marks, and the
    // Arabic letter mark.
    if ((c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) || c == 0x200e || c == 0x200f || c == 0x061c)
        return QCoreApplication::translate("SheetRefusal", "a mark that changes the direction of writing");
    // C0 controls below U+0020, including tab and carriage return, DEL, and the C1 range U+0080 to
    // U+009F. A newline also lands here, so callers that allow it must skip it first.
    if (c < 0x20 || (c >= 0x7f && c < 0xa0)) return QCoreApplication::translate("SheetRefusal", "a control character");
    // An empty name is how callers tell that the character is plain text.
    return {};
}

// Refuses the first character of `text` that is not plain text, naming it and its place (from 1,
// in characters). A line break keeps its own sentence, given for both texts together.
void RefuseControls(const char *option, const QString &text, OptionRefusals &wrong) {
    // The place counts code points of the UCS-4 form, not UTF-16 units, so a character outside the
    // Basic Multilingual Plane moves the count by one, as a reader would count it.
    qsizetype place = 0;
    for (const char32_t c : text.toUcs4()) {
        ++place;
        // Line breaks are skipped here because RefuseTexts already gives them their own sentence.
        if (c == u'\n') continue;
        if (const QString what = Control(c); !what.isEmpty()) {
            // The code point is shown as upper-case hex padded to four digits. For example, a tab
            // at the third character gives "U+0009 (a control character) at position 3", and
            // U+202E gives "U+202E".
            wrong.push_back(
                {QLatin1String(option),
                 QCoreApplication::translate("SheetRefusal",
                                             "--%1: the character U+%2 (%3) at position %4 is not text; leave it out.")
                     .arg(QLatin1String(option))
                     .arg(QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0'))
                     .arg(what)
                     .arg(place)});
            // Only the first such character is refused, so each text yields at most one sentence
            // from this check.
            return;
        }
    }
}

// The problems of a section as a refusal names them, in the teacher's language; the option words
// in it stay as typed.
QString ProblemsNamed(const SheetOptions &o) {
    // The operation word is put into the sentence as the teacher typed it, not translated.
    switch (o.kind) {
    case ProblemKind::OrderOfOperations:
        return QCoreApplication::translate("SheetRefusal", "order-of-operations problems");
    case ProblemKind::Decimals:
        return QCoreApplication::translate("SheetRefusal", "decimal problems with --operation %1").arg(o.operation);
    case ProblemKind::Fractions:
        return QCoreApplication::translate("SheetRefusal", "fraction problems with --operation %1").arg(o.operation);
    // Integers breaks out of the switch to the shared return below, so a value outside the enum
    // also gets the integer wording.
    case ProblemKind::Integers: break;
    }
    return QCoreApplication::translate("SheetRefusal", "integer problems with --operation %1").arg(o.operation);
}

// A kind of problems as the refusal of --largest names it ("not accepted for decimals").
QString KindsNamed(ProblemKind kind) {
    switch (kind) {
    //: As in "--largest: 30 is not accepted for order of operations".
    case ProblemKind::OrderOfOperations: return QCoreApplication::translate("SheetRefusal", "order of operations");
    //: As in "--largest: 30 is not accepted for decimals".
    case ProblemKind::Decimals: return QCoreApplication::translate("SheetRefusal", "decimals");
    //: As in "--largest: 30 is not accepted for fractions".
    case ProblemKind::Fractions: return QCoreApplication::translate("SheetRefusal", "fractions");
    // As in ProblemsNamed, Integers and any other value both reach the final return.
    case ProblemKind::Integers: break;
    }
    //: As in "--largest: 300 is not accepted for integers".
    return QCoreApplication::translate("SheetRefusal", "integers");
}

void RefuseLessonOptions(const SheetOptions &o, OptionRefusals &wrong) {
    // The sentence depends on the draws: with --draws drill only integer division qualifies, while
    // the lesson draws also allow decimals and order of operations.
    if (o.wholeAnswers && !WholeAnswersFit(o))
        wrong.push_back(
            {QStringLiteral("whole-answers"),
             o.drillDraws
                 ? QCoreApplication::translate("SheetRefusal",
                                               "--whole-answers: with --draws drill, goes with integer division only "
                                               "(--kind integer --operation divide).")
                 : QCoreApplication::translate("SheetRefusal",
                                               "--whole-answers: goes with dividing integers or decimals (--operation "
                                               "divide or any) and with order of operations, whose answers could be "
                                               "fractions.")});
    // The drill's own draws ignore the lesson's range options, so each one that is set is refused.
    // Signs counts as set when it differs from a default-constructed SheetOptions.
    if (o.drillDraws) {
        for (const auto &[set, option] :
             {std::pair{o.level.has_value(), "level"}, std::pair{o.smallest.has_value(), "smallest"},
              std::pair{o.noZero, "no-zero"}, std::pair{o.signs != SheetOptions().signs, "signs"}})
            if (set)
                wrong.push_back({QLatin1String(option),
                                 QCoreApplication::translate(
                                     "SheetRefusal", "--%1: goes with the lesson draws only; --draws drill makes the "
                                                     "drill's problems as they were.")
                                     .arg(QLatin1String(option))});
        // Without lesson draws there is no lesson request to check, so the checks below are
        // skipped.
        return;
    }
    // The lesson request resolves options that were left out, so the comparison below uses the
    // largest number the lesson would actually use.
    const LessonRequest lesson = LessonRequestOfOptions(o);
    // For example, --smallest 50 with a resolved largest of 30 is refused here, naming 30.
    if (o.smallest && *o.smallest > lesson.largest) {
        wrong.push_back(
            {QStringLiteral("smallest"),
             QCoreApplication::translate("SheetRefusal",
                                         "--smallest: %1 is more than the largest number, %2; give a smaller one, or "
                                         "a larger --largest.")
                 .arg(*o.smallest)
                 .arg(lesson.largest)});
        // A trial draw would fail for this same reason, so it is skipped to avoid a second
        // sentence about one fault.
        return;
    }
    // What no draw can make (no number left in the range, no problem within the bound) is found by
    // drawing one.
    try {
        // Seed 0 keeps the check repeatable. One draw is enough, because only a LessonDrawError
        // counts: it means the options leave nothing to draw with any seed.
        SeededRandomSource random(0);
        MakeLessonProblem(lesson, random);
    } catch (const LessonDrawError &error) {
        // For order of operations with a smallest of 0, the failure is blamed on --numbers; in
        // every other case it is blamed on --smallest.
        const bool bound = o.kind == ProblemKind::OrderOfOperations && lesson.smallest == 0;
        const QString option = bound ? QStringLiteral("numbers") : QStringLiteral("smallest");
        wrong.push_back(
            {option, QCoreApplication::translate("SheetRefusal", "--%1: no problem can be drawn with these options: %2")
                         .arg(option, QString::fromStdString(error.what()))});
    }
}

void RefuseRanges(const SheetOptions &o, OptionRefusals &wrong) {
    // The allowed count of numbers depends on both the kind and the operation.
    const NumberRange range = NumbersAllowed(o.kind, o.operation);
    // The count is checked only when --numbers was given; otherwise the kind's usual count
    // applies.
    if (o.numbers && (*o.numbers < range.fewest || *o.numbers > range.most)) {
        //: %1 names the problems: "integer problems with --operation divide" or "order-of-operations
        //: problems"; %2 is a count of numbers. The sentence goes on with what may be given.
        const QString start = *o.numbers == 1
                                  ? QCoreApplication::translate("SheetRefusal", "--numbers: %1 cannot have %2 number; ")
                                  : QCoreApplication::translate("SheetRefusal",
                                                                "--numbers: %1 cannot have %2 numbers; ");
        // When fewest equals most, for example 2 and 2 with 3 given, the sentence ends "they
        // always have 2, so give 2 or leave --numbers out."; otherwise it gives the range.
        wrong.push_back({QStringLiteral("numbers"),
                         start.arg(ProblemsNamed(o)).arg(*o.numbers) +
                             (range.fewest == range.most
                                  ? QCoreApplication::translate(
                                        "SheetRefusal", "they always have %1, so give %1 or leave --numbers out.")
                                        .arg(range.fewest)
                                  : QCoreApplication::translate("SheetRefusal", "give a whole number from %1 to %2.")
                                        .arg(range.fewest)
                                        .arg(range.most))});
    }
    // This limit applies to each section. RefuseSheetOptions also limits the total across sections
    // to 1000.
    if (o.problems < 1 || o.problems > 1000)
        wrong.push_back({QStringLiteral("problems"),
                         QCoreApplication::translate(
                             "SheetRefusal", "--problems: %1 is not accepted; give a whole number from 1 to 1000.")
                             .arg(o.problems)});
    // The drill's largest number for the kind is both the upper bound and the default.
    const int drillLargest = DrillLargest(o.kind);
    // A lesson's fractions may have no whole part at all.
    const int fewestLargest = !o.drillDraws && o.kind == ProblemKind::Fractions ? 0 : 1;
    // The lower bound is 0 only for lesson fractions and 1 in every other case, so --largest 0
    // with --draws drill is refused.
    if (o.largest && (*o.largest < fewestLargest || *o.largest > drillLargest))
        wrong.push_back(
            {QStringLiteral("largest"),
             QCoreApplication::translate("SheetRefusal",
                                         "--largest: %1 is not accepted for %2; give a whole number from %3 to %4 (the "
                                         "drill's own largest, the default).")
                 .arg(*o.largest)
                 .arg(KindsNamed(o.kind))
                 .arg(fewestLargest)
                 .arg(drillLargest)});
    // The lesson checks run after the range checks, so their sentences come after those of
    // --numbers, --problems and --largest.
    RefuseLessonOptions(o, wrong);
    // Each version is lettered, so 26 is the limit.
    if (o.versions < 1 || o.versions > 26)
        wrong.push_back(
            {QStringLiteral("versions"),
             QCoreApplication::translate("SheetRefusal",
                                         "--versions: %1 is not accepted; give a whole number from 1 to 26 (A to Z).")
                 .arg(o.versions)});
    if (o.columns < 1 || o.columns > 4)
        wrong.push_back({QStringLiteral("columns"),
                         QCoreApplication::translate("SheetRefusal",
                                                     "--columns: %1 is not accepted; give a whole number from 1 to 4.")
                             .arg(o.columns)});
}

// A text sheet is written in the drill's file format, so the PDF-only options are refused for it.
void RefuseFiles(const SheetOptions &o, OptionRefusals &wrong) {
    const bool text = o.format == SheetFormat::Text;
    // Sentences are marked with QT_TRANSLATE_NOOP at the call sites so they can be extracted, and
    // they are translated here when pushed.
    const auto refuse = [&wrong](const char *option, const char *sentence) {
        wrong.push_back({QLatin1String(option), QCoreApplication::translate("SheetRefusal", sentence)});
    };
    // Options are taken as set when they differ from a fresh SheetOptions, so giving one at its
    // default value is not refused.
    if (text) {
        const SheetOptions usual;
        for (const auto &[set, option] :
             {std::pair{o.versions != usual.versions, "versions"}, std::pair{!o.keyFile.isEmpty(), "key"},
              std::pair{o.noKey, "no-key"}, std::pair{!o.title.isEmpty(), "title"},
              std::pair{!o.instructions.isEmpty(), "instructions"}, std::pair{o.columns != usual.columns, "columns"},
              std::pair{o.space != usual.space, "space"}, std::pair{o.printSize != usual.printSize, "print-size"},
              std::pair{o.keyStyle != usual.keyStyle, "key-style"}, std::pair{!o.directions.isEmpty(), "directions"}})
            if (set)
                wrong.push_back(
                    {QLatin1String(option),
                     QCoreApplication::translate(
                         "SheetRefusal", "--%1: goes with a PDF only; the text files are the drill's own format.")
                         .arg(QLatin1String(option))});
    } else {
        // A PDF is always replaced, so --force has nothing to do for it.
        if (o.force)
            refuse("force", QT_TRANSLATE_NOOP("SheetRefusal",
                                              "--force: goes with --format text only; a PDF is always replaced."));
        if (o.noKey && !o.keyFile.isEmpty())
            refuse("no-key",
                   QT_TRANSLATE_NOOP("SheetRefusal", "--no-key: cannot go with --key; leave out one of them."));
    }
    // This check applies to both formats; the answers file is needed only for text.
    if (o.output.isEmpty()) refuse("output", QT_TRANSLATE_NOOP("SheetRefusal", "--output: give a file name."));
    if (text && o.answers.isEmpty())
        refuse("answers", QT_TRANSLATE_NOOP("SheetRefusal", "--answers: give a file name."));
    // Empty names never match, so a missing name gets only the "give a file name" sentence. Paths
    // are compared in absolute form, so "a.pdf" and "./a.pdf" count as the same file.
    const auto same = [](const QString &a, const QString &b) {
        return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
    };
    if (text && same(o.output, o.answers))
        refuse("answers",
               QT_TRANSLATE_NOOP("SheetRefusal", "--answers: give a file other than the questions file (--output)."));
    if (!text && same(o.output, o.keyFile))
        refuse("key", QT_TRANSLATE_NOOP("SheetRefusal", "--key: give a file other than the sheet (--output)."));
}

// Letters no installed font has would print as empty boxes.
void RefuseUndrawable(const char *option, const QString &text, OptionRefusals &wrong) {
    // An empty result means every letter of the text can be drawn by some installed font.
    const QString missing = LettersNoFontDraws(text);
    if (missing.isEmpty()) return;
    // The package name is put into the apt command of the sentence.
    const QString package = FontPackageFor(missing);
    wrong.push_back(
        {QLatin1String(option),
         QCoreApplication::translate("SheetRefusal",
                                     "--%1: no installed font has the letters \"%2\", which would print as empty "
                                     "boxes; install the fonts that have them (on Debian and Ubuntu: sudo apt install "
                                     "%3), or leave them out.")
             .arg(QLatin1String(option), missing, package)});
}

void RefuseTexts(const SheetOptions &o, OptionRefusals &wrong) {
    // When no title is given, the default title is measured, so it too must fit in two lines.
    const QString title = o.title.isEmpty() ? DefaultTitle(o) : o.title;
    // The line count depends on the paper and print size, so the same title can fit on one paper
    // and not on another.
    if (TitleLines(title, o.paper, o.printSize) > 2)
        wrong.push_back(
            {QStringLiteral("title"),
             QCoreApplication::translate("SheetRefusal",
                                         "--title: the title takes more than two lines on the page; give a shorter one "
                                         "(about 80 letters at most).")});
    if (!o.instructions.isEmpty() && InstructionLines(o.instructions, o.paper, o.printSize) > 2)
        wrong.push_back(
            {QStringLiteral("instructions"),
             QCoreApplication::translate("SheetRefusal",
                                         "--instructions: the instructions take more than two lines on the page; give "
                                         "shorter ones (about 180 letters at most).")});
    // One sentence covers both texts. It is filed under instructions only when the instructions
    // alone have a break, and under title otherwise.
    if (title.contains(u'\n') || o.instructions.contains(u'\n'))
        wrong.push_back({o.instructions.contains(u'\n') && !title.contains(u'\n') ? QStringLiteral("instructions")
                                                                                  : QStringLiteral("title"),
                         QCoreApplication::translate(
                             "SheetRefusal", "--title, --instructions: give them without line breaks; they wrap by "
                                             "themselves.")});
    // The control and font checks read the typed title, not the default one.
    RefuseControls("title", o.title, wrong);
    RefuseControls("instructions", o.instructions, wrong);
    RefuseUndrawable("title", o.title, wrong);
    RefuseUndrawable("instructions", o.instructions, wrong);
    // A line break in the directions is refused on its own, and the width check is skipped in that
    // case.
    if (o.directions.contains(u'\n'))
        wrong.push_back(
            {QStringLiteral("directions"),
             QCoreApplication::translate("SheetRefusal", "--directions: give them without line breaks, as one line.")});
    else if (!o.directions.isEmpty() && DirectionLines(o.directions, o.paper, o.printSize) > 1)
        wrong.push_back({QStringLiteral("directions"),
                         QCoreApplication::translate(
                             "SheetRefusal", "--directions: the direction line is longer than the page is wide; give a "
                                             "shorter one.")});
    RefuseControls("directions", o.directions, wrong);
    RefuseUndrawable("directions", o.directions, wrong);
}

OptionRefusals RefuseSection(const SheetOptions &o) {
    OptionRefusals wrong;
    const bool order = o.kind == ProblemKind::OrderOfOperations;
    // The check runs in both directions: order of operations needs --operation order, and
    // --operation order needs that kind.
    if (order != (o.operation == QLatin1String("order")))
        wrong.push_back(
            {QStringLiteral("kind"),
             QCoreApplication::translate("SheetRefusal",
                                         "--kind: order-of-operations problems go with --operation order only, and the "
                                         "integer, decimal and fraction problems with add, subtract, mixed, multiply, "
                                         "divide or any.")});
    RefuseRanges(o, wrong);
    RefuseFiles(o, wrong);
    // For text output, RefuseFiles already refuses these options, so measuring them would add
    // nothing.
    if (o.format != SheetFormat::Text) RefuseTexts(o, wrong);
    return wrong;
}

} // namespace

QString InSection(const OptionRefusal &refusal, int section) {
    // "--numbers:", or "--numbers :" where the language puts a space before a colon, as French does.
    const QRegularExpression start(QStringLiteral("^--%1\\s*:").arg(QRegularExpression::escape(refusal.option)),
                                   QRegularExpression::UseUnicodePropertiesOption);
    // For example, "--numbers: ..." in section 2 becomes "--numbers in section 2: ..." followed by
    // the rest of the sentence. The option name is escaped so that regex characters in it match
    // literally.
    if (const QRegularExpressionMatch named = start.match(refusal.sentence); named.hasMatch())
        return QCoreApplication::translate("SheetRefusal", "--%1 in section %2:").arg(refusal.option).arg(section) +
               refusal.sentence.mid(named.capturedLength());
    // A sentence that does not start with its own option gets a section prefix instead.
    return QCoreApplication::translate("SheetRefusal", "Section %1: %2").arg(section).arg(refusal.sentence);
}

OptionRefusals RefuseSheetOptions(const SheetOptions &o) {
    const int count = SectionCount(o);
    // A single section keeps its sentences unchanged. --mix deals the problems of several
    // sections, so with one section it is refused.
    if (count == 1) {
        OptionRefusals wrong = RefuseSection(o);
        if (o.mix)
            wrong.push_back(
                {QStringLiteral("mix"),
                 QCoreApplication::translate("SheetRefusal", "--mix: deals the problems of several sections in "
                                                             "turn; start each section with --section.")});
        return wrong;
    }
    OptionRefusals wrong;
    int problems = 0;
    for (int s = 0; s < count; ++s) {
        SheetOptions section = SectionOf(o, s);
        // The page's checks see the sheet's own title.
        if (section.title.isEmpty()) section.title = DefaultTitle(o);
        // Problem counts are summed here for the 1000 total checked below.
        problems += section.problems;
        for (OptionRefusal &refusal : RefuseSection(section)) {
            const SheetOption *option = FindSheetOption(refusal.option);
            // An option that is not in the table or not section-scoped belongs to the whole sheet.
            // It would give the same sentence in every section, so only the first section's copy
            // is kept.
            if (!option || option->scope != OptionScope::Section) {
                if (s == 0) wrong.push_back(std::move(refusal)); // the sheet's, the same in every section
                continue;
            }
            // Sections are numbered from 1 in the sentences.
            refusal.sentence = InSection(refusal, s + 1);
            wrong.push_back(std::move(refusal));
        }
    }
    // Each section is checked with the text format as well, but a text sheet is one run of
    // problems, so several sections are refused here once.
    if (o.format == SheetFormat::Text)
        wrong.push_back(
            {QStringLiteral("section"),
             QCoreApplication::translate("SheetRefusal",
                                         "--section: goes with a PDF only; the text files are the drill's own format, "
                                         "one run of problems.")});
    // Each section may have up to 1000 problems, but the sheet as a whole is capped at 1000 too.
    if (problems > 1000)
        wrong.push_back({QStringLiteral("problems"),
                         QCoreApplication::translate(
                             "SheetRefusal", "--problems: the sections have %1 problems together; give at most 1000 in "
                                             "all.")
                             .arg(problems)});
    return wrong;
}

QStringList SentencesOf(const OptionRefusals &refusals) {
    QStringList sentences;
    // The option names are dropped and the sentences keep the order of the refusals.
    for (const OptionRefusal &refusal : refusals) sentences << refusal.sentence;
    return sentences;
}

// This is the command line's form of the check: only the sentences, with an empty list meaning the
// options are accepted.
QStringList ValidateSheetOptions(const SheetOptions &options) { return SentencesOf(RefuseSheetOptions(options)); }

} // namespace quorvel
