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
#include "ui/window_placement.h"
#include "worksheet/worksheet_files.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>

#include <initializer_list>
#include <iterator>
#include <utility>

namespace quorvel {

namespace {

// The font of the problem, the answer boxes and the feedback line.
QFont LineFont() { return DrillFont("MS Sans Serif", 13.5); }

template <typename Widget>
Widget *Place(Widget *widget, const char *name, const QRect &geometry) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

// Sets colours of `widget` whatever the desktop's colour scheme; its other colours follow it.
void SetColours(QWidget *widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours) {
    QPalette palette = widget->palette();
    for (const auto &[role, colour] : colours) palette.setColor(role, colour);
    widget->setPalette(palette);
}

// Labels are transparent over the window's picture.
template <typename Label = QLabel>
Label *MakeLabel(QWidget *parent, const char *name, const QRect &geometry, const QFont &font, Qt::Alignment alignment,
                 const QString &text = {}) {
    auto *label = Place(new Label(parent), name, geometry);
    label->setText(text);
    MakePlainLabel(*label, font, alignment);
    return label;
}

// The edit field and the list are white in every colour scheme, so their text is black.
DropDownBox *MakeDropDown(QWidget *parent, const char *name, const QRect &geometry, const QFont &font,
                          const QStringList &entries) {
    auto *box = Place(new DropDownBox(entries, font, parent), name, geometry);
    SetColours(box, {{QPalette::Base, Qt::white}, {QPalette::Text, Qt::black}});
    return box;
}

AnswerBox *MakeAnswerBox(QWidget *parent, const char *name, const QRect &geometry, const QFont &font) {
    auto *box = Place(new AnswerBox(parent), name, geometry);
    box->setFont(font);
    return box;
}

PictureButton *MakePictureButton(QWidget *parent, const char *name, const QRect &geometry, const char *picture,
                                 const char *wording) {
    return Place(new PictureButton(QString::fromLatin1(picture), QString::fromLatin1(wording), Qt::white, parent), name,
                 geometry);
}

// How often a press tries a busy worksheet file again, and for how long before it gives up. A
// try never waits, so the window answers the student all the while.
constexpr int kPrintRetryMs = 50;
constexpr int kPrintPatienceMs = 5000;

QString Text(const std::string &utf8) { return QString::fromStdString(utf8); }
std::string Text(const QString &text) { return text.toStdString(); }

} // namespace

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

MainWindow::~MainWindow() = default;

void MainWindow::BuildControls() {
    auto *area = new PictureBox(QStringLiteral("main_background"), palette().color(QPalette::Button), this);
    area->setObjectName(QString::fromLatin1(names::clientArea));
    setCentralWidget(area);

    const QFont comic12 = DrillFont("Comic Sans MS", 12);
    const QFont comic14 = DrillFont("Comic Sans MS", 14.25);
    const QFont sans8 = DrillFont("MS Sans Serif", 8.25);
    const QFont sans13 = LineFont();
    const QFont sans18 = DrillFont("MS Sans Serif", 18);
    const Qt::Alignment right = Qt::AlignRight;
    const Qt::Alignment left = Qt::AlignLeft;

    operationChoice = MakeDropDown(area, names::operationChoice, {16, 8, 329, 31}, comic12,
                                   {QLatin1String(kAdditionOnly), QLatin1String(kSubtractionOnly),
                                    QLatin1String(kAddSubtractCombination), QLatin1String(kMultiplicationOnly),
                                    QLatin1String(kDivisionOnly), QLatin1String(kOrderOfOperations)});
    promptLabel = MakeLabel(area, names::promptLabel, {8, 56, 481, 33}, comic14, right, QLatin1String(kPromptAdd));
    countChoice = MakeDropDown(area, names::countChoice, {512, 56, 65, 21}, sans8,
                               {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                                QStringLiteral("10")});
    countChoice->setCurrentIndex(-1);
    countChoice->clearEditText();
    orderOfOperationsButton = MakePictureButton(area, names::orderOfOperationsButton, {152, 112, 113, 57},
                                                "face_order_of_operations", "Order of Operations");
    integerButton = MakePictureButton(area, names::integerButton, {264, 112, 113, 57}, "face_integer", "Integer");
    decimalButton = MakePictureButton(area, names::decimalButton, {376, 112, 113, 57}, "face_decimal", "Decimal");
    fractionButton = MakePictureButton(area, names::fractionButton, {488, 112, 113, 57}, "face_fraction", "Fraction");
    numeratorBox = MakeAnswerBox(area, names::numeratorBox, {632, 200, 49, 33}, sans13);
    wholePartBox = MakeAnswerBox(area, names::wholePartBox, {560, 224, 65, 41}, sans13);
    problemLabel = MakeLabel<ProblemLabel>(area, names::problemLabel, {8, 232, 505, 57}, sans13, right);
    equalsLabel = MakeLabel(area, names::equalsLabel, {520, 240, 17, 25}, sans18, left, QStringLiteral("="));
    answerBox = MakeAnswerBox(area, names::answerBox, {544, 240, 177, 33}, sans13);
    // The fraction bar: a line from (632, 240) to (680, 240), 5 pixels thick, black like the
    // labels' text over the picture.
    fractionBar = Place(new QWidget(area), names::fractionBar, {632, 238, 48, 5});
    fractionBar->setBackgroundRole(QPalette::WindowText);
    SetColours(fractionBar, {{QPalette::WindowText, Qt::black}});
    fractionBar->setAutoFillBackground(true);
    denominatorBox = MakeAnswerBox(area, names::denominatorBox, {632, 248, 57, 33}, sans13);
    checkButton = MakePictureButton(area, names::checkButton, {616, 296, 81, 41}, "face_check", "Check");
    printButton = MakePictureButton(area, names::printButton, {608, 344, 105, 57}, "face_print_to_file",
                                    "Print to File");
    feedbackLabel = MakeLabel(area, names::feedbackLabel, {8, 424, 633, 57}, sans13, right);
    feedbackLabel->setWordWrap(true);
    SetColours(feedbackLabel, {{QPalette::WindowText, QColor(255, 0, 0)}});

    // The boxes show no caption of their own; these are the names a screen reader speaks for them.
    const std::pair<QWidget *, const char *> spokenNames[] = {
        {operationChoice, "Operation"}, {countChoice, "How many numbers"}, {answerBox, "Answer"},
        {wholePartBox, "Whole part"},   {numeratorBox, "Numerator"},       {denominatorBox, "Denominator"}};
    for (const auto &[widget, name] : spokenNames) widget->setAccessibleName(QString::fromLatin1(name));

    clockStatusBar = new ClockStatusBar(QStringLiteral("Status"), this);
    clockStatusBar->setObjectName(QString::fromLatin1(names::clockStatusBar));
    clockStatusBar->setFont(sans8);
    setStatusBar(clockStatusBar);

    // The keyboard order of the controls that can take the focus; labels never do.
    QWidget *const order[] = {operationChoice, printButton,   wholePartBox, denominatorBox,
                              numeratorBox,    checkButton,   countChoice,  fractionButton,
                              decimalButton,   integerButton, answerBox,    orderOfOperationsButton};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void MainWindow::BuildMenus() {
    const auto item = [](QMenu *menu, const char *text, const char *name) {
        QAction *action = menu->addAction(QString::fromLatin1(text));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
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
    connect(operationChoice, &QComboBox::activated, this,
            [this] { ShowArrangement(ArrangementFor(OperationChoiceText())); });

    ConnectProblemButton(integerButton, MakeIntegerProblem);
    ConnectProblemButton(decimalButton, MakeDecimalProblem);
    ConnectProblemButton(fractionButton, MakeFractionProblem);
    ConnectProblemButton(orderOfOperationsButton, MakeOrderOfOperationsProblem);
    connect(printButton, &QPushButton::clicked, this, &MainWindow::Print);
    printRetry_.setSingleShot(true);
    printRetry_.setInterval(kPrintRetryMs);
    connect(&printRetry_, &QTimer::timeout, this, &MainWindow::WritePendingPrints);

    connect(checkButton, &QPushButton::clicked, this, &MainWindow::Check);
    for (AnswerBox *box : {answerBox, wholePartBox, numeratorBox, denominatorBox})
        connect(box, &AnswerBox::enterPressed, this, &MainWindow::Check);

    connect(exitItem, &QAction::triggered, this, &QWidget::close);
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
        if (isVisible()) close();
    });
}

void MainWindow::Load() {
    PlaceWindow(*this, StoredPlacement());
    ClearFeedback();
    answerBox->hide();
    wholePartBox->hide();
    denominatorBox->hide();
    numeratorBox->hide();
    fractionBar->hide();
    orderOfOperationsButton->hide();
    random_->Reseed();
    state_ = DrillState{};
    operationChoice->setFocus();
}

void MainWindow::ShowArrangement(const OperationArrangement &arrangement) {
    if (arrangement.prompt) promptLabel->setText(QLatin1String(arrangement.prompt));
    promptLabel->show();
    countChoice->setVisible(arrangement.termCount);
    for (PictureButton *button : {integerButton, decimalButton, fractionButton})
        button->setVisible(arrangement.threeButtons);
    orderOfOperationsButton->setVisible(arrangement.orderOfOperations);
}

void MainWindow::closeEvent(QCloseEvent *event) {
    // A press still waiting for a busy worksheet writes nothing.
    printRetry_.stop();
    pendingPrints_.clear();
    helpWindows_.DestroyAll();
    if (!isMinimized()) StorePlacement(frameGeometry());
    event->accept();
}

void MainWindow::ShowHelpWindow(HelpWindow which) { helpWindows_.Show(which); }

QWidget *MainWindow::HelpWindowOf(HelpWindow which) const { return helpWindows_.Window(which); }

bool MainWindow::RunEvent(const std::function<void(DrillState &, DrillView &)> &event) {
    return RunDrillEvent(state_, *this, event);
}

void MainWindow::ConnectProblemButton(QPushButton *button, ProblemMaker make) {
    connect(button, &QPushButton::clicked, this, [this, make] {
        RunEvent([this, make](DrillState &state, DrillView &view) { make(state, view, *random_); });
    });
}

void MainWindow::Check() { RunEvent(CheckAnswer); }

void MainWindow::Print() {
    pendingPrints_.push_back({state_.ProblemString, state_.Answer});
    // A press while others wait for a busy file goes behind them.
    if (pendingPrints_.size() == 1) WritePendingPrints();
}

void MainWindow::WritePendingPrints() {
    while (!pendingPrints_.empty()) {
        const PendingPrint &pending = pendingPrints_.front();
        PressOutcome outcome = PressOutcome::Written;
        bool usedUp = false;
        const bool completed = RunEvent([&](DrillState &state, DrillView &) {
            if (questionNumbersUsedUp_) throw DrillError(DrillError::Kind::Overflow, NumbersUsedUpSentence());
            DrillState press = state;
            press.ProblemString = pending.problem;
            press.Answer = pending.answer;
            try {
                outcome = TryPrintToFile(press, worksheetFolder_);
            } catch (const DrillError &error) {
                usedUp = error.kind() == DrillError::Kind::Overflow;
                throw;
            }
            state.FileName = press.FileName;
            state.QuestionNumber = press.QuestionNumber;
        });
        questionNumbersUsedUp_ = questionNumbersUsedUp_ || usedUp;
        if (!completed) {
            pendingPrints_.clear();
            printFailure_ = feedbackLabel->text();
            return;
        }
        if (outcome == PressOutcome::Busy) {
            if (!printWait_.isValid()) printWait_.start();
            if (printWait_.hasExpired(kPrintPatienceMs)) {
                pendingPrints_.clear();
                printWait_.invalidate();
                SetFeedback(StayedBusySentence(state_.FileName));
                printFailure_ = feedbackLabel->text();
                return;
            }
            const QString busy = Text(BusySentence(state_.FileName));
            if (feedbackLabel->text() != busy) {
                SetFeedback(busy.toStdString());
                printFailure_ = busy; // cleared like a failure's sentence once the press is written
            }
            printRetry_.start();
            return;
        }
        pendingPrints_.pop_front();
    }
    printWait_.invalidate();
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
    notice_->Say(problemLabel->text());
}

void MainWindow::ShowSingleAnswerLayout() {
    answerBox->show();
    wholePartBox->hide();
    denominatorBox->hide();
    numeratorBox->hide();
    fractionBar->hide();
    answerBox->setFocus();
    answerBox->clear();
}

void MainWindow::ShowFractionAnswerLayout() {
    answerBox->hide();
    wholePartBox->show();
    denominatorBox->show();
    numeratorBox->show();
    fractionBar->show();
    wholePartBox->setFocus();
    wholePartBox->clear();
    denominatorBox->clear();
    numeratorBox->clear();
}

std::string MainWindow::OperationChoiceText() const { return Text(operationChoice->currentText()); }
std::string MainWindow::TermCountText() const { return Text(countChoice->currentText()); }
std::string MainWindow::SolutionText() const { return Text(answerBox->text()); }
std::string MainWindow::WholepartText() const { return Text(wholePartBox->text()); }
std::string MainWindow::NumeratorText() const { return Text(numeratorBox->text()); }
std::string MainWindow::DenominatorText() const { return Text(denominatorBox->text()); }

} // namespace quorvel
