// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lets Qt Test compare and print the engine's std::string values.

#include <QString>
#include <QtTest>

#include <string>

namespace QTest {
template <>
inline char *toString(const std::string &text) {
    return QTest::toString(QString::fromStdString(text));
}
} // namespace QTest

namespace quorvel::testing {

inline std::string S(const QString &text) { return text.toStdString(); }

} // namespace quorvel::testing
