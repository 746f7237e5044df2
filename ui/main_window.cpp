// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include "assets/pictures.h"
#include "engine/answer_checker.h"
#include "engine/decimal_problems.h"
#include "engine/drill_error.h"
#include "engine/drill_event.h"
#include "engine/fraction_problems.h"
#include "engine/integer_problems.h"
#include "engine/order_of_operations_problems.h"
#include "fonts/fonts.h"
#include "ui/control_names.h"
#include "ui/picture_box.h"
#include "ui/plain_label.h"
#include "ui/problem_label.h"
#include "ui/window_controls.h"
#include "ui/window_placement.h"
#include "worksheet/worksheet_files.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>

#include <initializer_list>
#include <iterator>
#include <span>
#include <utility>

namespace quorvel {

namespace {

// A font by the face the window was drawn for; fonts.h maps it onto an installed face.
struct FontName {
    // This is passed unchanged to DrillFont; the names are the faces the window was drawn with.
    const char *family;
    // Fractional sizes are whole steps of 0.75 pt: 14.25 = 19 × 0.75 and 8.25 = 11 × 0.75.
    double points;
};

// Used for the operation drop-down.
constexpr FontName kComic12{"Comic Sans MS", 12};
constexpr FontName kComic14{"Comic Sans MS", 14.25};
// Used by both the count drop-down and the status bar.
constexpr FontName kSans8{"MS Sans Serif", 8.25};
constexpr FontName kSans18{"MS Sans Serif", 18};
// The font of the problem, the answer boxes and the feedback line.
constexpr FontName kLineFont{"MS Sans Serif", 13.5};

// Every font built here is of normal weight, since DrillFont's `bold` is left at false.
QFont Font(const FontName &font) { return DrillFont(font.family, font.points); }
// This is the full size that SetFeedback starts from each time before shrinking a sentence to fit.
QFont LineFont() { return Font(kLineFont); }

// One control of the client area, in the order they stack. Each kind reads the columns it needs:
// a label shows `text`; a button shows the picture named by `text`; a drop-down box offers
// `entries`. `spoken` is the name a screen reader speaks for a control that shows no caption of
// its own (for a button, its wording, which is also its tool tip).
struct ControlRow {
    // Picks the branch of MakeControl that builds the row's widget.
    enum class Kind { DropDown, Label, Problem, Feedback, Button, AnswerBox, FractionBar };

