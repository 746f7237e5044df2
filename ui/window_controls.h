// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reaching a window's controls by their object names (ui/control_names.h): the way the tests, the
// benchmarks and the screenshot tool drive the program, and the way the main window finds the
// controls it made from its table.

#include "ui/control_names.h"

#include <QComboBox>
#include <QLabel>
#include <QObject>
#include <QString>

#include <initializer_list>
#include <vector>

namespace quorvel {

// The control of `window` named `name`. A name the window lacks is a fault in the caller, so it
// stops the program there rather than failing later on a null pointer.
template <typename T>
T *Control(const QObject &window, const char *name) {
    T *control = window.findChild<T *>(QString::fromLatin1(name));
    if (!control) qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return control;
}

// The controls of `window` with those names, in that order.
template <typename T>
std::vector<T *> Controls(const QObject &window, std::initializer_list<const char *> names) {
    std::vector<T *> controls;
    for (const char *name : names) controls.push_back(Control<T>(window, name));
    return controls;
}

// How a report names `widget`: its object name, or, for a text without one (the help windows'
// texts have none), its first words in quotes.
inline QString Described(const QWidget &widget) {
    if (!widget.objectName().isEmpty()) return widget.objectName();
    if (const auto *label = qobject_cast<const QLabel *>(&widget))
        return QLatin1Char('"') + label->text().left(32) + QLatin1Char('"');
    return QString::fromLatin1(widget.metaObject()->className());
}

// Picks `operation` from the list of the operation choice, as the student would; text that is no
// entry stands in the edit field as if typed before the pick.
inline void PickOperation(const QObject &window, const QString &operation) {
    auto *choice = Control<QComboBox>(window, names::operationChoice);
    choice->setCurrentText(operation);
    emit choice->activated(choice->currentIndex());
}

} // namespace quorvel
