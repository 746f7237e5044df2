// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/drill_state.h"
#include "engine/new_problem.h"
#include "engine/random_source.h"
#include "ui/answer_box.h"
#include "ui/clock_status_bar.h"
#include "ui/drop_down_box.h"
#include "ui/help_window_host.h"
#include "ui/operation_choice.h"
#include "ui/picture_button.h"
#include "ui/problem_label.h"
#include "ui/spoken_notice.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace quorvel {

// The program's main window: the operation and number-of-terms choices, the four problem
// buttons, the problem with its answer boxes, Check and Print to File, the feedback line, the
// status bar and the File and Help menus. It owns the one drill state, routes every event to the
// engine and shows what the engine does through the DrillView operations.
//
// Constructing the window is its load step: the stored placement, the controls in their start
// state, a reseeded random source and the state's load values. Closing it (File > Exit, the
// close box, the end of the session) destroys the help windows and stores the placement.
class MainWindow final : public QMainWindow, public DrillView {
    Q_OBJECT

public:
    // `createHelpWindow` makes the windows of the Help menu; `worksheetFolder` is where Print to
    // File writes; `random` gives the problems their draws.
    MainWindow(HelpWindowFactory createHelpWindow, std::filesystem::path worksheetFolder,
               std::unique_ptr<RandomSource> random = std::make_unique<ClockRandomSource>(), QWidget *parent = nullptr);
    ~MainWindow() override;

    // Creates the help window on first use and shows it in front, independent of this window.
    void ShowHelpWindow(HelpWindow which);
    // The help window of that kind while it exists, else null.
    QWidget *HelpWindowOf(HelpWindow which) const;

    const DrillState &State() const { return state_; }
    // How many presses of Print to File wait for a worksheet file that another program holds.
    qsizetype WaitingPrintCount() const { return static_cast<qsizetype>(pendingPrints_.size()); }

    // DrillView, on the controls below.
    void ClearFeedback() override;
    void SetFeedback(const std::string &text) override;
    void SetProblem(const std::string &text) override;
    void ShowSingleAnswerLayout() override;
    void ShowFractionAnswerLayout() override;
    std::string OperationChoiceText() const override;
    std::string TermCountText() const override;
    std::string SolutionText() const override;
    std::string WholePartText() const override;
    std::string NumeratorText() const override;
    std::string DenominatorText() const override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The controls are made from a table of rows, then found by name for the members below.
    void BuildControls();
    void FindControls();
    void BuildStatusBar();
    void SetTabOrder();
    void BuildMenus();
    void ConnectEvents();
    void Load();
    void ShowArrangement(const OperationArrangement &arrangement);

    // Runs one engine event: it completes, or only the feedback changes, to say what was wrong.
    bool RunEvent(const std::function<void(DrillState &, DrillView &)> &event);
    void ConnectProblemButton(QPushButton *button, ProblemMaker make);
    void Check();
    void Print();
    // Writes the presses of Print to File that wait, in order, while the worksheet files are free;
    // a busy file is tried again from the event loop, and a press given up after a while.
    void WritePendingPrints();
    // Asks whether to close without writing the presses that wait; the window closes on a yes.
    void AskToCloseWithoutWriting();
    // Keeps the question's count true as presses are written or given up, and closes the window
    // once none is left to lose.
    void UpdateCloseQuestion();

    // The controls, each named as its object (ui/control_names.h), by which tests and tools find it.
    DropDownBox *operationChoice;
    QLabel *promptLabel;
    DropDownBox *countChoice;
    PictureButton *orderOfOperationsButton;
    PictureButton *integerButton;
    PictureButton *decimalButton;
    PictureButton *fractionButton;
    AnswerBox *numeratorBox;
    AnswerBox *wholePartBox;
    ProblemLabel *problemLabel;
    QLabel *equalsLabel;
    AnswerBox *answerBox;
    QWidget *fractionBar;
    AnswerBox *denominatorBox;
    PictureButton *checkButton;
    PictureButton *printButton;
    QLabel *feedbackLabel;
    ClockStatusBar *clockStatusBar;

    QMenu *fileMenu;
    QAction *exitItem;
    QMenu *helpMenu;
    QAction *questionsItem;
    QAction *additionSubtractionRulesItem;
    QAction *multiplicationDivisionRulesItem;
    QAction *orderOfOperationsItem;

    DrillState state_;
    std::unique_ptr<RandomSource> random_;
    std::filesystem::path worksheetFolder_;
    HelpWindowHost helpWindows_;
    SpokenNotice *notice_; // says each new problem and feedback to a screen reader
    // The sentence of the last press of Print to File if it failed: it asks for another press.
    QString printFailure_;

    // Presses of Print to File not written yet, as another program holds a worksheet file: each
    // writes the problem that was on screen when it was pressed, and waits for the file on a
    // clock of its own, from when it first found the file busy.
    struct PendingPrint {
        std::string problem;
        double answer;
        QElapsedTimer waiting;
    };
    std::deque<PendingPrint> pendingPrints_;
    QTimer printRetry_;
    // A press of those waiting was given up: its sentence stays while the others wait, and after.
    bool pressGivenUp_ = false;
    // Set by File > Exit, which, like the close box, asks before presses that wait are dropped.
    bool exitChosen_ = false;
    QPointer<QMessageBox> closeQuestion_;
    // Set once the entry numbered 32767 is written: there is no number for another.
    bool questionNumbersUsedUp_ = false;
};

} // namespace quorvel
