// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The form of the teachers' window: its controls, labelled from the option table, their rows and
// groups, and what a change of one sets going (window_options.cpp reads and fills them).

#include "worksheet_window/worksheet_window.h"

#include "engine/problem_data.h"
#include "worksheet_maker/option_words.h"
#include "worksheet_maker/sheet_option_table.h"
#include "worksheet_window/bounded_spin_box.h"
#include "worksheet_window/preview_layout_worker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvel {

namespace {

// A label as a screen reader says it: without its access key's mark and its colon (French sets a
// space before the colon).
QString Spoken(const QString &label) {
    QString text = label;
    text.remove(u'&');
    if (text.endsWith(u':')) text.chop(1);
    return text.trimmed();
}

// The option table's label of `option` ("&Kind:") in the language installed; lupdate reads the
// labels from the table, in this context.
QString FormLabel(const char *option) {
    const QString label = OptionLabel(option);
    return label.isEmpty() ? label : QCoreApplication::translate("SheetOption", label.toUtf8().constData());
}

// A choice's name from the lists of option_words.h, in the language installed.
QString ChoiceName(const char *name) { return QCoreApplication::translate("SheetChoice", name); }

// The clear button Qt puts inside a line edit has no name of its own for a screen reader.
void OfferClearing(QLineEdit *edit, const QString &spoken) {
    edit->setClearButtonEnabled(true);
    for (QToolButton *button : edit->findChildren<QToolButton *>()) button->setAccessibleName(spoken);
}

} // namespace

QLabel *WorksheetWindow::SentenceLabel(const char *option) {
    auto *label = new QLabel;
    label->setObjectName(QString::fromLatin1(option).remove(u'-') + QStringLiteral("Sentence"));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->hide();
    sentences_[QLatin1String(option)] = label;
    return label;
}

QFormLayout *WorksheetWindow::FormGroup(QVBoxLayout *column, const QString &title) {
    auto *box = new QGroupBox(title);
    auto *rows = new QFormLayout(box);
    rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Rows a little closer than the style's, and a narrower margin under the last: the whole form
    // stays in view on a 1366 x 768 screen, its Language row included.
    rows->setVerticalSpacing(std::min(rows->verticalSpacing(), 4));
    QMargins margins = rows->contentsMargins();
    margins.setBottom(std::min(margins.bottom(), 4));
    rows->setContentsMargins(margins);
    column->addWidget(box);
    return rows;
}

// A row of the form for `option`: its label from the option table, its control, and under them the
// line where what is wrong with the option is shown.
void WorksheetWindow::FormRow(QFormLayout *rows, const char *option, QWidget *control, QWidget *field) {
    LabelledRow(rows, FormLabel(option), option, control, field);
    RegisterControl(option, control);
}

// A labelled row: the label's words are also its access key's target and the control's name for a
// screen reader, so the three never differ in any language. `field` holds the control when the
// row has more; under the row, the line of what is wrong with `option`.
void WorksheetWindow::LabelledRow(QFormLayout *rows, const QString &label, const char *option, QWidget *control,
                                  QWidget *field) {
    auto *name = new QLabel(label);
    rowLabels_.push_back(name);
    name->setBuddy(control);
    control->setAccessibleName(Spoken(label));
    rows->addRow(name, field ? field : control);
    rows->addRow(SentenceLabel(option));
}

// The control's name in the form, and where the refusals of `option` find it.
void WorksheetWindow::RegisterControl(const char *option, QWidget *control) {
    control->setObjectName(QString::fromLatin1(option) +
                           (qobject_cast<QLineEdit *>(control) ? QStringLiteral("Edit") : QStringLiteral("Box")));
    controls_[QLatin1String(option)] = control;
}

template <typename Control>
Control *WorksheetWindow::FormControl(QFormLayout *rows, const char *option) {
    auto *control = new Control;
    FormRow(rows, option, control);
    return control;
}

