// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_window/window_settings.h"

#include "engine/problem_data.h"
#include "worksheet_maker/option_words.h"
#include "worksheet_maker/sheet_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <array>
#include <limits>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorvel {

namespace {

const QString kOrganisation = QStringLiteral("Quorvel");
const QString kApplication = QStringLiteral("Worksheets");
const QString kSection = QStringLiteral("Sheet");
// Ceiling in bytes for the settings file; both readers ask for one byte more than this, so a file
// that grew past it after the size check is still caught.
constexpr qint64 kLargest = 64 * 1024;
// A title or instructions longer than this is not a sheet's; the rest of the file still counts.
constexpr int kLongestText = 1000;

// Stored words for each key placement: Named turns a stored word back into a placement when
// reading, and WordOf turns a placement into its word when writing.
constexpr std::array<std::pair<const char *, KeyPlacement>, 3> kKeys = {{
    {"with-sheet", KeyPlacement::WithSheet},
    {"separate", KeyPlacement::Separate},
    {"none", KeyPlacement::None},
}};

// Returns the value paired with the first word equal to the stored text; a key that is absent, or
// text not in the table, gives `fallback`, so a bad entry costs only this one value.
template <typename T, std::size_t N>
T Named(const QSettings &store, const char *key, const std::array<std::pair<const char *, T>, N> &names, T fallback) {
    const QString value = store.value(QLatin1String(key)).toString();
    for (const auto &[name, named] : names)
        if (value == QLatin1String(name)) return named;
    return fallback;
}

// A whole number from `low` to `high`, written in digits.
std::optional<int> Whole(const QSettings &store, const char *key, int low, int high) {
    bool ok = false;
    // Base 10 is fixed, so text such as "0x10" fails to parse; parsed numbers outside the bounds
    // also give nothing, e.g. Columns=5 against high 4.
    const int value = store.value(QLatin1String(key)).toString().toInt(&ok, 10);
    if (!ok || value < low || value > high) return std::nullopt;
    return value;
}

// The file's bytes, or nothing when it is missing, not a regular file, too large or unreadable.
// Opened without waiting (a FIFO put in its place never blocks) and without locking.
std::optional<QByteArray> ReadSmallFile(const QString &path) {
#ifdef Q_OS_UNIX
    // The flags keep open from waiting on a FIFO and from taking a terminal as controlling
    // terminal, and keep the descriptor out of child processes.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    QByteArray bytes;
    // Type and size are checked on the opened descriptor, not the path, so they describe the very
    // file that is then read.
    bool usable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kLargest;
    if (usable) {
        // One byte of spare room: if the loop fills it, `have` ends above kLargest and the file is
        // refused.
        bytes.resize(kLargest + 1);
        qsizetype have = 0;
        while (have < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + have, static_cast<size_t>(bytes.size() - have));
            // A read interrupted by a signal is retried; any other error refuses the file, and 0
            // marks the end.
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) usable = false;
            if (got <= 0) break;
            have += got;
        }
        bytes.truncate(have);
        usable = usable && have <= kLargest; // it grew while being read
    }
    ::close(fd);
    if (!usable) return std::nullopt;
    return bytes;
#else
    // Off Unix, the size is checked on the path first, and the read still asks for kLargest + 1
    // bytes to catch a file that grew.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kLargest) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.read(kLargest + 1);
    if (bytes.size() > kLargest) return std::nullopt;
    return bytes;
#endif
}

} // namespace

QString WindowSettingsFile() {
    // QSettings tells where its files lie only through an instance, which reads its file as it is
    // made; this one's names lead into a folder that does not exist, so it reads nothing.
    const QString hidden = QStringLiteral("\x01no-such-folder");
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope, kOrganisation + QLatin1Char('/') + hidden,
                          kApplication);
    // The probe's name reads like <config>/Quorvel/<hidden>/Worksheets.ini; replacing "/<hidden>/"
    // with "/" gives <config>/Quorvel/Worksheets.ini, the file the organisation and application
    // name.
    QString file = probe.fileName();
    return file.replace(QLatin1Char('/') + hidden + QLatin1Char('/'), QStringLiteral("/"));
}

