// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The options the form of the teachers' window holds: filled in from the settings or a section,
// what each control offers for the kind and operation chosen, read back as the command line's
// options, and the refusals shown beside their controls.

#include "worksheet_window/worksheet_window.h"

#include "engine/problem_data.h"
#include "worksheet_maker/option_words.h"
#include "worksheet_maker/sheet_option_table.h"
#include "worksheet_window/bounded_spin_box.h"
#include "worksheet_window/preview_layout_worker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace quorvel {

namespace {

// A choice's name from the lists of option_words.h, in the language installed.
QString ChoiceName(const char *name) { return QCoreApplication::translate("SheetChoice", name); }

} // namespace

void WorksheetWindow::Apply(const WindowSettings &settings) {
    const SheetOptions &o = settings.options;
    ApplySection(o);
    filling_ = true;
    versionsBox_->setValue(o.versions);
    seedEdit_->setText(QString::number(o.seed));
    seedEdit_->setCursorPosition(0);
    titleEdit_->setText(o.title);
    titleEdit_->setCursorPosition(0);
    instructionsEdit_->setText(o.instructions);
    instructionsEdit_->setCursorPosition(0);
    columnsBox_->setValue(o.columns);
    spaceBox_->setCurrentIndex(std::max(0, spaceBox_->findData(static_cast<int>(o.space))));
    paperBox_->setCurrentIndex(std::max(0, paperBox_->findData(static_cast<int>(o.paper))));
    printSizeBox_->setCurrentIndex(std::max(0, printSizeBox_->findData(static_cast<int>(o.printSize))));
    keyBox_->setCurrentIndex(std::max(0, keyBox_->findData(static_cast<int>(settings.key))));
    keyStyleBox_->setCurrentIndex(std::max(0, keyStyleBox_->findData(static_cast<int>(o.keyStyle))));
    zoomBox_->setCurrentIndex(std::max(0, zoomBox_->findData(settings.zoom)));
    pdfFolder_ = settings.pdfFolder;
    textFolder_ = settings.textFolder;
    printFolder_ = settings.printFolder;
    languageChosen_ = settings.language;
    printKeysBox_->setEnabled(settings.key != KeyPlacement::None);
    ApplySections(o);
    filling_ = false;
}

// The problem options of one section into the form's controls.
void WorksheetWindow::ApplySection(const SheetOptions &o) {
    filling_ = true;
    kindBox_->setCurrentIndex(std::max(0, kindBox_->findData(static_cast<int>(o.kind))));
    OfferWhatFits();
    operationBox_->setCurrentIndex(std::max(0, operationBox_->findData(o.operation)));
    drawsBox_->setCurrentIndex(std::max(0, drawsBox_->findData(o.drillDraws)));
    levelBox_->setCurrentIndex(std::max(0, levelBox_->findData(o.level ? static_cast<int>(*o.level) : -1)));
    OfferWhatFits();
    const LevelSizes sizes = SizesOfLevel();
    if (numbersBox_->isEnabled()) numbersBox_->setValue(o.numbers.value_or(sizes.numbers));
    largestBox_->setValue(o.largest.value_or(sizes.largest));
    smallestBox_->setValue(o.smallest.value_or(0));
    signsBox_->setCurrentIndex(std::max(0, signsBox_->findData(static_cast<int>(o.signs))));
    noZeroBox_->setChecked(o.noZero);
    wholeQuotientsBox_->setChecked(o.wholeAnswers && wholeQuotientsBox_->isEnabled());
    problemsBox_->setValue(o.problems);
    directionsEdit_->setText(o.directions);
    directionsEdit_->setCursorPosition(0);
    filling_ = false;
}

