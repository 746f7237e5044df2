// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/command_line.h"

#include "ui/build_info.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace quorvel {

namespace {

// Also the manual page's text: the build makes quorvel(1) from it (packaging/).
constexpr const char *kHelp = R"(Usage: quorvel [--help | --version]
Opens the Quorvel window, a drill in arithmetic with signed numbers. The
student picks an operation (addition, subtraction, both together,
multiplication, division or the order of operations) and how many numbers a
problem has, asks for an Integer, Decimal, Fraction or Order of Operations
problem, types the answer and presses Check. Print to File adds the problem on
screen to a worksheet and its answer to an answer key. The Help menu has the
sign rules, the order of operations and how to type each kind of answer.

Options:
  -h, --help     Show this help and exit.
  --version      Show the version and exit.

Qt's own options, such as -platform, -display and -style, are taken as Qt
documents them; any other argument is refused.

Files:
Print to File appends the problem to "Quorvel Questions.txt" and its answer to
"Quorvel Answers.txt", both in the home folder. The placement of the window is
kept in $XDG_CONFIG_HOME/Quorvel/Quorvel.ini, or in
~/.config/Quorvel/Quorvel.ini when XDG_CONFIG_HOME is not set.
)";

// Qt's own options: those of its application objects, of every platform and of the X11 one.
// Each takes the next argument as its value or none; a few also take it after "=".
constexpr const char *kQtOptionsWithValue[] = {"platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "qwindowgeometry",
                                               "geometry",
                                               "qwindowtitle",
                                               "title",
                                               "qwindowicon",
                                               "icon",
                                               "session",
                                               "style",
                                               "stylesheet",
                                               "display",
                                               "name",
                                               "visual"};
// Qt options that take no value: WithoutQtOptions drops only the argument itself.
constexpr const char *kQtOptionsAlone[] = {"reverse", "widgetcount", "testability", "nograb", "dograb", "sync"};
// Prefixes of options whose value is joined with "=", as in -style=fusion; the whole argument is
// dropped and the next one is left alone.
constexpr const char *kQtOptionsJoined[] = {"style=", "stylesheet=", "qmljsdebugger="};

// The option's name without its one or two dashes; empty for anything that is no option.
QString OptionName(const QString &argument) {
    // A lone "-" and anything without a leading dash give an empty name, which matches no list;
    // "--" gives an empty name too.
    if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2) return {};
    return argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
}

// Whole names only: "-platform=xcb" matches neither this nor the joined prefixes, so it is kept
// and later refused.
bool IsOneOf(const QString &name, std::span<const char *const> names) {
    return std::any_of(names.begin(), names.end(), [&](const char *known) { return name == QLatin1String(known); });
}

bool IsJoinedQtOption(const QString &name) {
    return std::any_of(std::begin(kQtOptionsJoined), std::end(kQtOptionsJoined),
                       [&](const char *known) { return name.startsWith(QLatin1String(known)); });
}

bool IsHelp(const QString &argument) { return argument == QLatin1String("--help") || argument == QLatin1String("-h"); }
bool IsVersion(const QString &argument) { return argument == QLatin1String("--version"); }

} // namespace

ProgramCommand ReadProgramCommand(const QStringList &arguments) {
    ProgramCommand command;
    bool help = false;
    // Starts after the program's name; the first argument that is neither help nor version ends
    // the reading at once, so "--help -x" is refused rather than answered with the help.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (IsHelp(argument)) {
            help = true;
        } else if (!IsVersion(argument)) {
            command.outcome = ProgramCommand::Outcome::Refuse;
            command.text = QStringLiteral("\"%1\" is not an option of this program; see quorvel --help.").arg(argument);
            return command;
        }
    }
    // No argument after the name runs the program, and so does an empty list; past this point
    // every argument was --help, -h or --version.
    if (arguments.size() <= 1) return command;
    // As with most programs, the help wins when both are asked for.
    command.outcome = help ? ProgramCommand::Outcome::ShowHelp : ProgramCommand::Outcome::ShowVersion;
    // The version line joins the literal with QUORVEL_VERSION at compile time, so that macro must
    // be a string literal.
    command.text = help ? QString::fromUtf8(kHelp) : QStringLiteral("quorvel " QUORVEL_VERSION "\n");
    return command;
}

QStringList WithoutQtOptions(const QStringList &arguments) {
    QStringList left;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // Index 0, the program's name, gets an empty name and so is always kept, first in the
        // result.
        const QString name = i == 0 ? QString() : OptionName(arguments.at(i));
        // Skips the option and whatever follows it: "-platform --help" drops both, and an option
        // at the end just ends the loop.
        if (IsOneOf(name, kQtOptionsWithValue))
            ++i; // and its value
        else if (!IsOneOf(name, kQtOptionsAlone) && !IsJoinedQtOption(name))
            left << arguments.at(i);
    }
    return left;
}

// Only the separate-value form is read: "-style=fusion" yields nothing here.
QString QtOptionValue(const QStringList &arguments, const QString &name) {
    QString value;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString option = OptionName(arguments.at(i));
        if (!IsOneOf(option, kQtOptionsWithValue)) continue;
        // Steps over the value even for other options, so a value starting with a dash is never
        // read as an option; each later match overwrites, so "-display :1 --display :2" gives
        // ":2".
        if (++i < arguments.size() && option == name) value = arguments.at(i);
    }
    return value;
}

bool WriteAll(const QString &text, std::FILE *stream) {
    // The text goes out in the locale's 8-bit encoding, so the byte count is what gets checked.
    const QByteArray bytes = text.toLocal8Bit();
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    // The flush runs only once every byte was taken by fwrite, and an error flag left by earlier
    // writes also gives false; empty text still flushes.
    return std::fwrite(bytes.constData(), 1, size, stream) == size && std::fflush(stream) == 0 && !std::ferror(stream);
}

} // namespace quorvel