WindowSettings ReadWindowSettings(const WindowSettings &defaults) {
    // Each early return below hands back the defaults unchanged, so a broken file never stops the
    // window.
    WindowSettings settings = defaults;
    const std::optional<QByteArray> bytes = ReadSmallFile(WindowSettingsFile());
    if (!bytes) return settings;
    // QSettings reads only files: a private copy of what was read, so the real file is opened once.
    QTemporaryDir folder;
    if (!folder.isValid()) return settings;
    const QString copy = folder.filePath(QStringLiteral("settings.ini"));
    {
        QFile file(copy);
        // A failed open, a short write or a failed flush would leave QSettings a partial copy, so
        // the defaults are used instead.
        if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.flush()) return settings;
    }
    QSettings s(copy, QSettings::IniFormat);
    // A copy that is not valid INI is rejected as a whole.
    if (s.status() != QSettings::NoError) return settings;
    s.beginGroup(kSection);

    SheetOptions &o = settings.options;
    // The order matters: the kind limits the operations, and the kind and operation give the range
    // for Numbers. An operation the kind does not allow becomes its first allowed one.
    o.kind = Named(s, "Kind", kKindWords, o.kind);
    const QString operation = s.value(QStringLiteral("Operation")).toString();
    const QStringList allowed = OperationsAllowed(o.kind);
    o.operation = allowed.contains(operation) ? operation : allowed.constFirst();
    const NumberRange range = NumbersAllowed(o.kind, o.operation);
    o.numbers = Whole(s, "Numbers", range.fewest, range.most);
    // The fewest count and the drill's largest are kept as unset rather than as numbers; writing
    // stores an unset value as empty text, which Whole reads back as unset.
    if (o.numbers == range.fewest) o.numbers.reset();
    // Problems outside 1 to 1000 keep the default count.
    if (const auto problems = Whole(s, "Problems", 1, 1000)) o.problems = *problems;
    o.largest = Whole(s, "Largest", 1, DrillLargest(o.kind));
    if (o.largest == DrillLargest(o.kind)) o.largest.reset();
    o.drillDraws = Named(s, "Draws", kDrawsWords, o.drillDraws);
    // A window of 1.1.0 kept whole answers under their old name.
    const QString wholeKey = s.contains(QStringLiteral("WholeAnswers")) ? QStringLiteral("WholeAnswers")
                                                                        : QStringLiteral("WholeQuotients");
    // Whole answers are kept only if they fit the options read so far, so this line must follow
    // kind, operation, numbers, largest and draws.
    o.wholeAnswers = s.value(wholeKey).toString() == QLatin1String("true") && WholeAnswersFit(o);
    // Level, smallest, zero and signs are read only when drillDraws tests false; otherwise the
    // defaults stay.
    if (!o.drillDraws) {
        if (const QString level = s.value(QStringLiteral("Level")).toString(); !level.isEmpty())
            for (const auto &[word, named] : kLevelWords)
                if (level == QLatin1String(word)) o.level = named;
        // Smallest may not exceed the largest just read, or the drill's largest when none was
        // stored.
        o.smallest = Whole(s, "Smallest", 0, o.largest.value_or(DrillLargest(o.kind)));
        o.noZero = s.value(QStringLiteral("NoZero")).toString() == QLatin1String("true");
        o.signs = Named(s, "Signs", kSignsWords, o.signs);
    }
    if (const auto versions = Whole(s, "Versions", 1, 26)) o.versions = *versions;
    // A text over the limit keeps the default instead of being cut; a kept text has its runs of
    // spaces and line breaks folded into single spaces.
    if (const QString title = s.value(QStringLiteral("Title")).toString(); title.size() <= kLongestText)
        o.title = title.simplified();
    if (const QString text = s.value(QStringLiteral("Instructions")).toString(); text.size() <= kLongestText)
        o.instructions = text.simplified();
    if (const auto columns = Whole(s, "Columns", 1, 4)) o.columns = *columns;
    o.space = Named(s, "Space", kSpaceWords, o.space);
    o.paper = Named(s, "Paper", kPaperWords, o.paper);
    o.printSize = Named(s, "PrintSize", kPrintSizeWords, o.printSize);
    o.keyStyle = Named(s, "KeyStyle", kKeyStyleWords, o.keyStyle);
    bool seedRead = false;
    const QString seedText = s.value(QStringLiteral("Seed")).toString();
    const qulonglong seed = seedText.toULongLong(&seedRead, 10);
    // Only plain decimal digits set the seed: text with a leading "+" or that fails to parse keeps
    // the default seed.
    if (seedRead && !seedText.startsWith(u'+')) o.seed = seed;
    settings.key = Named(s, "Key", kKeys, settings.key);
    // Zoom is 0 for the whole page or 25 to 400 percent; e.g. 10 parses but keeps the default.
    if (const auto zoom = Whole(s, "Zoom", 0, 400); zoom && (*zoom == 0 || *zoom >= 25)) settings.zoom = *zoom;
    const auto folderOf = [&s](const char *key, QString &into) {
        // A folder is kept only while it still exists as a directory and its path is at most 4096
        // characters.
        if (const QString text = s.value(QLatin1String(key)).toString(); text.size() <= 4096 && QFileInfo(text).isDir())
            into = text;
    };
    folderOf("PdfFolder", settings.pdfFolder);
    folderOf("TextFolder", settings.textFolder);
    folderOf("PrintFolder", settings.printFolder);
    // Only a language SheetLanguages lists replaces the default.
    if (const QString language = s.value(QStringLiteral("Language")).toString(); SheetLanguages().contains(language))
        settings.language = language;
    // A title that no longer fits the page is left out rather than refused on every start.
    SheetOptions check = o;
    // The check runs on a copy given an output name; only refusals of the title or instructions
    // change what is returned, and other refusals are ignored here.
    check.output = QStringLiteral("worksheet.pdf");
    for (const OptionRefusal &refusal : RefuseSheetOptions(check)) {
        if (refusal.option == QLatin1String("title")) o.title.clear();
        if (refusal.option == QLatin1String("instructions")) o.instructions.clear();
    }
    return settings;
}