// Each control offers only what the kind and operation can make.
void WorksheetWindow::OfferWhatFits() {
    const bool filling = filling_;
    filling_ = true;
    const auto kind = static_cast<ProblemKind>(kindBox_->currentData().toInt());
    const QString operation = operationBox_->currentData().toString();
    const QStringList operations = OperationsAllowed(kind);
    QStringList offered;
    for (int i = 0; i < operationBox_->count(); ++i) offered << operationBox_->itemData(i).toString();
    if (offered != operations) {
        const QSignalBlocker quiet(operationBox_);
        operationBox_->clear();
        for (const QString &name : operations)
            operationBox_->addItem(ChoiceName(OperationLabel(name).toLatin1().constData()), name);
        operationBox_->setCurrentIndex(std::max(0, static_cast<int>(operations.indexOf(operation))));
    }
    const QString chosen = operationBox_->currentData().toString();
    operationBox_->setEnabled(operations.size() > 1);

    const NumberRange range = NumbersAllowed(kind, chosen);
    const bool wasFewest = numbersBox_->value() == numbersBox_->Fewest();
    numbersBox_->SetAllowed(range.fewest, range.most);
    if (wasFewest) numbersBox_->setValue(range.fewest);
    numbersBox_->setEnabled(range.fewest != range.most);
    numbersBox_->setToolTip(range.fewest == range.most
                                ? tr("These problems always have %1 numbers.").arg(range.fewest)
                                : tr("From %1 to %2 for these problems.").arg(range.fewest).arg(range.most));

    // The largest number follows the kind's own largest while it is left there.
    const int drillLargest = DrillLargest(kind);
    const bool atMost = largestBox_->value() == largestBox_->Most();
    largestBox_->SetAllowed(1, drillLargest);
    if (atMost) largestBox_->setValue(drillLargest);
    largestBox_->setToolTip(tr("From 1 to %1, the drill's own largest for these problems.").arg(drillLargest));

    SheetOptions asked;
    asked.kind = kind;
    asked.operation = chosen;
    asked.drillDraws = drawsBox_->currentData().toBool();
    const bool quotients = WholeAnswersFit(asked);
    if (!quotients) wholeQuotientsBox_->setChecked(false);
    wholeQuotientsBox_->setEnabled(quotients);
    wholeQuotientsBox_->setToolTip(quotients ? tr("Every answer a whole number")
                                             : tr("For dividing integers or decimals, and order of "
                                                  "operations"));
    // The lesson's own choices go with the lesson draws only.
    smallestBox_->SetAllowed(0, drillLargest);
    for (QWidget *lesson : std::initializer_list<QWidget *>{levelBox_, smallestBox_, signsBox_, noZeroBox_})
        lesson->setEnabled(!asked.drillDraws);
    filling_ = filling;
}

// What the level chosen (or none) makes of the numbers in a problem and the largest number when
// they are not given: the boxes start there, and only a change from it is an option of its own.
WorksheetWindow::LevelSizes WorksheetWindow::SizesOfLevel() const {
    const auto kind = static_cast<ProblemKind>(kindBox_->currentData().toInt());
    const QString operation = operationBox_->currentData().toString();
    const int level = levelBox_->currentData().toInt();
    const NumberRange range = NumbersAllowed(kind, operation);
    if (level < 0 || drawsBox_->currentData().toBool()) return {range.fewest, DrillLargest(kind)};
    SheetOptions asked;
    asked.kind = kind;
    asked.operation = operation;
    asked.level = static_cast<LessonLevel>(level);
    const LessonRequest lesson = LessonRequestOfOptions(asked);
    return {std::clamp(lesson.terms, range.fewest, range.most), std::clamp(lesson.largest, 1, DrillLargest(kind))};
}

void WorksheetWindow::FillFromLevel() {
    if (filling_) return;
    filling_ = true;
    const LevelSizes sizes = SizesOfLevel();
    if (numbersBox_->isEnabled()) numbersBox_->setValue(sizes.numbers);
    largestBox_->setValue(sizes.largest);
    filling_ = false;
}

SheetOptions WorksheetWindow::Options() const { return WithSections(FormOptions()); }