void WorksheetWindow::BuildWhatGroup(QFormLayout *what) {
    kindBox_ = FormControl<QComboBox>(what, "kind");
    for (const auto &[label, kind] : kKindLabels) kindBox_->addItem(ChoiceName(label), static_cast<int>(kind));
    operationBox_ = FormControl<QComboBox>(what, "operation");
    // A level fills in the numbers below it, which a teacher may then change.
    levelBox_ = FormControl<QComboBox>(what, "level");
    for (const auto &[label, level] : kLevelLabels) levelBox_->addItem(ChoiceName(label), level);
    numbersBox_ = FormControl<BoundedSpinBox>(what, "numbers");
    // The smallest and the largest whole number on one row, as a teacher says it.
    auto *range = new QWidget;
    auto *rangeLayout = new QHBoxLayout(range);
    rangeLayout->setContentsMargins(0, 0, 0, 0);
    smallestBox_ = new BoundedSpinBox;
    largestBox_ = new BoundedSpinBox;
    rangeLayout->addWidget(smallestBox_, 1);
    //: Between the smallest and the largest whole number: "Whole numbers from: [1] to [20]"
    rangeLayout->addWidget(new QLabel(tr("to")));
    rangeLayout->addWidget(largestBox_, 1);
    FormRow(what, "smallest", smallestBox_, range);
    // The second box has no label of its own: a screen reader names it by the option's.
    largestBox_->setAccessibleName(Spoken(FormLabel("largest")));
    RegisterControl("largest", largestBox_);
    what->addRow(SentenceLabel("largest"));
    signsBox_ = FormControl<QComboBox>(what, "signs");
    for (const auto &[label, signs] : kSignsLabels) signsBox_->addItem(ChoiceName(label), static_cast<int>(signs));
    // Two check boxes on one row: the form keeps its height for a small screen.
    wholeQuotientsBox_ = CheckBox("whole-answers", QStringLiteral("wholeQuotientsBox"));
    noZeroBox_ = CheckBox("no-zero", QStringLiteral("noZeroBox"));
    auto *checks = new QHBoxLayout;
    checks->addWidget(wholeQuotientsBox_);
    checks->addSpacing(12); // the second box's square apart from the first one's words
    checks->addWidget(noZeroBox_);
    checks->addStretch(1);
    what->addRow(checks);
    what->addRow(SentenceLabel("whole-answers"));
    what->addRow(SentenceLabel("no-zero"));
    drawsBox_ = FormControl<QComboBox>(what, "draws");
    for (const auto &[label, drill] : kDrawsLabels) drawsBox_->addItem(ChoiceName(label), drill);
}

QCheckBox *WorksheetWindow::CheckBox(const char *option, const QString &name) {
    const QString label = FormLabel(option);
    auto *box = new QCheckBox(label);
    box->setObjectName(name);
    box->setAccessibleName(Spoken(label));
    controls_[QLatin1String(option)] = box;
    return box;
}

void WorksheetWindow::BuildHowManyRows(QFormLayout *section, QFormLayout *sheet) {
    problemsBox_ = FormControl<BoundedSpinBox>(section, "problems");
    problemsBox_->SetAllowed(1, 1000);
    versionsBox_ = FormControl<BoundedSpinBox>(sheet, "versions");
    versionsBox_->SetAllowed(1, 26);
    auto *seedRow = new QWidget;
    auto *seedLayout = new QHBoxLayout(seedRow);
    seedLayout->setContentsMargins(0, 0, 0, 0);
    seedEdit_ = new QLineEdit;
    seedEdit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,20}")), seedEdit_));
    seedEdit_->setToolTip(tr("The same options and seed make the same sheet again."));
    newProblemsButton_ = new QPushButton(tr("New proble&ms"));
    newProblemsButton_->setObjectName(QStringLiteral("newProblemsButton"));
    newProblemsButton_->setAccessibleName(tr("New problems"));
    newProblemsButton_->setToolTip(tr("Draw a new seed: other problems with the same options (Ctrl+R)"));
    seedLayout->addWidget(seedEdit_, 1);
    seedLayout->addWidget(newProblemsButton_);
    FormRow(sheet, "seed", seedEdit_, seedRow);
}

