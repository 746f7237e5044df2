// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drop_down_box.h"

#include <QEvent>
#include <QLineEdit>

#include <cmath>

namespace quorvel {

namespace {

double Luminance(const QColor &colour) {
    const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// Black or white, whichever stands out more on `background`.
QColor ReadableOn(const QColor &background) {
    const double l = Luminance(background);
    return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

DropDownBox::DropDownBox(const QStringList &entries, const QFont &font, QWidget *parent) : QComboBox(parent) {
    setFont(font);
    setEditable(true);
    // Enter adds nothing to the list and picks nothing: with this policy QComboBox leaves Return
    // to the edit field's editingFinished, which is cut below.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // inline completion would change what the student typed
    // When the edit field loses the focus, QComboBox selects the entry that matches the typed text
    // and reports it as picked, as if it had been chosen from the list. Typing alone must not act.
    disconnect(lineEdit(), SIGNAL(editingFinished()), this, SLOT(_q_editingFinished()));
    addItems(entries);
    KeepSelectionReadable();
}

void DropDownBox::changeEvent(QEvent *event) {
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) KeepSelectionReadable();
}

void DropDownBox::KeepSelectionReadable() {
    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::HighlightedText, ReadableOn(colours.color(group, QPalette::Highlight)));
    if (colours != palette()) setPalette(colours);
}

} // namespace quorvel