    // FindControls looks each control up again by this same string, so a row and its lookup must
    // agree.
    const char *name;
    Kind kind;
    QRect geometry;
    FontName font;
    // Only the label kinds read this, through MakePlainLabel; the other rows leave it empty.
    Qt::Alignment alignment;
    // Read with fromLatin1, so it must be Latin-1. A null value, as in the problem and feedback
    // rows, gives a label that starts empty.
    const char *text;
    // A button passes this to PictureButton; any other kind gets it as its accessible name, and
    // only when it is not null.
    const char *spoken;
    // A view over one of the static arrays below; it is empty for every kind but DropDown.
    std::span<const char *const> entries;
};

// The entries of the operation drop-down, in menu order; ConnectEvents picks the arrangement by
// the chosen entry's text.
constexpr const char *kOperations[] = {kAdditionOnly,       kSubtractionOnly, kAddSubtractCombination,
                                       kMultiplicationOnly, kDivisionOnly,    kOrderOfOperations};
// Nine entries, two to ten numbers; TermCountText hands back the chosen or typed text as it
// stands, not a number.
constexpr const char *kCounts[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10"};

constexpr auto kDropDown = ControlRow::Kind::DropDown;
constexpr auto kLabel = ControlRow::Kind::Label;
constexpr auto kProblem = ControlRow::Kind::Problem;
constexpr auto kFeedback = ControlRow::Kind::Feedback;
constexpr auto kButton = ControlRow::Kind::Button;
constexpr auto kAnswerBox = ControlRow::Kind::AnswerBox;
constexpr auto kFractionBar = ControlRow::Kind::FractionBar;
constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kRight = Qt::AlignRight;

// The table stays aligned in columns.
// clang-format off
constexpr ControlRow kControls[] = {
    // name                          kind          rectangle             font       alignment text / picture              spoken                 entries
    {names::operationChoice,         kDropDown,    { 16,   8, 329, 31}, kComic12,  {},       nullptr,                    "Operation",           kOperations},
    {names::promptLabel,             kLabel,       {  8,  56, 481, 33}, kComic14,  kRight,   kPromptAdd,                 nullptr,               {}},
    {names::countChoice,             kDropDown,    {512,  56,  65, 21}, kSans8,    {},       nullptr,                    "How many numbers",    kCounts},
    {names::orderOfOperationsButton, kButton,      {152, 112, 113, 57}, {},        {},       "face_order_of_operations", "Order of Operations", {}},
    {names::integerButton,           kButton,      {264, 112, 113, 57}, {},        {},       "face_integer",             "Integer",             {}},
    {names::decimalButton,           kButton,      {376, 112, 113, 57}, {},        {},       "face_decimal",             "Decimal",             {}},
    {names::fractionButton,          kButton,      {488, 112, 113, 57}, {},        {},       "face_fraction",            "Fraction",            {}},
    {names::numeratorBox,            kAnswerBox,   {632, 200,  49, 33}, kLineFont, {},       nullptr,                    "Numerator",           {}},
    {names::wholePartBox,            kAnswerBox,   {560, 224,  65, 41}, kLineFont, {},       nullptr,                    "Whole part",          {}},
    {names::problemLabel,            kProblem,     {  8, 232, 505, 57}, kLineFont, kRight,   nullptr,                    nullptr,               {}},
    {names::equalsLabel,             kLabel,       {520, 240,  17, 25}, kSans18,   kLeft,    "=",                        nullptr,               {}},
    {names::answerBox,               kAnswerBox,   {544, 240, 177, 33}, kLineFont, {},       nullptr,                    "Answer",              {}},
    // A line from (632, 240) to (680, 240), 5 pixels thick.
    {names::fractionBar,             kFractionBar, {632, 238,  48,  5}, {},        {},       nullptr,                    nullptr,               {}},
    {names::denominatorBox,          kAnswerBox,   {632, 248,  57, 33}, kLineFont, {},       nullptr,                    "Denominator",         {}},
    {names::checkButton,             kButton,      {616, 296,  81, 41}, {},        {},       "face_check",               "Check",               {}},
    {names::printButton,             kButton,      {608, 344, 105, 57}, {},        {},       "face_print_to_file",       "Print to File",       {}},
    {names::feedbackLabel,           kFeedback,    {  8, 424, 633, 57}, kLineFont, kRight,   nullptr,                    nullptr,               {}},
};
// clang-format on

// Sets colours of `widget` whatever the desktop's colour scheme; its other colours follow it.
void SetColours(QWidget *widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours) {
    // Starting from the widget's own palette and changing only the listed roles keeps every other
    // role as it was; MakeFeedback, for instance, passes WindowText alone.
    QPalette palette = widget->palette();
    for (const auto &[role, colour] : colours) palette.setColor(role, colour);
    widget->setPalette(palette);
}

// Labels are transparent over the window's picture.
template <typename Label = QLabel>
Label *MakeLabel(QWidget *parent, const ControlRow &row) {
    // `Label` must be constructible from a parent widget and have setText; MakeControl passes
    // ProblemLabel for the problem row.
    auto *label = new Label(parent);
    label->setText(QString::fromLatin1(row.text));
    MakePlainLabel(*label, Font(row.font), row.alignment);
    return label;
}

// The edit field and the list are white in every colour scheme, so their text is black.
DropDownBox *MakeDropDown(QWidget *parent, const ControlRow &row) {
    QStringList entries;
    // Each entry is Latin-1, like the row's text.
    for (const char *entry : row.entries) entries << QString::fromLatin1(entry);
    auto *box = new DropDownBox(entries, Font(row.font), parent);
    SetColours(box, {{QPalette::Base, Qt::white}, {QPalette::Text, Qt::black}});
    return box;
}

// The feedback is red and takes as many lines as its box holds.
QLabel *MakeFeedback(QWidget *parent, const ControlRow &row) {
    QLabel *label = MakeLabel(parent, row);
    // Wrapping here matches SetFeedback, which measures with Qt::TextWordWrap; a label that did
    // not wrap would be measured for lines it never draws.
    label->setWordWrap(true);
    SetColours(label, {{QPalette::WindowText, QColor(255, 0, 0)}});
    return label;
}

// Only the font is set; answer boxes keep their default colours and alignment.
AnswerBox *MakeAnswerBox(QWidget *parent, const ControlRow &row) {
    auto *box = new AnswerBox(parent);
    box->setFont(Font(row.font));
    return box;
}

// Black like the labels' text over the picture.
QWidget *MakeFractionBar(QWidget *parent) {
    // A child widget paints no background unless setAutoFillBackground is on. Filling with the
    // WindowText role, set to black, turns the 48×5 rectangle into a solid bar.
    auto *bar = new QWidget(parent);
    bar->setBackgroundRole(QPalette::WindowText);
    SetColours(bar, {{QPalette::WindowText, Qt::black}});
    bar->setAutoFillBackground(true);
    return bar;
}

QWidget *MakeControl(QWidget *parent, const ControlRow &row) {
    QWidget *control = nullptr;
    // The switch covers all seven kinds, so `control` is set for every row of kControls.
    switch (row.kind) {
    case kDropDown: control = MakeDropDown(parent, row); break;
    case kLabel: control = MakeLabel(parent, row); break;
    case kProblem: control = MakeLabel<ProblemLabel>(parent, row); break;
    case kFeedback: control = MakeFeedback(parent, row); break;
    case kAnswerBox: control = MakeAnswerBox(parent, row); break;
    case kFractionBar: control = MakeFractionBar(parent); break;
    case kButton:
        control = new PictureButton(QString::fromLatin1(row.text), QString::fromLatin1(row.spoken), Qt::white, parent);
        break;
    }
    control->setObjectName(QString::fromLatin1(row.name));
    control->setGeometry(row.geometry);
    // A button already received `spoken` in its constructor, so it is skipped here.
    if (row.spoken && row.kind != kButton) control->setAccessibleName(QString::fromLatin1(row.spoken));
    return control;
}

// How often a press tries a busy worksheet file again, and for how long before it gives up. A
// try never waits, so the window answers the student all the while.
constexpr int kPrintRetryMs = 50;
// Retries come every 50 ms, so one press gets about 5000 / 50 = 100 tries before it is given up.
constexpr int kPrintPatienceMs = 5000;

// fromStdString and toStdString read and write UTF-8, so the engine's strings cross between the
// two sides through these two helpers.
QString Text(const std::string &utf8) { return QString::fromStdString(utf8); }
std::string Text(const QString &text) { return text.toStdString(); }

} // namespace

// The order is fixed: SpokenNotice needs the central widget made by BuildControls, ConnectEvents
// needs the menu actions, and Load comes last because it hides controls and resets the drill.
MainWindow::MainWindow(HelpWindowFactory createHelpWindow, std::filesystem::path worksheetFolder,
                       std::unique_ptr<RandomSource> random, QWidget *parent)
    : QMainWindow(parent), random_(std::move(random)), worksheetFolder_(std::move(worksheetFolder)),
      helpWindows_(std::move(createHelpWindow)) {
    setObjectName(QString::fromLatin1(names::mainWindow));
    setWindowTitle(QStringLiteral("Quorvel"));
    setWindowIcon(WindowIcon());
    BuildControls();
    notice_ = new SpokenNotice(centralWidget());
    BuildMenus();
    ConnectEvents();
    Load();
}

// helpWindows_'s own destructor destroys any help windows still left.
MainWindow::~MainWindow() = default;

void MainWindow::BuildControls() {
    // Every control is a child of this area, so the rectangles in kControls are relative to it.
    auto *area = new PictureBox(QStringLiteral("main_background"), palette().color(QPalette::Button), this);
    area->setObjectName(QString::fromLatin1(names::clientArea));
    setCentralWidget(area);
    // Rows are made in table order, and a later sibling stacks above an earlier one.
    for (const ControlRow &row : kControls) MakeControl(area, row);
    // This must follow the loop, because BuildStatusBar and SetTabOrder use the pointers it fills.
    FindControls();
    BuildStatusBar();
    SetTabOrder();
}

// Each lookup uses the name its row in kControls gave the control.
void MainWindow::FindControls() {
    operationChoice = Control<DropDownBox>(*this, names::operationChoice);
    promptLabel = Control<QLabel>(*this, names::promptLabel);
    countChoice = Control<DropDownBox>(*this, names::countChoice);
    orderOfOperationsButton = Control<PictureButton>(*this, names::orderOfOperationsButton);
    integerButton = Control<PictureButton>(*this, names::integerButton);
    decimalButton = Control<PictureButton>(*this, names::decimalButton);
    fractionButton = Control<PictureButton>(*this, names::fractionButton);
    numeratorBox = Control<AnswerBox>(*this, names::numeratorBox);
    wholePartBox = Control<AnswerBox>(*this, names::wholePartBox);
    problemLabel = Control<ProblemLabel>(*this, names::problemLabel);
    equalsLabel = Control<QLabel>(*this, names::equalsLabel);
    answerBox = Control<AnswerBox>(*this, names::answerBox);
    fractionBar = Control<QWidget>(*this, names::fractionBar);
    denominatorBox = Control<AnswerBox>(*this, names::denominatorBox);
    checkButton = Control<PictureButton>(*this, names::checkButton);
    printButton = Control<PictureButton>(*this, names::printButton);
    feedbackLabel = Control<QLabel>(*this, names::feedbackLabel);
}

void MainWindow::BuildStatusBar() {
    clockStatusBar = new ClockStatusBar(QStringLiteral("Status"), this);
    clockStatusBar->setObjectName(QString::fromLatin1(names::clockStatusBar));
    clockStatusBar->setFont(Font(kSans8));
    setStatusBar(clockStatusBar);
}

// The keyboard order of the controls that can take the focus; labels never do.
void MainWindow::SetTabOrder() {
    // Twelve controls chained pairwise: operationChoice → printButton → wholePartBox, and so on.
    QWidget *const order[] = {operationChoice, printButton,   wholePartBox, denominatorBox,
                              numeratorBox,    checkButton,   countChoice,  fractionButton,
                              decimalButton,   integerButton, answerBox,    orderOfOperationsButton};
    // Starting at 1 links the pairs (0,1) through (10,11), eleven calls in all.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void MainWindow::BuildMenus() {
    // Each action gets an object name so that it can be found the same way the controls are.
    const auto item = [](QMenu *menu, const char *text, const char *name) {
        QAction *action = menu->addAction(QString::fromLatin1(text));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    // The "&" makes the next letter the menu's keyboard mnemonic.
    fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QString::fromLatin1(names::fileMenu));
    exitItem = item(fileMenu, "E&xit", names::exitItem);
    helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    helpMenu->setObjectName(QString::fromLatin1(names::helpMenu));
    questionsItem = item(helpMenu, "Questions", names::questionsItem);
    additionSubtractionRulesItem = item(helpMenu, "Addition and Subtraction Rules",
                                        names::additionSubtractionRulesItem);
    multiplicationDivisionRulesItem = item(helpMenu, "Multiplication and Division Rules",
                                           names::multiplicationDivisionRulesItem);
    orderOfOperationsItem = item(helpMenu, "Order of Operations", names::orderOfOperationsItem);
}

void MainWindow::ConnectEvents() {
    // activated fires only on the student's choice, not on a change made from code.
    connect(operationChoice, &QComboBox::activated, this,
            [this] { ShowArrangement(ArrangementFor(OperationChoiceText())); });

    ConnectProblemButton(integerButton, MakeIntegerProblem);
    ConnectProblemButton(decimalButton, MakeDecimalProblem);
    ConnectProblemButton(fractionButton, MakeFractionProblem);
    ConnectProblemButton(orderOfOperationsButton, MakeOrderOfOperationsProblem);
    connect(printButton, &QPushButton::clicked, this, &MainWindow::Print);
    // Each timeout runs WritePendingPrints once, and that function starts the timer again while
    // the file stays busy.
    printRetry_.setSingleShot(true);
    printRetry_.setInterval(kPrintRetryMs);
    connect(&printRetry_, &QTimer::timeout, this, &MainWindow::WritePendingPrints);

    connect(checkButton, &QPushButton::clicked, this, &MainWindow::Check);
    // Enter in any of the four boxes checks the answer, just as the Check button does.
    for (AnswerBox *box : {answerBox, wholePartBox, numeratorBox, denominatorBox})
        connect(box, &AnswerBox::enterPressed, this, &MainWindow::Check);

    connect(exitItem, &QAction::triggered, this, [this] {
        // close() from code is not spontaneous, so this flag is what lets closeEvent treat it as
        // the student's own request.
        exitChosen_ = true;
        close();
    });
    const std::pair<QAction *, HelpWindow> help[] = {
        {questionsItem, HelpWindow::Questions},
        {additionSubtractionRulesItem, HelpWindow::AdditionSubtractionRules},
        {multiplicationDivisionRulesItem, HelpWindow::MultiplicationDivisionRules},
        {orderOfOperationsItem, HelpWindow::OrderOfOperations}};
    for (const auto &[action, which] : help)
        connect(action, &QAction::triggered, this, [this, which = which] { ShowHelpWindow(which); });

    // The end of the session quits the program without closing its windows: close this one
    // first, so the close step still runs.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        // Only a window still shown is closed, so closeEvent does not run a second time after the
        // student has closed it.
        if (isVisible()) close();
    });
}

