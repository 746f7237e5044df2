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

frmMain::frmMain(HelpWindowFactory createHelpWindow, std::filesystem::path worksheetFolder,
                 std::unique_ptr<RandomSource> random, QWidget *parent)
    : QMainWindow(parent), random_(std::move(random)), worksheetFolder_(std::move(worksheetFolder)),
      helpWindows_(std::move(createHelpWindow)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Quorvel"));
    setWindowIcon(WindowIcon());
    BuildControls();
    notice_ = new SpokenNotice(centralWidget());
    BuildMenus();
    ConnectEvents();
    Load();
}

frmMain::~frmMain() = default;

void frmMain::BuildControls() {
    auto *area = new PictureBox(QStringLiteral("main_background"), palette().color(QPalette::Button), this);
    area->setObjectName(QStringLiteral("clientArea"));
    setCentralWidget(area);

    const QFont comic12 = DrillFont("Comic Sans MS", 12);
    const QFont comic14 = DrillFont("Comic Sans MS", 14.25);
    const QFont sans8 = DrillFont("MS Sans Serif", 8.25);
    const QFont sans13 = LineFont();
    const QFont sans18 = DrillFont("MS Sans Serif", 18);
    const Qt::Alignment right = Qt::AlignRight;
    const Qt::Alignment left = Qt::AlignLeft;

    comboOpperationChoice = MakeDropDown(area, "comboOpperationChoice", {16, 8, 329, 31}, comic12,
                                         {QLatin1String(kAdditionOnly), QLatin1String(kSubtractionOnly),
                                          QLatin1String(kAddSubtractCombination), QLatin1String(kMultiplicationOnly),
                                          QLatin1String(kDivisionOnly), QLatin1String(kOrderOfOperations)});
    Label2 = MakeLabel(area, "Label2", {8, 56, 481, 33}, comic14, right, QLatin1String(kPromptAdd));
    ComboNumber = MakeDropDown(area, "ComboNumber", {512, 56, 65, 21}, sans8,
                               {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                                QStringLiteral("10")});
    ComboNumber->setCurrentIndex(-1);
    ComboNumber->clearEditText();
    cmdOperations = MakePictureButton(area, "cmdOperations", {152, 112, 113, 57}, "face_order_of_operations",
                                      "Order of Operations");
    cmdWhole = MakePictureButton(area, "cmdWhole", {264, 112, 113, 57}, "face_integer", "Integer");
    cmdMedium = MakePictureButton(area, "cmdMedium", {376, 112, 113, 57}, "face_decimal", "Decimal");
    cmdHard = MakePictureButton(area, "cmdHard", {488, 112, 113, 57}, "face_fraction", "Fraction");
    txtNumerator = MakeAnswerBox(area, "txtNumerator", {632, 200, 49, 33}, sans13);
    txtWholepart = MakeAnswerBox(area, "txtWholepart", {560, 224, 65, 41}, sans13);
    lblProblem = MakeLabel<ProblemLabel>(area, "lblProblem", {8, 232, 505, 57}, sans13, right);
    Label1 = MakeLabel(area, "Label1", {520, 240, 17, 25}, sans18, left, QStringLiteral("="));
    txtSolution = MakeAnswerBox(area, "txtSolution", {544, 240, 177, 33}, sans13);
    // The fraction bar: a line from (632, 240) to (680, 240), 5 pixels thick, black like the
    // labels' text over the picture.
    Line1 = Place(new QWidget(area), "Line1", {632, 238, 48, 5});
    Line1->setBackgroundRole(QPalette::WindowText);
    SetColours(Line1, {{QPalette::WindowText, Qt::black}});
    Line1->setAutoFillBackground(true);
    txtDenominator = MakeAnswerBox(area, "txtDenominator", {632, 248, 57, 33}, sans13);
    cmdCheck = MakePictureButton(area, "cmdCheck", {616, 296, 81, 41}, "face_check", "Check");
    cmdPrint = MakePictureButton(area, "cmdPrint", {608, 344, 105, 57}, "face_print_to_file", "Print to File");
    lblfeedback = MakeLabel(area, "lblfeedback", {8, 424, 633, 57}, sans13, right);
    lblfeedback->setWordWrap(true);
    SetColours(lblfeedback, {{QPalette::WindowText, QColor(255, 0, 0)}});

    // The boxes show no caption of their own; these are the names a screen reader speaks for them.
    const std::pair<QWidget *, const char *> spokenNames[] = {
        {comboOpperationChoice, "Operation"}, {ComboNumber, "How many numbers"}, {txtSolution, "Answer"},
        {txtWholepart, "Whole part"},         {txtNumerator, "Numerator"},       {txtDenominator, "Denominator"}};
    for (const auto &[widget, name] : spokenNames) widget->setAccessibleName(QString::fromLatin1(name));

    sbStatusBar = new ClockStatusBar(QStringLiteral("Status"), this);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    sbStatusBar->setFont(sans8);
    setStatusBar(sbStatusBar);

    // The keyboard order of the controls that can take the focus; labels never do.
    QWidget *const order[] = {
        comboOpperationChoice, cmdPrint, txtWholepart, txtDenominator, txtNumerator, cmdCheck,
        ComboNumber,           cmdHard,  cmdMedium,    cmdWhole,       txtSolution,  cmdOperations};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void frmMain::BuildMenus() {
    const auto item = [](QMenu *menu, const char *text, const char *name) {
        QAction *action = menu->addAction(QString::fromLatin1(text));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileExit = item(mnuFile, "E&xit", "mnuFileExit");
    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuQuestions = item(mnuHelp, "Questions", "mnuQuestions");
    cmdaddRules = item(mnuHelp, "Addition and Subtraction Rules", "cmdaddRules");
    mnuMultRules = item(mnuHelp, "Multiplication and Division Rules", "mnuMultRules");
    mnuOperat = item(mnuHelp, "Order of Operations", "mnuOperat");
}

void frmMain::ConnectEvents() {
    connect(comboOpperationChoice, &QComboBox::activated, this,
            [this] { ShowArrangement(ArrangementFor(OperationChoiceText())); });

    ConnectProblemButton(cmdWhole, MakeIntegerProblem);
    ConnectProblemButton(cmdMedium, MakeDecimalProblem);
    ConnectProblemButton(cmdHard, MakeFractionProblem);
    ConnectProblemButton(cmdOperations, MakeOrderOfOperationsProblem);
    connect(cmdPrint, &QPushButton::clicked, this, &frmMain::Print);
    printRetry_.setSingleShot(true);
    printRetry_.setInterval(kPrintRetryMs);
    connect(&printRetry_, &QTimer::timeout, this, &frmMain::WritePendingPrints);

    connect(cmdCheck, &QPushButton::clicked, this, &frmMain::Check);
    for (AnswerBox *box : {txtSolution, txtWholepart, txtNumerator, txtDenominator})
        connect(box, &AnswerBox::enterPressed, this, &frmMain::Check);

    connect(mnuFileExit, &QAction::triggered, this, &QWidget::close);
    const std::pair<QAction *, HelpWindow> help[] = {{mnuQuestions, HelpWindow::Questions},
                                                     {cmdaddRules, HelpWindow::AddRules},
                                                     {mnuMultRules, HelpWindow::MultRules},
                                                     {mnuOperat, HelpWindow::OrderRules}};
    for (const auto &[action, which] : help)
        connect(action, &QAction::triggered, this, [this, which = which] { ShowHelpWindow(which); });

    // The end of the session quits the program without closing its windows: close this one
    // first, so the close step still runs.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (isVisible()) close();
    });
}

