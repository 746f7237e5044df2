// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The sections of a review sheet in the teachers' window: the form shows one section's problem
// options at a time, and the row above it chooses, adds, removes and moves the sections. The page
// options are the sheet's, whichever section is shown.

#include "worksheet_window/worksheet_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <utility>

namespace quorvel {

namespace {

QToolButton *SmallButton(const QString &name, const QString &objectName) {
    auto *button = new QToolButton;
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setObjectName(objectName);
    return button;
}

} // namespace

// One row for the sections at the top of the section's own options: a chooser and small buttons,
// so a sheet of one section costs the form one row; the direction line and the dealing in turn
// appear once there are several.
void WorksheetWindow::BuildSectionRows(QFormLayout *what) {
    sectionBox_ = new QComboBox;
    sectionBox_->setObjectName(QStringLiteral("sectionBox"));
    sectionBox_->setToolTip(tr("The section whose problems the form below shows"));
    sectionBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    sectionBox_->setMinimumContentsLength(8);
    addSectionButton_ = SmallButton(tr("Add a section after this one"), QStringLiteral("addSectionButton"));
    addSectionButton_->setText(QStringLiteral("+"));
    removeSectionButton_ = SmallButton(tr("Remove this section"), QStringLiteral("removeSectionButton"));
    removeSectionButton_->setText(QStringLiteral("\u2212"));
    sectionUpButton_ = SmallButton(tr("Move this section up"), QStringLiteral("sectionUpButton"));
    sectionUpButton_->setArrowType(Qt::UpArrow);
    sectionDownButton_ = SmallButton(tr("Move this section down"), QStringLiteral("sectionDownButton"));
    sectionDownButton_->setArrowType(Qt::DownArrow);
    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(2);
    rowLayout->addWidget(sectionBox_, 1);
    for (QToolButton *button : {addSectionButton_, removeSectionButton_, sectionUpButton_, sectionDownButton_})
        rowLayout->addWidget(button);
    LabelledRow(what, tr("Section:"), "section", sectionBox_, row);

    directionsEdit_ = new QLineEdit;
    FormRow(what, "directions", directionsEdit_);
    mixBox_ = CheckBox("mix", QStringLiteral("mixBox"));
    what->addRow(mixBox_);
    sectionRows_ = what;

    connect(sectionBox_, &QComboBox::activated, this, [this](int index) { ShowSection(index); });
    connect(addSectionButton_, &QToolButton::clicked, this, &WorksheetWindow::AddSection);
    connect(removeSectionButton_, &QToolButton::clicked, this, &WorksheetWindow::RemoveSection);
    connect(sectionUpButton_, &QToolButton::clicked, this, [this] { MoveSection(-1); });
    connect(sectionDownButton_, &QToolButton::clicked, this, [this] { MoveSection(1); });
    connect(directionsEdit_, &QLineEdit::textChanged, this, &WorksheetWindow::OptionsChanged);
    connect(mixBox_, &QCheckBox::toggled, this, &WorksheetWindow::OptionsChanged);
}

void WorksheetWindow::ApplySections(const SheetOptions &sheet) {
    sections_.assign(1, sheet);
    sections_.front().laterSections.clear();
    for (const SheetOptions &later : sheet.laterSections) sections_.push_back(later);
    shownSection_ = 0;
    mixBox_->setChecked(sheet.mix);
    ShowSectionNames();
}

SheetOptions WorksheetWindow::WithSections(SheetOptions form) const {
    form.laterSections.clear();
    form.mix = false;
    if (sections_.size() < 2) return form;
    std::vector<SheetOptions> all = sections_;
    TakeSectionOptions(all[static_cast<std::size_t>(shownSection_)], form);
    TakeSectionOptions(form, all.front());
    form.laterSections.assign(all.begin() + 1, all.end());
    form.mix = mixBox_->isChecked();
    return form;
}

void WorksheetWindow::KeepShownSection() {
    TakeSectionOptions(sections_[static_cast<std::size_t>(shownSection_)], FormOptions());
}

void WorksheetWindow::ShowSection(int index) {
    if (index < 0 || index >= static_cast<int>(sections_.size())) return;
    if (index != shownSection_) {
        KeepShownSection();
        shownSection_ = index;
        ApplySection(sections_[static_cast<std::size_t>(index)]);
    }
    OptionsChanged();
}

void WorksheetWindow::AddSection() {
    KeepShownSection();
    // The new section starts as a copy of this one, without its own direction line: a teacher
    // usually changes one thing, the kind or the operation.
    SheetOptions added = sections_[static_cast<std::size_t>(shownSection_)];
    added.directions.clear();
    sections_.insert(sections_.begin() + shownSection_ + 1, std::move(added));
    ++shownSection_;
    ApplySection(sections_[static_cast<std::size_t>(shownSection_)]);
    OptionsChanged();
    kindBox_->setFocus(Qt::TabFocusReason);
}

void WorksheetWindow::RemoveSection() {
    if (sections_.size() < 2) return;
    sections_.erase(sections_.begin() + shownSection_);
    shownSection_ = std::min(shownSection_, static_cast<int>(sections_.size()) - 1);
    ApplySection(sections_[static_cast<std::size_t>(shownSection_)]);
    OptionsChanged();
    sectionBox_->setFocus(Qt::TabFocusReason);
}

void WorksheetWindow::MoveSection(int by) {
    const int to = shownSection_ + by;
    if (to < 0 || to >= static_cast<int>(sections_.size())) return;
    KeepShownSection();
    std::swap(sections_[static_cast<std::size_t>(shownSection_)], sections_[static_cast<std::size_t>(to)]);
    shownSection_ = to;
    OptionsChanged();
}

// The chooser names each section by its number and title; the buttons offer what the
// sections allow; the mix row and the default direction line appear once there are several.
void WorksheetWindow::ShowSectionNames() {
    const SheetOptions form = FormOptions();
    const int count = static_cast<int>(sections_.size());
    const QSignalBlocker quiet(sectionBox_);
    while (sectionBox_->count() > count) sectionBox_->removeItem(sectionBox_->count() - 1);
    for (int i = 0; i < count; ++i) {
        SheetOptions section = form;
        if (i != shownSection_) TakeSectionOptions(section, sections_[static_cast<std::size_t>(i)]);
        section.laterSections.clear();
        //: A section in the chooser: %1 its number, %2 its title ("Adding integers").
        const QString name = tr("%1. %2").arg(i + 1).arg(DefaultTitle(section));
        if (i < sectionBox_->count())
            sectionBox_->setItemText(i, name);
        else
            sectionBox_->addItem(name);
    }
    sectionBox_->setCurrentIndex(shownSection_);
    removeSectionButton_->setEnabled(count > 1);
    sectionUpButton_->setEnabled(shownSection_ > 0);
    sectionDownButton_->setEnabled(shownSection_ < count - 1);
    sectionRows_->setRowVisible(mixBox_, count > 1);
    sectionRows_->setRowVisible(directionsEdit_, count > 1);
    directionsEdit_->setPlaceholderText(count > 1 ? DirectionsOf(form) : tr("None"));
}

} // namespace quorvel