void MainWindow::Load() {
    // Restores the frame geometry that closeEvent stored the last time.
    PlaceWindow(*this, StoredPlacement());
    ClearFeedback();
    // No number of numbers is chosen until the student picks or types one.
    countChoice->setCurrentIndex(-1);
    // With no index and an empty edit text, TermCountText returns an empty string.
    countChoice->clearEditText();
    // The answer boxes and the bar stay hidden until a problem shows the single or the fraction
    // layout.
    answerBox->hide();
    wholePartBox->hide();
    denominatorBox->hide();
    numeratorBox->hide();
    fractionBar->hide();
    orderOfOperationsButton->hide();
    random_->Reseed();
    // The state is replaced after the reseed, so no problem or question number carries over.
    state_ = DrillState{};
    operationChoice->setFocus();
}

void MainWindow::ShowArrangement(const OperationArrangement &arrangement) {
    // A null prompt keeps the text the label already shows.
    if (arrangement.prompt) promptLabel->setText(QLatin1String(arrangement.prompt));
    promptLabel->show();
    countChoice->setVisible(arrangement.termCount);
    for (PictureButton *button : {integerButton, decimalButton, fractionButton})
        button->setVisible(arrangement.threeButtons);
    orderOfOperationsButton->setVisible(arrangement.orderOfOperations);
}