void frmMain::Load() {
    PlaceWindow(*this, StoredPlacement());
    ClearFeedback();
    txtSolution->hide();
    txtWholepart->hide();
    txtDenominator->hide();
    txtNumerator->hide();
    Line1->hide();
    cmdOperations->hide();
    random_->Reseed();
    state_ = DrillState{};
    comboOpperationChoice->setFocus();
}

void frmMain::ShowArrangement(const OperationArrangement &arrangement) {
    if (arrangement.prompt) Label2->setText(QLatin1String(arrangement.prompt));
    Label2->show();
    ComboNumber->setVisible(arrangement.termCount);
    for (PictureButton *button : {cmdWhole, cmdMedium, cmdHard}) button->setVisible(arrangement.threeButtons);
    cmdOperations->setVisible(arrangement.orderOfOperations);
}

void frmMain::closeEvent(QCloseEvent *event) {
    // A press still waiting for a busy worksheet writes nothing.
    printRetry_.stop();
    pendingPrints_.clear();
    helpWindows_.DestroyAll();
    if (!isMinimized()) StorePlacement(frameGeometry());
    event->accept();
}

void frmMain::ShowHelpWindow(HelpWindow which) { helpWindows_.Show(which); }

QWidget *frmMain::HelpWindowOf(HelpWindow which) const { return helpWindows_.Window(which); }