void WorksheetWindow::BuildPageGroup(QFormLayout *page) {
    titleEdit_ = FormControl<QLineEdit>(page, "title");
    OfferClearing(titleEdit_, tr("Clear the title"));
    instructionsEdit_ = FormControl<QLineEdit>(page, "instructions");
    instructionsEdit_->setPlaceholderText(tr("None"));
    OfferClearing(instructionsEdit_, tr("Clear the instructions"));
    columnsBox_ = FormControl<BoundedSpinBox>(page, "columns");
    columnsBox_->SetAllowed(1, 4);
    spaceBox_ = FormControl<QComboBox>(page, "space");
    for (const auto &[label, space] : kSpaceLabels) spaceBox_->addItem(ChoiceName(label), static_cast<int>(space));
    paperBox_ = FormControl<QComboBox>(page, "paper");
    for (const auto &[label, paper] : kPaperLabels) paperBox_->addItem(ChoiceName(label), static_cast<int>(paper));
    printSizeBox_ = FormControl<QComboBox>(page, "print-size");
    for (const auto &[label, size] : kPrintSizeLabels)
        printSizeBox_->addItem(ChoiceName(label), static_cast<int>(size));
    keyBox_ = FormControl<QComboBox>(page, "key");
    keyBox_->addItem(tr("After the sheet"), static_cast<int>(KeyPlacement::WithSheet));
    keyBox_->addItem(tr("In a PDF of its own"), static_cast<int>(KeyPlacement::Separate));
    keyBox_->addItem(tr("Left out"), static_cast<int>(KeyPlacement::None));
    // Leaving the key out is the same control's choice.
    controls_[QStringLiteral("no-key")] = keyBox_;
    keyStyleBox_ = FormControl<QComboBox>(page, "key-style");
    for (const auto &[label, style] : kKeyStyleLabels)
        keyStyleBox_->addItem(ChoiceName(label), static_cast<int>(style));
}

// The language of the window and of its sheets (their words and notation). Each language is named
// in its own words, so a teacher finds theirs whatever the window speaks now.
void WorksheetWindow::BuildLanguageRow(QFormLayout *rows) {
    languageBox_ = new QComboBox;
    languageBox_->setObjectName(QStringLiteral("languageBox"));
    for (const QString &code : SheetLanguages()) languageBox_->addItem(SheetLanguageName(code), code);
    languageBox_->setCurrentIndex(std::max(0, languageBox_->findData(InstalledSheetLanguage())));
    languageBox_->setToolTip(tr("The language of this window and of the sheets, with their decimal mark and signs"));
    //: The label of the window's choice of language, for the window and the sheets alike.
    LabelledRow(rows, tr("Language:"), "language", languageBox_);
}

void WorksheetWindow::ChooseLanguage() {
    const QString code = languageBox_->currentData().toString();
    if (code == InstalledSheetLanguage()) return;
    if (!InstallSheetLanguage(code)) {
        // Only a broken build lacks one of its own translations; the window goes on as it was.
        const QSignalBlocker quiet(languageBox_);
        languageBox_->setCurrentIndex(std::max(0, languageBox_->findData(InstalledSheetLanguage())));
        InstallSheetLanguage(InstalledSheetLanguage());
        QLabel *sentence = sentences_[QStringLiteral("language")];
        sentence->setText(tr("The translation this program was built with could not be loaded; reinstall the "
                             "program."));
        sentence->show();
        return;
    }
    languageChosen_ = code;
    emit languageChanged();
}

QWidget *WorksheetWindow::BuildOutGroup() {
    //: The group of the ways out of the window: saving the sheet and printing it.
    auto *out = new QGroupBox(tr("Out"));
    auto *outLayout = new QVBoxLayout(out);
    auto *buttons = new QHBoxLayout;
    // Save PDF and Print have their keys in the File menu (Ctrl+S, Ctrl+P), which leaves their
    // letters to the form.
    savePdfButton_ = new QPushButton(tr("Save PDF…"));
    savePdfButton_->setObjectName(QStringLiteral("savePdfButton"));
    saveTextButton_ = new QPushButton(tr("Save te&xt files…"));
    saveTextButton_->setObjectName(QStringLiteral("saveTextButton"));
    saveTextButton_->setToolTip(tr("The drill's two worksheet files, \"Quorvel Questions.txt\" and "
                                   "\"Quorvel Answers.txt\", in a folder you choose"));
    printButton_ = new QPushButton(tr("Print…"));
    printButton_->setObjectName(QStringLiteral("printButton"));
    for (QPushButton *button : {savePdfButton_, saveTextButton_, printButton_}) {
        button->setAccessibleName(Spoken(button->text()).remove(QChar(0x2026)));
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    outLayout->addLayout(buttons);
    // The class set on a line of its own: beside the buttons it widened the window past a small
    // screen in the longer languages.
    outLayout->addLayout(BuildClassSetRows());
    outStatus_ = new QLabel;
    outStatus_->setObjectName(QStringLiteral("outStatus"));
    outStatus_->setWordWrap(true);
    outStatus_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    outStatus_->setAccessibleName(tr("What was done"));
    outLayout->addWidget(outStatus_);
    return out;
}

// A class set for the printer: copies of every version, and the keys, which a teacher printing for
// a class usually keeps out of the pile.
QLayout *WorksheetWindow::BuildClassSetRows() {
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    auto *copiesName = new QLabel(tr("C&opies of each version:"));
    copiesBox_ = new QSpinBox;
    copiesBox_->setObjectName(QStringLiteral("copiesBox"));
    copiesBox_->setRange(1, 500);
    copiesBox_->setAccessibleName(tr("Copies of each version"));
    copiesBox_->setToolTip(tr("Printed in turn (A, B, C, A, B, C ...), so they can be handed out by rows"));
    copiesName->setBuddy(copiesBox_);
    printKeysBox_ = new QCheckBox(tr("&Print the keys"));
    printKeysBox_->setObjectName(QStringLiteral("printKeysBox"));
    printKeysBox_->setAccessibleName(tr("Print the keys"));
    printKeysBox_->setChecked(true);
    row->addWidget(copiesName);
    row->addWidget(copiesBox_);
    row->addSpacing(12);
    row->addWidget(printKeysBox_);
    row->addStretch(1);
    return row;
}

void WorksheetWindow::BuildForm(QWidget *form) {
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 6, 0);
    // A section's own options, then the sheet's: the versions and seed belong to the whole sheet.
    QFormLayout *what = FormGroup(column, tr("What the problems are"));
    BuildSectionRows(what);
    BuildWhatGroup(what);
    QFormLayout *page = FormGroup(column, tr("The page"));
    BuildHowManyRows(what, page);
    BuildPageGroup(page);
    BuildLanguageRow(page);
    column->addStretch(1);
    // One column of labels through every group, so the controls line up as one form.
    int widest = 0;
    for (const QLabel *name : rowLabels_) widest = std::max(widest, name->sizeHint().width());
    for (QLabel *name : rowLabels_) name->setMinimumWidth(widest);
    ConnectForm();
}

