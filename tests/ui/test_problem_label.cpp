// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Long problems on screen: where a problem may break onto a second line, and, rendered in the main
// window for the widest problems of every kind and count, that the whole problem lies inside the
// problem label. Runs at several scale factors (see CMakeLists.txt).

#include "tests/ui/main_window_fixture.h"

#include "engine/decimal_problems.h"
#include "engine/fraction_problems.h"
#include "engine/integer_problems.h"
#include "engine/new_problem.h"
#include "engine/order_of_operations_problems.h"
#include "tests/support/fake_drill_view.h"
#include "ui/problem_label.h"

#include <QFontMetricsF>
#include <QImage>

using namespace quorvel;
using namespace quorvel::testing;

namespace {

struct Kind {
    const char *name;
    ProblemMaker make;
};

constexpr Kind kKinds[] = {{"integer", MakeIntegerProblem},
                           {"decimal", MakeDecimalProblem},
                           {"fraction", MakeFractionProblem},
                           {"order of operations", MakeOrderOfOperationsProblem}};

constexpr const char *kOperations[] = {kAdditionOnly, kSubtractionOnly, kAddSubtractCombination, kMultiplicationOnly,
                                       kDivisionOnly};

// The widest of many problems the engine makes of this kind and count, over every operation, as
// the problem label's font measures them.
QString WidestProblem(ProblemMaker make, int count, const QFont &font) {
    const QFontMetricsF metrics(font);
    QString widest;
    SeededRandomSource random(static_cast<std::uint64_t>(count) * 7919);
    for (const char *operation : kOperations) {
        for (int i = 0; i < 150; ++i) {
            DrillState state;
            FakeDrillView view;
            view.operationChoice = make == MakeOrderOfOperationsProblem ? kOrderOfOperations : operation;
            view.termCount = std::to_string(count);
            make(state, view, random);
            const QString problem = QString::fromStdString(view.problem);
            if (metrics.horizontalAdvance(problem) > metrics.horizontalAdvance(widest)) widest = problem;
        }
    }
    return widest;
}

// The bounding box of the pixels that differ between two renders, in logical pixels.
QRect ChangedPixels(const QImage &before, const QImage &after) {
    QRect changed;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) changed |= QRect(x, y, 1, 1);
        }
    }
    const qreal ratio = after.devicePixelRatio();
    return QRectF(changed.x() / ratio, changed.y() / ratio, changed.width() / ratio, changed.height() / ratio)
        .toAlignedRect();
}

// Where the layout puts the ink of its lines, in the label's coordinates.
QRectF LaidOutInk(const ProblemLabel &label) {
    const ProblemLayout layout = label.Layout();
    const QFontMetricsF metrics(layout.font);
    QRectF line = label.contentsRect();
    line.setHeight(metrics.height());
    QRectF ink;
    for (const QString &text : layout.lines) {
        const qreal width = metrics.horizontalAdvance(text);
        const QRectF glyphs = metrics.tightBoundingRect(text);
        ink |= glyphs.translated(line.right() - width, line.top() + metrics.ascent());
        line.translate(0, metrics.lineSpacing());
    }
    return ink;
}

} // namespace

class TestProblemLabel : public QObject {
    Q_OBJECT

private slots:
    void piecesBreakOnlyBetweenTerms_data();
    void piecesBreakOnlyBetweenTerms();
    void wholeProblemInsideTheLabel_data();
    void wholeProblemInsideTheLabel();
    void longerProblemsShowTheirStart_data();
    void longerProblemsShowTheirStart();

private:
    TemporarySettings settings_;
};

void TestProblemLabel::piecesBreakOnlyBetweenTerms_data() {
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("integer") << " 57 +(-3)  + 97  -(12) " << QStringList{" 57 ", "+", "(-3)  ", "+ 97  ", "-", "(12) "};
    QTest::newRow("decimal") << "(-12.5)*( 7)/(-0.25)" << QStringList{"(-12.5)*", "( 7)/", "(-0.25)"};
    QTest::newRow("fraction") << "(-2 3/4)+( 0 1/12)" << QStringList{"(-2 3/4)+", "( 0 1/12)"};
    QTest::newRow("order of operations") << "(-4) / {[(-3)+5-(-2)^2] * 6}"
                                         << QStringList{"(-4) ", "/ {[(-3)+", "5-", "(-2)^2] ", "* 6}"};
}

// Every piece ends after a sign or a blank, and the pieces give the problem back.
void TestProblemLabel::piecesBreakOnlyBetweenTerms() {
    QFETCH(QString, problem);
    QFETCH(QStringList, pieces);
    QCOMPARE(ProblemPieces(problem), pieces);
}

