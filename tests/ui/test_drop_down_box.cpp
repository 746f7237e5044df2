// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The editable drop-down box keeps typed text as typed: leaving it, by the keyboard or by the
// mouse, neither picks an entry that matches the text nor reports a pick. As the focus leaves,
// QComboBox on its own selects the entry whose text was typed and reports it as chosen, which
// would change the drill's prompt and buttons without the student choosing anything. Text in
// another letter case, or no entry's at all, stays too.

#include "tests/support/patience.h"
#include "ui/drop_down_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace quorvel;

class TestDropDownBox : public QObject {
    Q_OBJECT

private slots:
    void typedTextStaysWhenTheFocusLeaves_data();
    void typedTextStaysWhenTheFocusLeaves();
};

void TestDropDownBox::typedTextStaysWhenTheFocusLeaves_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("leave"); // "Tab", "Return then Tab", "click" on the next field
    for (const char *typed : {"division only", "DIVISION ONLY", "Division Only", "addition"}) {
        for (const char *leave : {"Tab", "Return then Tab", "click"})
            QTest::addRow("%s, %s", typed, leave) << QString::fromLatin1(typed) << QString::fromLatin1(leave);
    }
}

void TestDropDownBox::typedTextStaysWhenTheFocusLeaves() {
    QFETCH(QString, typed);
    QFETCH(QString, leave);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new DropDownBox({QStringLiteral("Addition Only"), QStringLiteral("Division Only")}, window.font(),
                                &window);
    auto *next = new QLineEdit(&window);
    layout->addWidget(box);
    layout->addWidget(next);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, kPatienceMs));
    box->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), kPatienceMs);
    QSignalSpy picked(box, &QComboBox::activated);
    QSignalSpy pickedText(box, &QComboBox::textActivated);
    QSignalSpy indexChanged(box, &QComboBox::currentIndexChanged);

    box->lineEdit()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), typed);
    if (leave == QLatin1String("click")) {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, next->mapTo(&window, next->rect().center()));
    } else {
        if (leave.startsWith(QLatin1String("Return"))) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QTRY_VERIFY_WITH_TIMEOUT(next->hasFocus(), kPatienceMs);

    QCOMPARE(box->currentText(), typed);
    QCOMPARE(box->lineEdit()->text(), typed);
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(box->count(), 2);
    QCOMPARE(picked.count(), 0);
    QCOMPARE(pickedText.count(), 0);
    QCOMPARE(indexChanged.count(), 0);
}

QTEST_MAIN(TestDropDownBox)
#include "test_drop_down_box.moc"
