// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a student who cannot see the screen relies on: every new problem and every feedback text is
// handed to the screen reader as it appears, without moving the focus; and a picture button shows
// where the focus is.

#include "tests/ui/main_window_fixture.h"

#include "ui/picture_button.h"
#include "ui/spoken_notice.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPixmap>

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// What a screen reader is given: the name of the window's notification each time it appears.
// (Screen readers speak a notification as it appears; the accessibility bridge reports exactly
// these show events, which the offscreen platform has no bridge to carry.)
class Listener final : public QObject {
public:
    explicit Listener(MainWindow &window) : notice_(window.findChild<SpokenNotice *>()) {
        if (notice_) notice_->installEventFilter(this);
    }
    SpokenNotice *notice() const { return notice_; }
    QStringList heard;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(notice_);
            heard << (spoken->role() == QAccessible::Notification ? spoken->text(QAccessible::Name)
                                                                  : QStringLiteral("(not a notification)"));
        }
        return false;
    }

private:
    SpokenNotice *notice_;
};

// Draws for an integer problem of two terms: +57, then -3.
void ScriptFiftySevenMinusThree(ScriptedRandomSource &random) {
    for (const float draw : {SignDrawFor(1), DrawFor(57, 100), SignDrawFor(-1), DrawFor(3, 100)}) random.Add(draw);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void eachChangeIsSpoken_data();
    void eachChangeIsSpoken();
    void noticeNeitherTakesFocusNorShows();
    void focusFrameOnPictureButton_data();
    void focusFrameOnPictureButton();
};

void TestAccessibility::eachChangeIsSpoken_data() {
    QTest::addColumn<QStringList>("typed");  // what is in the answer box at each press of Check
    QTest::addColumn<QStringList>("spoken"); // what the screen reader is given after the problem

    const QString sentence = QStringLiteral("The correct answer is  54  Check the rules again.");
    QTest::newRow("right") << QStringList{"54"} << QStringList{"Correct"};
    QTest::newRow("right twice, each verdict spoken") << QStringList{"54", "54"} << QStringList{"Correct", "Correct"};
    QTest::newRow("two misses, then right")
        << QStringList{"1", "1", "54"} << QStringList{"Try Again!", sentence, "Correct"};
    QTest::newRow("too large to read") << QStringList{"1e400"}
                                       << QStringList{"That answer is too large a number; type a smaller one."};
}

void TestAccessibility::eachChangeIsSpoken() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, spoken);
    ScriptedMainWindow window;
    Listener listener(*window);
    QStringList &heard = listener.heard;
    QVERIFY(ShowAndActivate(*window));
    QVERIFY(heard.isEmpty());
    ScriptFiftySevenMinusThree(*window.random);
    Control<PictureButton>(*window, names::integerButton)->click();
    QVERIFY(!Control<ProblemLabel>(*window, names::problemLabel)->text().isEmpty());
    QCOMPARE(heard, QStringList{Control<ProblemLabel>(*window, names::problemLabel)->text()});

    heard.clear();
    for (const QString &answer : typed) {
        Control<AnswerBox>(*window, names::answerBox)->setText(answer);
        Control<PictureButton>(*window, names::checkButton)->click();
        QCOMPARE(heard.value(heard.size() - 1), Control<QLabel>(*window, names::feedbackLabel)->text());
    }
    QCOMPARE(heard, spoken);
    QCOMPARE(QApplication::focusWidget(), Control<AnswerBox>(*window, names::answerBox));
}

void TestAccessibility::noticeNeitherTakesFocusNorShows() {
    ScriptedMainWindow window;
    Listener listener(*window);
    QStringList &heard = listener.heard;
    QVERIFY(ShowAndActivate(*window));
    Control<DropDownBox>(*window, names::countChoice)->setCurrentText(QStringLiteral("-3"));
    Control<PictureButton>(*window, names::integerButton)->click();
    const QString refusal = QStringLiteral("The number of numbers cannot be negative; pick a number from the list.");
    QCOMPARE(Control<QLabel>(*window, names::feedbackLabel)->text(), refusal);
    QCOMPARE(heard, QStringList{refusal});

    SpokenNotice *notice = listener.notice();
    QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
    QVERIFY(notice->size().isEmpty());
    QCOMPARE(QApplication::focusWidget(), Control<DropDownBox>(*window, names::operationChoice));

    heard.clear();
    notice->Say(QString());
    QVERIFY(heard.isEmpty());
}

void TestAccessibility::focusFrameOnPictureButton_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("reason");
    QTest::newRow("scale 1, by keyboard") << 1.0 << int(Qt::TabFocusReason);
    QTest::newRow("scale 1, by mouse") << 1.0 << int(Qt::MouseFocusReason);
    QTest::newRow("scale 2, by keyboard") << 2.0 << int(Qt::TabFocusReason);
}

void TestAccessibility::focusFrameOnPictureButton() {
    QFETCH(qreal, ratio);
    QFETCH(int, reason);
    QWidget window;
    auto *other = new QPushButton(QStringLiteral("other"), &window);
    auto *button = new PictureButton(QStringLiteral("face_check"), QStringLiteral("Check"), Qt::white, &window);
    button->setGeometry(10, 40, 81, 41);
    QVERIFY(ShowAndActivate(window));

    const auto render = [&] {
        QPixmap pixmap(button->size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        button->render(&pixmap);
        return pixmap.toImage();
    };
    other->setFocus();
    const QImage without = render();
    button->setFocus(Qt::FocusReason(reason));
    QVERIFY(button->hasFocus());
    const QImage with = render();

    // Just inside the bevel, all round: a black ring 2 pixels wide, then a white one.
    const int w = with.width(), h = with.height(), d = qRound(ratio);
    const QPoint black[] = {{2 * d, h / 2}, {w - 1 - 2 * d, h / 2}, {w / 2, 2 * d}, {w / 2, h - 1 - 2 * d}};
    const QPoint white[] = {{4 * d, h / 2}, {w - 1 - 4 * d, h / 2}, {w / 2, 4 * d}, {w / 2, h - 1 - 4 * d}};
    for (const QPoint &at : black) QCOMPARE(with.pixelColor(at), QColor(Qt::black));
    for (const QPoint &at : white) QCOMPARE(with.pixelColor(at), QColor(Qt::white));
    // Without the focus, the picture shows there.
    int unchanged = 0;
    for (const QPoint &at : black) unchanged += without.pixelColor(at) == with.pixelColor(at);
    QCOMPARE(unchanged, 0);
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
