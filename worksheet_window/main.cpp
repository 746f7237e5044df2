// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvel-worksheet: a whole worksheet and its answer key from the drill's own problems, made
// from the command line, or with --window in the teachers' window.

#include "ui/build_info.h"
#include "ui/standard_descriptors.h"
#include "worksheet_maker/sheet_maker.h"
#include "worksheet_window/worksheet_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QTextStream>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <new>

namespace {

const char *const kOutOfMemory = "quorvel-worksheet: There was not enough memory to make the sheet; ask for fewer "
                                 "problems or versions. Nothing was written.\n";

// An allocation that fails inside Qt's PDF writer ends the program through std::terminate: a
// function of Qt's that may not throw stands between it and our catch. It still ends in the
// sentence and exit status 1, never an abort; sheets are made in memory before any file is
// touched, so nothing is half written.
[[noreturn]] void EndOnUncaughtException() {
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::bad_alloc &) {
            std::fputs(kOutOfMemory, stderr);
            std::_Exit(1);
        } catch (...) {
        }
    }
    std::abort();
}

// Whether the program was started with its standard output closed (prog >&-).
bool outputClosed = false;

// Puts `text` on the standard output and flushes it there: the help, the version or the seed is
// the program's result, so a write that fails (a full disk, a closed pipe) is said on standard
// error and the exit status is 1, never 0 after a cut-off text.
bool PrintResult(const QString &text) {
    const QByteArray bytes = text.toLocal8Bit();
    const auto size = static_cast<std::size_t>(bytes.size());
    if (outputClosed) errno = EBADF;
    if (!outputClosed && std::fwrite(bytes.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0)
        return true;
    const int error = errno;
    //: %1 is the system's reason ("No space left on device").
    const QString sentence = QCoreApplication::translate("SheetMaker", "could not write to the standard output: %1")
                                 .arg(QString::fromLocal8Bit(std::strerror(error)));
    std::fputs(qPrintable(QStringLiteral("quorvel-worksheet: %1\n").arg(sentence)), stderr);
    return false;
}

// Sets up how Qt starts: on the offscreen platform for a file, a desktop's for the window (false,
// said on standard error, when there is none).
bool PrepareQt(bool window) {
    if (window && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("quorvel-worksheet: --window needs a desktop to open on, and none was found (neither DISPLAY "
                   "nor WAYLAND_DISPLAY is set). Without --window the options make a file.\n",
                   stderr);
        return false;
    }
    if (!window && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt GUI looks up the session's runtime folder, which a sheet never uses; run from cron, ssh or
    // sudo, where it is unset, Qt would warn about it on every run.
    static const QtMessageHandler qtHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
            qtHandler(type, context, message);
        });
    return true;
}

// Does what the command line asks, once Qt has started: prints the help or the version, refuses,
// opens the window, or makes the sheet.
int Run(const quorvel::ParsedCommandLine &command, bool optionsGiven) {
    QTextStream err(stderr);
    switch (command.outcome) {
    case quorvel::ParsedCommandLine::Outcome::ShowHelp: return PrintResult(command.text) ? 0 : 1;
    case quorvel::ParsedCommandLine::Outcome::ShowVersion:
        return PrintResult(QStringLiteral("quorvel-worksheet %1\n").arg(QGuiApplication::applicationVersion())) ? 0 : 1;
    case quorvel::ParsedCommandLine::Outcome::Refuse:
        for (const QString &sentence : command.text.split(u'\n')) err << "quorvel-worksheet: " << sentence << '\n';
        return 2;
    case quorvel::ParsedCommandLine::Outcome::Make: break;
    }
    if (command.window) return quorvel::RunWorksheetWindow(command, optionsGiven);

    const quorvel::SheetOptions &options = command.options;
    const quorvel::SheetRun run = quorvel::MakeSheet(options);
    if (run.exitCode != 0) {
        for (const QString &sentence : run.message.split(u'\n')) err << "quorvel-worksheet: " << sentence << '\n';
        return run.exitCode;
    }
    // The command that makes the sheet again, which the students' pages leave out; beside the
    // messages when the sheet itself is on the standard output (-o -).
    //: %1 is the command, whose option words are never translated.
    const QString again = QCoreApplication::translate("SheetMaker", "To make this sheet again, run: %1")
                              .arg(quorvel::CommandOf(options)) +
                          u'\n';
    if (options.output == QLatin1String("-")) {
        err << again;
        return 0;
    }
    if (!PrintResult(again)) return 1;
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    // Before anything else is opened: otherwise the next file or socket Qt opens takes a closed
    // descriptor's number, and the help or a sentence is written into it. A closed standard output
    // is held for reading only, so a sheet sent there (-o -) fails as it should.
    outputClosed = quorvel::HoldClosedStandardDescriptors(quorvel::ClosedOutputHeld::ReadOnly).output;
    std::set_terminate(EndOnUncaughtException);
#ifdef SIGXFSZ
    // A size limit (ulimit -f) is then an ordinary write error, told in a sentence, not a kill.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
#ifdef SIGPIPE
    // Likewise a reader of the output that went away (quorvel-worksheet --help | head -1), as in
    // the drill.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    try {
        // The PDF writer keeps its fonts in a hash; with the hash seed fixed they are written in the same
        // order every run, which keeps a seeded sheet byte for byte the same.
        QHashSeed::setDeterministicGlobalSeed();
        // The PDF's stamp of time is fixed afterwards; its time zone would still show in its length.
        qputenv("TZ", "UTC");
        // Fonts and the PDF need Qt GUI, never a screen: the sheet is made the same way on a desktop,
        // over ssh and in a script. Only the window needs a screen.
        // The options are read from all the arguments as given; Qt is given the program's name
        // alone, so that nothing a teacher types (-platform, -reverse, a --title) is taken by Qt.
        // The window takes Qt's settings from the environment (QT_QPA_PLATFORM, QT_SCALE_FACTOR ...).
        QStringList given;
        for (int i = 0; i < argc; ++i) given << QString::fromLocal8Bit(argv[i]);
        const bool window = quorvel::AsksForWindow(given);
        if (!PrepareQt(window)) return 1;
        std::array<char *, 2> qtArguments = {argv[0], nullptr};
        int qtCount = 1;
        const std::unique_ptr<QGuiApplication> application = window ? std::make_unique<QApplication>(qtCount,
                                                                                                     qtArguments.data())
                                                                    : std::make_unique<QGuiApplication>(
                                                                          qtCount, qtArguments.data());
        QGuiApplication::setApplicationName(QStringLiteral("quorvel-worksheet"));
        QGuiApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
        // The sheet's words, the refusals and Qt's own dialogs speak the language asked for, so it
        // is installed before anything is read or made.
        if (const QString language = quorvel::LanguageAsked(given); !quorvel::InstallSheetLanguage(language)) {
            std::fprintf(stderr,
                         "quorvel-worksheet: the translation into \"%s\" that this program was built with "
                         "could not be loaded; reinstall the program. Nothing was written.\n",
                         qPrintable(language));
            return 1;
        }

        return Run(quorvel::ParseCommandLine(given), given.size() > 2);
    } catch (const std::bad_alloc &) {
        std::fputs(kOutOfMemory, stderr);
        return 1;
    }
}
