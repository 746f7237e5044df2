// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/rules_window.h"

#include "assets/pictures.h"
#include "fonts/fonts.h"
#include "ui/control_names.h"
#include "ui/picture_box.h"
#include "ui/picture_button.h"
#include "ui/plain_label.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace quorvel {

namespace {

constexpr int kClientWidth = 883;
const QString kCaption = QStringLiteral("Rules");
const QString kCloseWording = QStringLiteral("Close Rules");

// A text too long for its box is set this much smaller at most, rather than cut off.
constexpr qreal kLargestShrinkPoints = 2.25;

QFont MakeFont(const RulesFont &font) {
    QFont made = DrillFont(font.family, font.pointSize, font.bold);
    // The boxes were sized for glyphs of whole-pixel widths: "-14+(-23)" fills its 65 pixels
    // exactly that way, and would not fit with fractional widths.
    made.setHintingPreference(QFont::PreferFullHinting);
    return made;
}

QWidget *MakeLabel(const RulesItem &item, QWidget *window) {
    auto *label = new QLabel(QString::fromUtf8(item.text), window);
    MakePlainLabel(*label, MakeFont(item.font), item.alignment);
    // A text without a blank has no word boundary to wrap at: an example such as "-14+(-23)"
    // stays on its line instead of splitting at a sign or a bracket.
    label->setWordWrap(label->text().contains(QLatin1Char(' ')));
    return label;
}

// The three sentences on exponents need four lines of 12 pt, and their box holds three and a half:
// the last line would lose its lower half and touch the next explanation. Such a text is set in
// the largest size in which all its lines fit, with their descenders.
void FitLabelText(QLabel &label) {
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QFont font = label.font();
    label.setFont(
        FontThatFits(font, label.text(), label.contentsRect(), flags, font.pointSizeF() - kLargestShrinkPoints));
}

QWidget *MakeCloseButton(const RulesItem &item, QWidget *window) {
    auto *button = new PictureButton(QString::fromUtf8(item.text), kCloseWording,
                                     window->palette().color(QPalette::Button), window);
    button->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button, &QPushButton::clicked, window, &QWidget::hide);
    return button;
}

QWidget *MakeItem(const RulesItem &item, QWidget *window) {
    switch (item.kind) {
    case RulesItem::Kind::Label: return MakeLabel(item, window);
    case RulesItem::Kind::Picture: return new PictureBox(QString::fromUtf8(item.text), Qt::transparent, window);
    case RulesItem::Kind::CloseButton: return MakeCloseButton(item, window);
    }
    return nullptr;
}

} // namespace

QWidget *CreateRulesWindow(const char *objectName, int clientHeight, std::span<const RulesItem> items) {
    auto *window = new PictureBox(QStringLiteral("rules_background"), Qt::white, nullptr);
    window->setObjectName(QString::fromUtf8(objectName));
    window->setWindowTitle(kCaption);
    window->setWindowIcon(WindowIcon());
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The program ends with its main window, whatever help window is still open.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->resize(kClientWidth, clientHeight);

    for (const RulesItem &item : items) {
        QWidget *widget = MakeItem(item, window);
        widget->setGeometry(item.geometry);
        if (item.kind == RulesItem::Kind::Label) FitLabelText(*static_cast<QLabel *>(widget));
        if (item.kind == RulesItem::Kind::CloseButton) {
            widget->setObjectName(QString::fromLatin1(names::closeButton));
            widget->setFocus();
        } else {
            widget->setFocusPolicy(Qt::NoFocus);
        }
        // Texts stay readable where an ornament reaches into a label's box.
        if (item.kind == RulesItem::Kind::Picture) widget->lower();
    }
    return window;
}

} // namespace quorvel