void WorksheetWindow::ConnectForm() {
    for (QComboBox *box : {kindBox_, operationBox_, drawsBox_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            OfferWhatFits();
            if (levelBox_->currentData().toInt() >= 0) FillFromLevel();
            OptionsChanged();
        });
    for (QSpinBox *box : {static_cast<QSpinBox *>(numbersBox_), static_cast<QSpinBox *>(largestBox_),
                          static_cast<QSpinBox *>(problemsBox_), static_cast<QSpinBox *>(versionsBox_),
                          static_cast<QSpinBox *>(columnsBox_), static_cast<QSpinBox *>(smallestBox_)})
        connect(box, &QSpinBox::valueChanged, this, &WorksheetWindow::OptionsChanged);
    for (QComboBox *box : {spaceBox_, paperBox_, printSizeBox_, keyBox_, keyStyleBox_, signsBox_})
        connect(box, &QComboBox::currentIndexChanged, this, &WorksheetWindow::OptionsChanged);
    connect(levelBox_, &QComboBox::currentIndexChanged, this, [this] {
        FillFromLevel();
        OptionsChanged();
    });
    for (QCheckBox *box : {wholeQuotientsBox_, noZeroBox_})
        connect(box, &QCheckBox::toggled, this, &WorksheetWindow::OptionsChanged);
    for (QLineEdit *edit : {titleEdit_, instructionsEdit_, seedEdit_})
        connect(edit, &QLineEdit::textChanged, this, &WorksheetWindow::OptionsChanged);
    connect(languageBox_, &QComboBox::currentIndexChanged, this, &WorksheetWindow::ChooseLanguage);
    connect(newProblemsButton_, &QPushButton::clicked, this, &WorksheetWindow::NewProblems);
    connect(savePdfButton_, &QPushButton::clicked, this, &WorksheetWindow::AskSavePdf);
    connect(saveTextButton_, &QPushButton::clicked, this, &WorksheetWindow::AskSaveTextFiles);
    connect(printButton_, &QPushButton::clicked, this, &WorksheetWindow::AskPrint);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this), &QShortcut::activated, this,
            &WorksheetWindow::NewProblems);
    // The keys are printed with a single copy and left out of a class set, until the teacher says.
    connect(copiesBox_, &QSpinBox::valueChanged, this, [this](int copies) {
        if (!keysChosen_) printKeysBox_->setChecked(copies == 1);
    });
    connect(printKeysBox_, &QCheckBox::clicked, this, [this] { keysChosen_ = true; });
    connect(keyBox_, &QComboBox::currentIndexChanged, this, [this] {
        printKeysBox_->setEnabled(Key() != KeyPlacement::None);
        printKeysBox_->setToolTip(Key() == KeyPlacement::None ? tr("The answer key is left out") : QString());
    });
}

} // namespace quorvel