SheetOptions WorksheetWindow::FormOptions() const {
    SheetOptions o;
    o.kind = static_cast<ProblemKind>(kindBox_->currentData().toInt());
    o.operation = operationBox_->currentData().toString();
    const LevelSizes sizes = SizesOfLevel();
    if (numbersBox_->isEnabled() && numbersBox_->value() != sizes.numbers) o.numbers = numbersBox_->value();
    o.problems = problemsBox_->value();
    o.directions = directionsEdit_->text().trimmed();
    if (largestBox_->value() != sizes.largest) o.largest = largestBox_->value();
    o.wholeAnswers = wholeQuotientsBox_->isChecked();
    o.drillDraws = drawsBox_->currentData().toBool();
    if (!o.drillDraws) {
        if (smallestBox_->value() != 0) o.smallest = smallestBox_->value();
        o.noZero = noZeroBox_->isChecked();
        o.signs = static_cast<LessonSigns>(signsBox_->currentData().toInt());
        if (const int level = levelBox_->currentData().toInt(); level >= 0) o.level = static_cast<LessonLevel>(level);
    }
    o.versions = versionsBox_->value();
    o.seed = seedEdit_->text().toULongLong();
    o.seedGiven = true;
    o.title = titleEdit_->text().trimmed();
    o.instructions = instructionsEdit_->text().trimmed();
    o.columns = columnsBox_->value();
    o.space = static_cast<WorkSpace>(spaceBox_->currentData().toInt());
    o.paper = static_cast<QPageSize::PageSizeId>(paperBox_->currentData().toInt());
    o.printSize = static_cast<PrintSize>(printSizeBox_->currentData().toInt());
    o.keyStyle = static_cast<KeyStyle>(keyStyleBox_->currentData().toInt());
    o.output = lastFile_.isEmpty() ? QStringLiteral("worksheet.pdf") : lastFile_;
    return o;
}

KeyPlacement WorksheetWindow::Key() const { return static_cast<KeyPlacement>(keyBox_->currentData().toInt()); }

ClassSet WorksheetWindow::PrintedSet() const {
    return {copiesBox_->value(), printKeysBox_->isChecked() && Key() != KeyPlacement::None};
}

WindowSettings WorksheetWindow::Settings() const {
    WindowSettings settings;
    settings.options = Options();
    settings.key = Key();
    settings.zoom = zoomBox_->currentData().toInt();
    settings.pdfFolder = pdfFolder_;
    settings.textFolder = textFolder_;
    settings.printFolder = printFolder_;
    settings.language = languageChosen_;
    return settings;
}

OptionRefusals WorksheetWindow::Refusals() const {
    OptionRefusals wrong;
    // The seed is read by the command line's own reader, for the same sentence.
    SheetOptions seedRead;
    if (const QString refused = FindSheetOption(u"seed")->read(seedRead, seedEdit_->text(),
                                                               OptionsGiven{{QStringLiteral("seed")}});
        !refused.isEmpty())
        wrong.push_back({QStringLiteral("seed"), refused});
    // The output's name is the dialog's business, not the form's.
    SheetOptions o = Options();
    o.output = QStringLiteral("worksheet.pdf");
    for (OptionRefusal &refusal : RefuseSheetOptions(o)) wrong.push_back(std::move(refusal));
    return wrong;
}

void WorksheetWindow::OptionsChanged() {
    if (filling_) return;
    ShowSectionNames();
    // The layout of options already changed is of no use any more.
    layout_->Stop();
    // A large set takes a moment to lay out: it waits until the typing stops, a small one is
    // shown at once.
    const qint64 problems = qint64{problemsBox_->value()} * std::max(1, versionsBox_->value());
    previewTimer_->start(problems > 2000 ? 300 : 0);
}

void WorksheetWindow::ShowRefusals(const OptionRefusals &refusals) {
    std::map<QString, QStringList> by;
    for (const OptionRefusal &refusal : refusals) {
        // Beside the option's own control; what the form has no control for is shown under the kind.
        const auto control = controls_.find(refusal.option);
        QString option = control == controls_.end() ? QStringLiteral("kind") : refusal.option;
        if (!sentences_.count(option)) {
            option = QStringLiteral("kind");
            for (const auto &[word, widget] : controls_)
                if (widget == control->second && sentences_.count(word)) option = word;
        }
        by[option] << refusal.sentence;
    }
    for (auto &[option, label] : sentences_) {
        const auto found = by.find(option);
        const QString text = found == by.end() ? QString() : found->second.join(u'\n');
        label->setText(text);
        label->setVisible(!text.isEmpty());
        label->setAccessibleName(text);
    }
    for (const auto &[option, control] : controls_) {
        if (!sentences_.count(option)) continue;
        const auto found = by.find(option);
        control->setAccessibleDescription(found == by.end() ? QString() : found->second.join(u' '));
    }
}

} // namespace quorvel
