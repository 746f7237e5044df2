// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the main window after a few problems, with a long problem and in a dark colour scheme,
// and the four help windows, to PNG files for the README and the package: take_screenshots FOLDER.
// Runs on the offscreen platform; settings go to a temporary folder, so the user's stored
// placement is neither read nor changed.

#include "tools/colour_schemes.h"
#include "ui/application_setup.h"
#include "ui/help_windows.h"
#include "ui/main_window.h"
#include "ui/window_controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextStream>

#include <array>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

using quorvel::Control;
namespace names = quorvel::names;
using quorvel::MainWindow;
using quorvel::PickOperation;

bool Save(QWidget &widget, const QDir &folder, const QString &name) {
    QApplication::processEvents();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (widget.grab().save(path)) return true;
    std::fprintf(stderr, "take_screenshots: could not write %s\n", qPrintable(path));
    return false;
}

// Checks `answer` typed into the answer box named `box`.
void Answer(MainWindow &window, const char *box, const QString &answer) {
    Control<QLineEdit>(window, box)->setText(answer);
    Control<QAbstractButton>(window, names::checkButton)->click();
}

// Stands for the right answer of the problem on screen.
constexpr const char *kRightAnswer = "";

// One picture of the drill window: an operation picked from the list, the number of numbers
// typed (null: as the shot before left it), a problem button pressed, and answers typed into
// `answerBox` and checked in turn.
struct DrillShot {
    const char *file;
    bool dark; // the desktop's colour scheme is dark: the texts over the picture and in the boxes stay dark
    const char *operation;
    const char *count;
    const char *button;
    const char *answerBox;
    std::array<const char *, 2> answers; // null: no further answer
};

// In this order: each shot starts from the window the one before left, and the draws follow.
// clang-format off
constexpr DrillShot kDrillShots[] = {
    // An integer problem answered right.
    {"main_integer",             false, quorvel::kAdditionOnly,           "3",     names::integerButton,           names::answerBox,    {kRightAnswer, nullptr}},
    // A fraction problem missed twice: the answer is shown.
    {"main_fraction",            false, quorvel::kAddSubtractCombination, nullptr, names::fractionButton,          names::wholePartBox, {"1", "2"}},
    // An order-of-operations problem missed once.
    {"main_order_of_operations", false, quorvel::kOrderOfOperations,      "6",     names::orderOfOperationsButton, names::answerBox,    {"1", nullptr}},
    // A long problem: twelve decimal numbers, over two lines.
    {"main_long_problem",        false, quorvel::kAddSubtractCombination, "12",    names::decimalButton,           nullptr,             {nullptr, nullptr}},
    {"main_dark",                true,  quorvel::kAdditionOnly,           "10",    names::integerButton,           names::answerBox,    {"1", nullptr}},
};
// clang-format on

bool TakeDrillShot(MainWindow &window, const DrillShot &shot, const QDir &folder) {
    if (shot.dark) QApplication::setPalette(quorvel::DarkPalette());
    PickOperation(window, QString::fromLatin1(shot.operation));
    if (shot.count) Control<QComboBox>(window, names::countChoice)->setEditText(QString::fromLatin1(shot.count));
    Control<QAbstractButton>(window, shot.button)->click();
    for (const char *answer : shot.answers) {
        if (!answer) break;
        Answer(window, shot.answerBox,
               answer == kRightAnswer ? QString::fromStdString(quorvel::NumberText(window.State().answer)).trimmed()
                                      : QString::fromLatin1(answer));
    }
    const bool saved = Save(window, folder, QString::fromLatin1(shot.file));
    if (shot.dark) QApplication::setPalette(QApplication::style()->standardPalette());
    return saved;
}

constexpr std::pair<quorvel::HelpWindow, const char *> kHelpShots[] = {
    {quorvel::HelpWindow::Questions, "help_questions"},
    {quorvel::HelpWindow::AdditionSubtractionRules, "help_addition_subtraction"},
    {quorvel::HelpWindow::MultiplicationDivisionRules, "help_multiplication_division"},
    {quorvel::HelpWindow::OrderOfOperations, "help_order_of_operations"}};

bool TakeHelpShot(MainWindow &window, quorvel::HelpWindow which, const char *file, const QDir &folder) {
    window.ShowHelpWindow(which);
    return Save(*window.HelpWindowOf(which), folder, QString::fromLatin1(file));
}

// The size of the pictures in the README: the client area the drill was drawn for.
void ShowAtShotSize(MainWindow &window) {
    window.show();
    window.resize(898, 546 + window.menuBar()->height() + window.statusBar()->height());
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: take_screenshots FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir settings, worksheets;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    quorvel::SetUpApplication();

    MainWindow window(quorvel::CreateHelpWindow, worksheets.path().toStdString(),
                      std::make_unique<quorvel::SeededRandomSource>(12));
    ShowAtShotSize(window);
    bool saved = true;
    for (const DrillShot &shot : kDrillShots) saved &= TakeDrillShot(window, shot, folder);
    for (const auto &[which, file] : kHelpShots) saved &= TakeHelpShot(window, which, file, folder);
    window.close();
    return saved ? 0 : 1;
}