void MainWindow::closeEvent(QCloseEvent *event) {
    // The student closing the window is asked first; the end of the session or a signal, with
    // nobody to answer, closes it at once.
    const bool asked = std::exchange(exitChosen_, false) || event->spontaneous();
    // Ignoring the event keeps the window open while the question waits for an answer.
    if (asked && !pendingPrints_.empty()) {
        event->ignore();
        AskToCloseWithoutWriting();
        return;
    }
    // A press still waiting for a busy worksheet writes nothing.
    printRetry_.stop();
    pendingPrints_.clear();
    if (closeQuestion_) closeQuestion_->close();
    helpWindows_.DestroyAll();
    // A minimized window's geometry is not stored; the placement from the last normal close stays.
    if (!isMinimized()) StorePlacement(frameGeometry());
    event->accept();
}

void MainWindow::ShowHelpWindow(HelpWindow which) { helpWindows_.Show(which); }

QWidget *MainWindow::HelpWindowOf(HelpWindow which) const { return helpWindows_.Window(which); }

bool MainWindow::RunEvent(const std::function<void(DrillState &, DrillView &)> &event) {
    // WritePendingPrints reads a false result as a press that failed, and drops the whole queue.
    return RunDrillEvent(state_, *this, event);
}

void MainWindow::ConnectProblemButton(QPushButton *button, ProblemMaker make) {
    connect(button, &QPushButton::clicked, this, [this, make] {
        // The lambda copies `make`, and each press passes it the shared random source.
        RunEvent([this, make](DrillState &state, DrillView &view) { make(state, view, *random_); });
    });
}