void TestProblemLabel::wholeProblemInsideTheLabel_data() {
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("oneLine");
    const QFont font = Control<ProblemLabel>(*ScriptedMainWindow(), names::problemLabel)->font();
    const QFontMetricsF metrics(font);
    for (const Kind &kind : kKinds) {
        const bool orderOfOperations = kind.make == MakeOrderOfOperationsProblem;
        for (int count = orderOfOperations ? 3 : 2; count <= (orderOfOperations ? 11 : 12); ++count) {
            if (kind.make == MakeFractionProblem && count > 5) break; // five terms at most
            const QString problem = WidestProblem(kind.make, count, font);
            QTest::addRow("%s of %d", kind.name, count) << problem << (metrics.horizontalAdvance(problem) <= 505);
        }
    }
    // The widest terms there are, in numbers as the list offers them and as typed.
    const auto repeated = [](const QString &first, const QString &joined, int count) {
        QString problem = first;
        for (int i = 1; i < count; ++i) problem += joined;
        return problem;
    };
    for (int count : {10, 12}) {
        const QString integers = repeated("(-99)", " -(-99) ", count);
        const QString decimals = repeated("(-20.88)", "+(-20.88)", count);
        QTest::addRow("widest integer terms, %d", count) << integers << (metrics.horizontalAdvance(integers) <= 505);
        QTest::addRow("widest decimal terms, %d", count) << decimals << (metrics.horizontalAdvance(decimals) <= 505);
    }
    const QString fractions = repeated("(-8 10/11)", "+(-8 10/11)", 5);
    QTest::newRow("widest fraction terms") << fractions << (metrics.horizontalAdvance(fractions) <= 505);
}

// Rendered in the main window, the whole problem lies inside the label's box: what the layout
// says, and what the pixels show. A problem of one line ends next to the "=".
void TestProblemLabel::wholeProblemInsideTheLabel() {
    QFETCH(QString, problem);
    QFETCH(bool, oneLine);
    ScriptedMainWindow window;
    window->resize(898, 600);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.window.get(), kPatienceMs));
    ProblemLabel *label = Control<ProblemLabel>(*window, names::problemLabel);
    QWidget *area = window->centralWidget();

    const QImage empty = area->grab().toImage();
    window->SetProblem(problem.toStdString());
    const QImage shown = area->grab().toImage();

    const ProblemLayout layout = label->Layout();
    QVERIFY(layout.whole);
    QCOMPARE(layout.lines.join(QString()).remove(QLatin1Char(' ')), QString(problem).remove(QLatin1Char(' ')));
    QCOMPARE(layout.lines.size() == 1, oneLine);
    if (oneLine) QCOMPARE(layout.font, label->font());

    const QRectF laidOut = LaidOutInk(*label).translated(label->pos());
    const QRect ink = ChangedPixels(empty, shown);
    const QString where = QStringLiteral("ink %1,%2 %3x%4, laid out %5,%6 %7x%8, label %9,%10 %11x%12")
                              .arg(ink.x())
                              .arg(ink.y())
                              .arg(ink.width())
                              .arg(ink.height())
                              .arg(laidOut.x())
                              .arg(laidOut.y())
                              .arg(laidOut.width())
                              .arg(laidOut.height())
                              .arg(label->x())
                              .arg(label->y())
                              .arg(label->width())
                              .arg(label->height());
    // Glyph edges in fractions of a pixel may reach past the last whole pixel of the box.
    QVERIFY2(QRectF(label->geometry()).adjusted(-1, -1, 1, 1).contains(laidOut), qPrintable(where));
    QVERIFY2(label->geometry().contains(ink), qPrintable(where));
    // The pixels show all the layout holds: nothing cut at any edge (2 pixels for antialiasing).
    const QRect expected = laidOut.toAlignedRect();
    for (const auto &[got, wanted] : {std::pair{ink.left(), expected.left()},
                                      {ink.right(), expected.right()},
                                      {ink.top(), expected.top()},
                                      {ink.bottom(), expected.bottom()}})
        QVERIFY2(std::abs(got - wanted) <= 2, qPrintable(where));
    if (oneLine) QVERIFY2(label->geometry().right() - ink.right() <= 12, qPrintable(where));
}

void TestProblemLabel::longerProblemsShowTheirStart_data() {
    QTest::addColumn<int>("count");
    for (int count : {16, 40, 400, 5000}) QTest::addRow("%d integers", count) << count;
}

// However many numbers are typed, the problem's first terms are on screen.
void TestProblemLabel::longerProblemsShowTheirStart() {
    QFETCH(int, count);
    ScriptedMainWindow window;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.window.get(), kPatienceMs));
    SeededRandomSource random(5);
    DrillState state;
    FakeDrillView view;
    view.termCount = std::to_string(count);
    MakeIntegerProblem(state, view, random);
    window->SetProblem(view.problem);

    const ProblemLayout layout = Control<ProblemLabel>(*window, names::problemLabel)->Layout();
    QVERIFY(!layout.lines.isEmpty());
    QVERIFY2(QString::fromStdString(view.problem).trimmed().startsWith(layout.lines.first()),
             qPrintable(layout.lines.first()));
    const QFontMetricsF metrics(layout.font);
    QVERIFY(static_cast<qreal>(layout.lines.size() - 1) * metrics.lineSpacing() + metrics.height() <= 57);
    for (const QString &line : layout.lines) QVERIFY(metrics.horizontalAdvance(line) <= 505);
    QVERIFY(layout.font.pointSizeF() >= ProblemLabel::kSmallestPoints);
    if (!layout.whole) QVERIFY(layout.lines.last().endsWith(QChar(0x2026)));
}

QTEST_MAIN(TestProblemLabel)
#include "test_problem_label.moc"
