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

#include <cstdio>
#include <memory>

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

// Picks an operation from the list, as the student would.
void Pick(MainWindow &window, const char *operation) { PickOperation(window, QString::fromLatin1(operation)); }

// Types `text` into the answer box named `box` and checks it.
void Answer(MainWindow &window, const char *box, const QString &text) {
    Control<QLineEdit>(window, box)->setText(text);
    Control<QAbstractButton>(window, names::checkButton)->click();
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
    window.show();
    window.resize(898, 546 + window.menuBar()->height() + window.statusBar()->height());
    bool saved = true;

    // An integer problem answered right.
    Pick(window, quorvel::kAdditionOnly);
    Control<QComboBox>(window, names::countChoice)->setEditText(QStringLiteral("3"));
    Control<QAbstractButton>(window, names::integerButton)->click();
    Answer(window, names::answerBox, QString::fromStdString(quorvel::NumberText(window.State().Answer)).trimmed());
    saved &= Save(window, folder, QStringLiteral("main_integer"));

    // A fraction problem missed twice: the answer is shown.
    Pick(window, quorvel::kAddSubtractCombination);
    Control<QAbstractButton>(window, names::fractionButton)->click();
    Answer(window, names::wholePartBox, QStringLiteral("1"));
    Answer(window, names::wholePartBox, QStringLiteral("2"));
    saved &= Save(window, folder, QStringLiteral("main_fraction"));

    // An order-of-operations problem missed once.
    Pick(window, quorvel::kOrderOfOperations);
    Control<QComboBox>(window, names::countChoice)->setEditText(QStringLiteral("6"));
    Control<QAbstractButton>(window, names::orderOfOperationsButton)->click();
    Answer(window, names::answerBox, QStringLiteral("1"));
    saved &= Save(window, folder, QStringLiteral("main_order_of_operations"));

    // A long problem: twelve decimal numbers, typed, over two lines.
    Pick(window, quorvel::kAddSubtractCombination);
    Control<QComboBox>(window, names::countChoice)->setEditText(QStringLiteral("12"));
    Control<QAbstractButton>(window, names::decimalButton)->click();
    saved &= Save(window, folder, QStringLiteral("main_long_problem"));

    // The same window on a dark desktop: the texts over the picture and in the white boxes stay dark.
    QApplication::setPalette(quorvel::DarkPalette());
    Pick(window, quorvel::kAdditionOnly);
    Control<QComboBox>(window, names::countChoice)->setEditText(QStringLiteral("10"));
    Control<QAbstractButton>(window, names::integerButton)->click();
    Answer(window, names::answerBox, QStringLiteral("1"));
    saved &= Save(window, folder, QStringLiteral("main_dark"));
    QApplication::setPalette(QApplication::style()->standardPalette());

    const std::pair<quorvel::HelpWindow, const char *> help[] = {
        {quorvel::HelpWindow::Questions, "help_questions"},
        {quorvel::HelpWindow::AdditionSubtractionRules, "help_addition_subtraction"},
        {quorvel::HelpWindow::MultiplicationDivisionRules, "help_multiplication_division"},
        {quorvel::HelpWindow::OrderOfOperations, "help_order_of_operations"}};
    for (const auto &[which, name] : help) {
        window.ShowHelpWindow(which);
        saved &= Save(*window.HelpWindowOf(which), folder, QString::fromLatin1(name));
    }
    window.close();
    return saved ? 0 : 1;
}