void MainWindow::Check() { RunEvent(CheckAnswer); }

void MainWindow::Print() {
    // The problem and answer are copied at the moment of the press, so a newer problem cannot
    // change what this press writes. The empty third field leaves the wait timer invalid until the
    // file is first found busy.
    pendingPrints_.push_back({state_.problemText, state_.answer, {}});
    // A press while others wait for a busy file goes behind them.
    if (pendingPrints_.size() == 1) WritePendingPrints();
}

void MainWindow::AskToCloseWithoutWriting() {
    if (!closeQuestion_) {
        auto *question = new QMessageBox(QMessageBox::Question, windowTitle(), QString(), QMessageBox::NoButton, this);
        question->setObjectName(QString::fromLatin1(names::closeWithoutWritingQuestion));
        // The dialog is deleted on close, so the next ask builds a fresh one.
        question->setAttribute(Qt::WA_DeleteOnClose);
        QPushButton *closeAnyway = question->addButton(QStringLiteral("Close Without Writing"),
                                                       QMessageBox::DestructiveRole);
        closeAnyway->setObjectName(QString::fromLatin1(names::closeWithoutWritingButton));
        QPushButton *keepWaiting = question->addButton(QStringLiteral("Keep Waiting"), QMessageBox::RejectRole);
        keepWaiting->setObjectName(QString::fromLatin1(names::keepWaitingButton));
        // Enter and Escape both keep the waiting presses.
        question->setDefaultButton(keepWaiting);
        question->setEscapeButton(keepWaiting);
        connect(closeAnyway, &QPushButton::clicked, this, [this] {
            // Once the queue is empty, the following close() passes closeEvent's check.
            printRetry_.stop();
            pendingPrints_.clear();
            close();
        });
        closeQuestion_ = question;
    }
    UpdateCloseQuestion();
    // open() returns at once, so retries keep running while the question is shown.
    closeQuestion_->open();
}