// The INI text is first built in a temporary folder, then read back and handed to WriteFilesWhole
// for the real path.
QString WriteWindowSettings(const WindowSettings &settings) {
    QTemporaryDir folder;
    if (!folder.isValid())
        return QCoreApplication::translate("SheetOutput", "No temporary folder could be made for the settings.");
    const QString draft = folder.filePath(QStringLiteral("settings.ini"));
    {
        // The inner scope destroys `store` before the draft is read back, so all its values are on
        // disk by then.
        QSettings store(draft, QSettings::IniFormat);
        store.beginGroup(kSection);
        const SheetOptions &o = settings.options;
        store.setValue(QStringLiteral("Kind"), WordOf(o.kind, kKindWords));
        store.setValue(QStringLiteral("Operation"), o.operation);
        // An unset value is written as empty text, which reading turns back into unset.
        store.setValue(QStringLiteral("Numbers"), o.numbers ? QString::number(*o.numbers) : QString());
        store.setValue(QStringLiteral("Problems"), QString::number(o.problems));
        store.setValue(QStringLiteral("Largest"), o.largest ? QString::number(*o.largest) : QString());
        // Only the new key is written; reading falls back to WholeQuotients only when WholeAnswers
        // is absent.
        store.setValue(QStringLiteral("WholeAnswers"),
                       o.wholeAnswers ? QStringLiteral("true") : QStringLiteral("false"));
        store.setValue(QStringLiteral("Draws"), WordOf(o.drillDraws, kDrawsWords));
        store.setValue(QStringLiteral("Level"), o.level ? WordOf(*o.level, kLevelWords) : QString());
        store.setValue(QStringLiteral("Smallest"), o.smallest ? QString::number(*o.smallest) : QString());
        store.setValue(QStringLiteral("NoZero"), o.noZero ? QStringLiteral("true") : QStringLiteral("false"));
        store.setValue(QStringLiteral("Signs"), WordOf(o.signs, kSignsWords));
        store.setValue(QStringLiteral("Versions"), QString::number(o.versions));
        store.setValue(QStringLiteral("Title"), o.title);
        store.setValue(QStringLiteral("Instructions"), o.instructions);
        store.setValue(QStringLiteral("Columns"), QString::number(o.columns));
        store.setValue(QStringLiteral("Space"), WordOf(o.space, kSpaceWords));
        store.setValue(QStringLiteral("Paper"), WordOf(o.paper, kPaperWords));
        store.setValue(QStringLiteral("PrintSize"), WordOf(o.printSize, kPrintSizeWords));
        store.setValue(QStringLiteral("KeyStyle"), WordOf(o.keyStyle, kKeyStyleWords));
        // Written in base 10 without a sign, the form the reader accepts for the seed.
        store.setValue(QStringLiteral("Seed"), QString::number(o.seed));
        store.setValue(QStringLiteral("Key"), WordOf(settings.key, kKeys));
        store.setValue(QStringLiteral("Zoom"), QString::number(settings.zoom));
        store.setValue(QStringLiteral("PdfFolder"), settings.pdfFolder);
        store.setValue(QStringLiteral("TextFolder"), settings.textFolder);
        store.setValue(QStringLiteral("PrintFolder"), settings.printFolder);
        store.setValue(QStringLiteral("Language"), settings.language);
        store.endGroup();
        store.sync();
        if (store.status() != QSettings::NoError)
            return QCoreApplication::translate("SheetOutput", "The settings could not be written.");
    }
    QFile file(draft);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("SheetOutput", "The settings could not be written.");
    const QByteArray bytes = file.readAll();
    const QString target = WindowSettingsFile();
    // The settings folder is made first if missing, so the write does not fail on a first run.
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return QCoreApplication::translate("SheetOutput", "The settings' folder \"%1\" could not be made.")
            .arg(QFileInfo(target).absolutePath());
    // WriteFilesWhole's own result becomes this function's result.
    return WriteFilesWhole({{target, bytes}});
}

} // namespace quorvel