bool frmMain::RunEvent(const std::function<void(DrillState &, DrillView &)> &event) {
    return RunDrillEvent(state_, *this, event);
}

void frmMain::ConnectProblemButton(QPushButton *button, ProblemMaker make) {
    connect(button, &QPushButton::clicked, this, [this, make] {
        RunEvent([this, make](DrillState &state, DrillView &view) { make(state, view, *random_); });
    });
}

void frmMain::Check() { RunEvent(CheckAnswer); }

void frmMain::Print() {
    pendingPrints_.push_back({state_.ProblemString, state_.Answer});
    // A press while others wait for a busy file goes behind them.
    if (pendingPrints_.size() == 1) WritePendingPrints();
}

void frmMain::WritePendingPrints() {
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
            printFailure_ = lblfeedback->text();
            return;
        }
        if (outcome == PressOutcome::Busy) {
            if (!printWait_.isValid()) printWait_.start();
            if (printWait_.hasExpired(kPrintPatienceMs)) {
                pendingPrints_.clear();
                printWait_.invalidate();
                SetFeedback(StayedBusySentence(state_.FileName));
                printFailure_ = lblfeedback->text();
                return;
            }
            const QString busy = Text(BusySentence(state_.FileName));
            if (lblfeedback->text() != busy) {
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
    if (!printFailure_.isEmpty() && lblfeedback->text() == printFailure_) ClearFeedback();
    printFailure_.clear();
}

void frmMain::ClearFeedback() { lblfeedback->clear(); }

void frmMain::SetFeedback(const std::string &text) {
    const QString sentence = Text(text);
    // A sentence naming a worksheet in a long home folder would need more lines than the box
    // holds; it is shown smaller instead of cut off.
    lblfeedback->setFont(FontThatFits(LineFont(), sentence, lblfeedback->contentsRect(),
                                      int(lblfeedback->alignment()) | Qt::TextWordWrap, ProblemLabel::kSmallestPoints));
    lblfeedback->setText(sentence);
    notice_->Say(sentence);
}

void frmMain::SetProblem(const std::string &text) {
    lblProblem->setText(Text(text));
    notice_->Say(lblProblem->text());
}

void frmMain::ShowSingleAnswerLayout() {
    txtSolution->show();
    txtWholepart->hide();
    txtDenominator->hide();
    txtNumerator->hide();
    Line1->hide();
    txtSolution->setFocus();
    txtSolution->clear();
}

void frmMain::ShowFractionAnswerLayout() {
    txtSolution->hide();
    txtWholepart->show();
    txtDenominator->show();
    txtNumerator->show();
    Line1->show();
    txtWholepart->setFocus();
    txtWholepart->clear();
    txtDenominator->clear();
    txtNumerator->clear();
}

std::string frmMain::OperationChoiceText() const { return Text(comboOpperationChoice->currentText()); }
std::string frmMain::TermCountText() const { return Text(ComboNumber->currentText()); }
std::string frmMain::SolutionText() const { return Text(txtSolution->text()); }
std::string frmMain::WholepartText() const { return Text(txtWholepart->text()); }
std::string frmMain::NumeratorText() const { return Text(txtNumerator->text()); }
std::string frmMain::DenominatorText() const { return Text(txtDenominator->text()); }

} // namespace quorvel