void MainWindow::UpdateCloseQuestion() {
    if (!closeQuestion_) return;
    // When the last waiting press is written while the question is up, the window closes as the
    // student asked.
    if (pendingPrints_.empty()) {
        closeQuestion_->close();
        close();
        return;
    }
    const auto waiting = pendingPrints_.size();
    // For example, three waiting presses give "3 presses of Print to File are still waiting…".
    closeQuestion_->setText(
        waiting == 1 ? QStringLiteral("One press of Print to File is still waiting for a worksheet file that another "
                                      "program is using. Close without writing it?")
                     : QStringLiteral("%1 presses of Print to File are still waiting for a worksheet file that another "
                                      "program is using. Close without writing them?")
                           .arg(waiting));
}

void MainWindow::WritePendingPrints() {
    // Presses are written oldest first; a busy front press holds back all those behind it.
    while (!pendingPrints_.empty()) {
        PendingPrint &pending = pendingPrints_.front();
        PressResult result;
        bool usedUp = false;
        const bool completed = RunEvent([&](DrillState &state, DrillView &) {
            // Once the numbers have run out, no later press tries the file again.
            if (questionNumbersUsedUp_) throw DrillError(DrillError::Kind::Overflow, NumbersUsedUpSentence());
            // The press works on a copy so that only the question number returns to the student's
            // state; the shown problem and answer stay untouched.
            DrillState press = state;
            press.problemText = pending.problem;
            press.answer = pending.answer;
            try {
                result = TryPrintToFile(press, worksheetFolder_);
            } catch (const DrillError &error) {
                // The overflow is noted before rethrowing, because the flag must outlive this
                // press.
                usedUp = error.kind() == DrillError::Kind::Overflow;
                throw;
            }
            state.questionNumber = press.questionNumber;
        });
        questionNumbersUsedUp_ = questionNumbersUsedUp_ || usedUp;
        if (!completed) {
            // Every waiting press is dropped, and the sentence now shown becomes the one to clear
            // after a later success.
            pendingPrints_.clear();
            pressGivenUp_ = false;
            printFailure_ = feedbackLabel->text();
            UpdateCloseQuestion();
            return;
        }
        if (result.outcome == PressOutcome::Busy) {
            // The patience clock starts at the press's first busy try.
            if (!pending.waiting.isValid()) pending.waiting.start();
            if (pending.waiting.hasExpired(kPrintPatienceMs)) {
                // This press alone: each behind it waits as long for the file in its turn.
                pendingPrints_.pop_front();
                pressGivenUp_ = true;
                SetFeedback(StayedBusySentence(result.busyFile));
                printFailure_ = feedbackLabel->text();
                UpdateCloseQuestion();
                continue;
            }
            const QString busy = Text(BusySentence(result.busyFile));
            // Setting the same sentence every 50 ms would make notice_ speak it again. A given-up
            // press's sentence is also left in place rather than replaced.
            if (!pressGivenUp_ && feedbackLabel->text() != busy) {
                SetFeedback(busy.toStdString());
                printFailure_ = busy; // cleared like a failure's sentence once the press is written
            }
            printRetry_.start();
            return;
        }
        // The press is written; UpdateCloseQuestion may now close the window.
        pendingPrints_.pop_front();
        UpdateCloseQuestion();
    }
    // A press given up behind which others were written was still lost: its sentence stays, and
    // goes once a later press of the student's works.
    if (std::exchange(pressGivenUp_, false)) return;
    // Once a press works, a sentence still asking to press again would only invite a duplicate.
    if (!printFailure_.isEmpty() && feedbackLabel->text() == printFailure_) ClearFeedback();
    printFailure_.clear();
}

void MainWindow::ClearFeedback() { feedbackLabel->clear(); }

void MainWindow::SetFeedback(const std::string &text) {
    const QString sentence = Text(text);
    // A sentence naming a worksheet in a long home folder would need more lines than the box
    // holds; it is shown smaller instead of cut off.
    feedbackLabel->setFont(FontThatFits(LineFont(), sentence, feedbackLabel->contentsRect(),
                                        int(feedbackLabel->alignment()) | Qt::TextWordWrap,
                                        ProblemLabel::kSmallestPoints));
    feedbackLabel->setText(sentence);
    notice_->Say(sentence);
}

void MainWindow::SetProblem(const std::string &text) {
    problemLabel->setText(Text(text));
    // The label's own text is spoken, the same text just set from `text`.
    notice_->Say(problemLabel->text());
}

void MainWindow::ShowSingleAnswerLayout() {
    answerBox->show();
    wholePartBox->hide();
    denominatorBox->hide();
    numeratorBox->hide();
    fractionBar->hide();
    // The answer box is given the focus and emptied for the new problem.
    answerBox->setFocus();
    answerBox->clear();
}

void MainWindow::ShowFractionAnswerLayout() {
    answerBox->hide();
    wholePartBox->show();
    denominatorBox->show();
    numeratorBox->show();
    fractionBar->show();
    // The whole part takes the focus; all three boxes are emptied.
    wholePartBox->setFocus();
    wholePartBox->clear();
    denominatorBox->clear();
    numeratorBox->clear();
}

// An empty string is returned when nothing is chosen or typed.
std::string MainWindow::OperationChoiceText() const { return Text(operationChoice->currentText()); }
std::string MainWindow::TermCountText() const { return Text(countChoice->currentText()); }
std::string MainWindow::SolutionText() const { return Text(answerBox->text()); }
std::string MainWindow::WholePartText() const { return Text(wholePartBox->text()); }
std::string MainWindow::NumeratorText() const { return Text(numeratorBox->text()); }
std::string MainWindow::DenominatorText() const { return Text(denominatorBox->text()); }

} // namespace quorvel
