// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's placement: read at load, written at close (not when minimized), in 1/1440
// inch of the outer frame, with a fallback for every value that cannot place the window and for a
// settings file that is damaged or cannot be read; the window still shows, closes and starts again.

#include "tests/ui/main_window_fixture.h"

#include "ui/settings_store.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScreen>

#include <sys/inotify.h>
#include <unistd.h>

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Checks how the main window's placement passes between the settings store and the screen, both
// through StorePlacement and StoredPlacement directly and through whole windows that are shown and
// closed. The helpers convert between screen pixels and 1/1440-inch units at the primary screen's
// logical DPI, and write or read the four keys as plain texts, so each test can set up exactly
// what a start reads and see exactly what a close wrote. init gives every test its own
// TemporarySettings before any window is made, so nothing stored in one test reaches the next.
const QString kApp = QStringLiteral("Quorvel");
const QString kSection = QStringLiteral("Settings");
// The order is left, top, width and height, as in QRect; Store, Stored and UnitsOf rely on it, and
// the data rows pick a key by its index, 0 to 3.
const char *const kKeys[] = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};

// Every conversion uses the primary screen, so the expected pixels assume the window opens there.
double Dpi() { return QGuiApplication::primaryScreen()->logicalDotsPerInch(); }
// At 96 DPI, 1000 units give 1000 * 96 / 1440 = 66.67, rounded to 67 pixels.
int Pixels(double units) { return qRound(units * Dpi() / 1440.0); }
// At 96 DPI, 640 pixels give 640 * 1440 / 96 = 9600 units, written as the text "9600".
QString Units(int pixels) { return QString::number(qRound64(pixels * 1440.0 / Dpi())); }

// texts needs at least four entries, in the order of kKeys.
void Store(const QStringList &texts) {
    for (int i = 0; i < 4; ++i) WriteSetting(kApp, kSection, QString::fromLatin1(kKeys[i]), texts[i]);
}

// A missing key reads as "absent", which no written value can be, so a test can tell a missing key
// from an empty or rewritten one.
QStringList Stored() {
    QStringList texts;
    for (const char *key : kKeys)
        texts << ReadSetting(kApp, kSection, QString::fromLatin1(key), QStringLiteral("absent"));
    return texts;
}

// Below 1440 DPI a pixel is more than one unit, so rounding to whole units moves a value by less
// than half a pixel and Pixels recovers the same pixel; the round-trip comparisons rely on this.
QStringList UnitsOf(const QRect &outer) {
    return {Units(outer.x()), Units(outer.y()), Units(outer.width()), Units(outer.height())};
}

// At 96 DPI these are 67, 67, 433 and 433 pixels, the values firstStartUsesTheDefaults checks.
QRect Defaults() { return {Pixels(1000), Pixels(1000), Pixels(6500), Pixels(6500)}; }

// The settings file as it stands on disk.
void WriteStoreFile(const QString &path, const QByteArray &bytes) {
    // The settings folder may not exist yet, since nothing is written before the first close.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A fixed seed gives each data row the same bytes on every run; bounded(256) draws each byte from
// 0 to 255.
QByteArray RandomBytes(qsizetype size, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char &byte : bytes) byte = static_cast<char>(random.bounded(256));
    return bytes;
}

// The outer rectangle the window shows at once it is on screen.
QRect ShownPlacement(MainWindow &window) {
    // An empty rectangle comes back when the window is not exposed within kPatienceMs, so the
    // comparison fails instead of reading a frame that is not yet placed.
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, kPatienceMs)) return {};
    return window.frameGeometry();
}

} // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void init() { settings_ = std::make_unique<TemporarySettings>(); }

    void firstStartUsesTheDefaults();
    void placementRoundTrip_data();
    void placementRoundTrip();
    void windowOpensWhereItClosed();
    void unusableValueFallsBackToItsDefault_data();
    void unusableValueFallsBackToItsDefault();
    void placementBroughtWithinReach_data();
    void placementBroughtWithinReach();
    void placementOffEveryScreenFallsBackWhole_data();
    void placementOffEveryScreenFallsBackWhole();
    void everyWayOfClosingRunsTheCloseStep_data();
    void everyWayOfClosingRunsTheCloseStep();
    void closingMinimizedWritesNothing();
    void closingMaximizedWritesTheMaximizedPlacement();
    void unwritableStoreStillCloses();
    void damagedStoreFile_data();
    void damagedStoreFile();
    void unreadableStoreFile_data();
    void unreadableStoreFile();
    void closeWritesTheFileOnce();

private:
    std::unique_ptr<TemporarySettings> settings_;
};

void TestWindowPlacement::firstStartUsesTheDefaults() {
    ScriptedMainWindow window;
    // The numbers are checked only at 96 DPI; other densities round to other pixels.
    if (Dpi() == 96) QCOMPARE(Defaults(), QRect(67, 67, 433, 433));
    QCOMPARE(ShownPlacement(*window), Defaults());
    QVERIFY(!QFile::exists(settings_->File())); // nothing is written before the close
}

void TestWindowPlacement::placementRoundTrip_data() {
    QTest::addColumn<QRect>("outer");
    QTest::newRow("inside the screen") << QRect(40, 30, 700, 500);
    QTest::newRow("at the origin") << QRect(0, 0, 433, 433);
    QTest::newRow("partly off to the left") << QRect(-150, 20, 500, 400);
    QTest::newRow("odd sizes") << QRect(13, 7, 399, 311);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::newRow("as large as the screen's free area") << area;
    QTest::newRow("partly off to the bottom right") << QRect(area.right() - 100, area.bottom() - 50, 300, 200);
}

void TestWindowPlacement::placementRoundTrip() {
    QFETCH(QRect, outer);
    StorePlacement(outer);
    // StorePlacement is compared text by text, so the units must be written exactly as Units
    // formats them.
    QCOMPARE(Stored(), UnitsOf(outer));
    for (const QString &text : Stored()) { // the digits of a whole number, "-" in front if negative
        bool whole = false;
        text.toLongLong(&whole);
        QVERIFY2(whole && !text.startsWith(QLatin1Char('+')), qPrintable(text));
    }
    QCOMPARE(StoredPlacement(), outer);
}

// The first window lives in its own block, so it is closed and destroyed before the store is read
// and a second window starts from it.
void TestWindowPlacement::windowOpensWhereItClosed() {
    Store({Units(50), Units(40), Units(640), Units(480)});
    QRect closedAt;
    {
        ScriptedMainWindow window;
        QCOMPARE(ShownPlacement(*window), QRect(50, 40, 640, 480));
        // Moving the edges by 23, 11, 101 and 57 changes both position and size, so the second
        // start shows whether all four values were written.
        window->setGeometry(window->geometry().adjusted(23, 11, 101, 57));
        closedAt = window->frameGeometry();
        QVERIFY(window->close());
    }
    QCOMPARE(Stored(), UnitsOf(closedAt));
    ScriptedMainWindow window;
    QCOMPARE(ShownPlacement(*window), closedAt);
}

// Most rows must fall back, but blanks around a number, a decimal point and a negative left are
// accepted: a position may be negative, a size may not be zero or negative.
void TestWindowPlacement::unusableValueFallsBackToItsDefault_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // pixels
    const int dflt[] = {Pixels(1000), Pixels(1000), Pixels(6500), Pixels(6500)};
    QTest::newRow("left not a number") << 0 << "left" << dflt[0];
    QTest::newRow("top empty") << 1 << "" << dflt[1];
    QTest::newRow("width with trailing letters") << 2 << "9000px" << dflt[2];
    QTest::newRow("height zero") << 3 << "0" << dflt[3];
    QTest::newRow("width negative") << 2 << "-4500" << dflt[2];
    QTest::newRow("height beyond single precision") << 3 << "1e40" << dflt[3];
    QTest::newRow("left beyond any screen size") << 0 << "1e30" << dflt[0];
    QTest::newRow("width with a comma") << 2 << "9000,5" << dflt[2];
    QTest::newRow("left with blanks around it") << 0 << "  1500 " << Pixels(1500);
    // Pixels takes a double here, so the fraction is rounded once, as the reading code is expected
    // to do.
    QTest::newRow("height with a decimal point") << 3 << "7500.4" << Pixels(7500.4);
    QTest::newRow("left negative") << 0 << "-300" << Pixels(-300);
}

void TestWindowPlacement::unusableValueFallsBackToItsDefault() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, expected);
    // Only the key under test is replaced; the other three must still come through as 90, 80, 500
    // and 400 pixels.
    QStringList texts = {Units(90), Units(80), Units(500), Units(400)};
    texts[key] = text;
    Store(texts);

    QRect wanted(90, 80, 500, 400);
    if (key == 0) wanted.moveLeft(expected);
    if (key == 1) wanted.moveTop(expected);
    if (key == 2) wanted.setWidth(expected);
    if (key == 3) wanted.setHeight(expected);
    QCOMPARE(StoredPlacement(), wanted);
}

// The expected rectangles show the rule: width and height are cut to the free area, a top above it
// is moved down to its top, and left is kept.
void TestWindowPlacement::placementBroughtWithinReach_data() {
    // Stored by an earlier version, by hand, or on a larger screen: the window opens no larger than
    // the free area of its screen, its title bar on it.
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("expected");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int w = area.width(), h = area.height(), x = area.x(), y = area.y();
    QTest::newRow("32767 pixels each way") << QRect(x, y, 32767, 32767) << area;
    QTest::newRow("wider than the screen") << QRect(x + 10, y + 20, w + 500, 300) << QRect(x + 10, y + 20, w, 300);
    QTest::newRow("taller than the screen, at its foot")
        << QRect(x + 10, y + h - 100, 500, 4 * h) << QRect(x + 10, y + h - 100, 500, h);
    QTest::newRow("title bar above the screen") << QRect(x + 10, y - 20, 500, 400) << QRect(x + 10, y, 500, 400);
    // Left stays at x + 40 while the width becomes w, so the window reaches 40 pixels past the
    // right of the free area; only the top is moved.
    QTest::newRow("huge, from far up") << QRect(x + 40, y - 20000, 20000, 20000 + h / 2) << QRect(x + 40, y, w, h);
}

void TestWindowPlacement::placementBroughtWithinReach() {
    QFETCH(QRect, stored);
    QFETCH(QRect, expected);
    Store(UnitsOf(stored));
    QCOMPARE(StoredPlacement(), expected);
    {
        ScriptedMainWindow window;
        QCOMPARE(ShownPlacement(*window), expected);
    }

    // The close step writes what the next start reads back unchanged, also for a window made
    // larger than the screen while it ran.
    StorePlacement(stored);
    QCOMPARE(Stored(), UnitsOf(expected));
}

void TestWindowPlacement::placementOffEveryScreenFallsBackWhole_data() {
    QTest::addColumn<QRect>("outer");
    QRect desktop;
    // The union of the full geometries of all screens, free area or not; a placement outside it
    // falls back.
    for (const QScreen *screen : QGuiApplication::screens()) desktop |= screen->geometry();
    QTest::newRow("far right") << QRect(desktop.right() + 500, 100, 600, 400);
    QTest::newRow("above") << QRect(100, desktop.top() - 2000, 600, 400);
    QTest::newRow("below and left") << QRect(desktop.left() - 5000, desktop.bottom() + 5000, 600, 400);
    // Starting at desktop.right() - 5 leaves only a few pixel columns on screen, and that still
    // counts as off every screen.
    QTest::newRow("only a sliver showing") << QRect(desktop.right() - 5, 100, 600, 400);
}

void TestWindowPlacement::placementOffEveryScreenFallsBackWhole() {
    QFETCH(QRect, outer);
    Store(UnitsOf(outer));
    // The fallback replaces all four values, not just the one that put the window off screen.
    QCOMPARE(StoredPlacement(), Defaults());
    ScriptedMainWindow window;
    QCOMPARE(ShownPlacement(*window), Defaults());
    QVERIFY(window->isVisible());
}

void TestWindowPlacement::everyWayOfClosingRunsTheCloseStep_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("File > Exit") << "exit";
    QTest::newRow("close box") << "close";
    QTest::newRow("end of session") << "quit";
}

void TestWindowPlacement::everyWayOfClosingRunsTheCloseStep() {
    QFETCH(QString, how);
    ScriptedMainWindow window;
    // The window is shown first so the geometry set next applies to a window on screen.
    ShownPlacement(*window);
    window->setGeometry(120, 90, 700, 520);
    // A help window is opened so each way of closing can also be checked to close it.
    Control<QAction>(*window, names::questionsItem)->trigger();
    QPointer<QWidget> help = window->HelpWindowOf(HelpWindow::Questions);
    // Read while the window is still shown; after the close its geometry no longer shows what was
    // written.
    const QRect closedAt = window->frameGeometry();

    if (how == QLatin1String("exit")) Control<QAction>(*window, names::exitItem)->trigger();
    if (how == QLatin1String("close")) QVERIFY(window->close());
    // Invokes the application's aboutToQuit signal by name, as the end of a session emits it,
    // without quitting the test program.
    if (how == QLatin1String("quit")) QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit"));

    QVERIFY(!window->isVisible());
    QVERIFY(help.isNull());
    QCOMPARE(Stored(), UnitsOf(closedAt));
}

void TestWindowPlacement::closingMinimizedWritesNothing() {
    const QStringList before = {Units(60), Units(50), Units(600), Units(450)};
    Store(before);
    ScriptedMainWindow window;
    ShownPlacement(*window);
    // A move before minimizing gives a placement different from before, so any write at close
    // would show.
    window->move(200, 150);
    window->showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(window->isMinimized(), kPatienceMs);

    QVERIFY(window->close());
    QCOMPARE(Stored(), before);
}

void TestWindowPlacement::closingMaximizedWritesTheMaximizedPlacement() {
    Store({Units(60), Units(50), Units(300), Units(250)});
    ScriptedMainWindow window;
    const QRect normal = ShownPlacement(*window);
    window->showMaximized();
    QTRY_VERIFY_WITH_TIMEOUT(window->isMaximized(), kPatienceMs);
    // The maximized state can be reported before the frame has its new size, so the test waits for
    // the geometry itself.
    QTRY_VERIFY_WITH_TIMEOUT(window->frameGeometry() != normal, kPatienceMs);
    const QRect maximized = window->frameGeometry();

    QVERIFY(window->close());
    QCOMPARE(Stored(), UnitsOf(maximized));

    ScriptedMainWindow next; // a normal window with the maximized position and size
    QCOMPARE(ShownPlacement(*next), maximized);
    QVERIFY(!next->isMaximized());
}

void TestWindowPlacement::unwritableStoreStillCloses() {
    // A settings folder that cannot be made: its parent is a file.
    QFile blocker(settings_->Path() + QStringLiteral("/blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Redirects the user's INI settings under a plain file, where no folder can be made.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, blocker.fileName() + QStringLiteral("/config"));

    ScriptedMainWindow window;
    QCOMPARE(ShownPlacement(*window), Defaults());
    Control<QAction>(*window, names::orderOfOperationsItem)->trigger();
    QPointer<QWidget> help = window->HelpWindowOf(HelpWindow::OrderOfOperations);
    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
    QVERIFY(help.isNull());
    // A read through the same redirected path finds no key, so the close wrote nothing and still
    // went through.
    QCOMPARE(ReadSetting(kApp, kSection, QStringLiteral("MainLeft"), QStringLiteral("absent")),
             QStringLiteral("absent"));
}

void TestWindowPlacement::damagedStoreFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QRect>("expected"); // pixels
    const int left = Pixels(1500), top = Pixels(1200), width = Pixels(9000);
    const int dfltLeft = Pixels(1000), dfltTop = Pixels(1000), dfltSize = Pixels(6500);

    // An empty file has no section, so every key falls back.
    QTest::newRow("empty") << QByteArray() << Defaults();
    // Left and top are read; the unfinished key is not MainWidth, so width and height fall back.
    QTest::newRow("cut off inside a key")
        << QByteArray("[Settings]\nMainLeft=1500\nMainTop=1200\nMainWid") << QRect(left, top, dfltSize, dfltSize);
    // 6 units are less than half a pixel: no height.
    QTest::newRow("cut off inside the last number")
        << QByteArray("[Settings]\r\nMainLeft=1500\r\nMainTop=1200\r\nMainWidth=9000\r\nMainHeight=6")
        << QRect(left, top, width, dfltSize);
    QTest::newRow("cut off inside the section name") << QByteArray("[Sett") << Defaults();
    QTest::newRow("random bytes") << RandomBytes(4096, 1) << Defaults();
    QTest::newRow("random bytes after the section name") << "[Settings]\n" + RandomBytes(4096, 2) << Defaults();
    QTest::newRow("zero bytes") << QByteArray(1024, '\0') << Defaults();
    // Every value is out of range; even the negative left, though a negative left is accepted in
    // range, falls back.
    QTest::newRow("huge and negative numbers")
        << QByteArray("[Settings]\nMainLeft=-99999999999\nMainTop=1e300\nMainWidth=-6500\n"
                      "MainHeight=99999999999999999999\n")
        << Defaults();
    // 2147483648 is one past the largest 32-bit int and -2147483649 one below the smallest.
    QTest::newRow("numbers past the 32-bit range")
        << QByteArray("[Settings]\nMainLeft=2147483648\nMainTop=-2147483649\nMainWidth=4294967296\nMainHeight=1e39\n")
        << Defaults();
    // nan, inf and a hex number are not taken as numbers, so all four fall back.
    QTest::newRow("not numbers") << QByteArray(
                                        "[Settings]\nMainLeft=nan\nMainTop=-inf\nMainWidth=inf\nMainHeight=0x1F40\n")
                                 << QRect(dfltLeft, dfltTop, dfltSize, dfltSize);
}

void TestWindowPlacement::damagedStoreFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(QRect, expected);
    // The raw bytes replace the settings file before the window reads it at start.
    WriteStoreFile(settings_->File(), bytes);

    QRect closedAt;
    {
        ScriptedMainWindow window;
        QCOMPARE(ShownPlacement(*window), expected);
        QVERIFY(window->isVisible());
        window->setGeometry(70, 60, 640, 480);
        closedAt = window->frameGeometry();
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
    }
    // The close step writes the four keys over whatever the file held.
    QCOMPARE(Stored(), UnitsOf(closedAt));
    ScriptedMainWindow next;
    QCOMPARE(ShownPlacement(*next), closedAt);
}

void TestWindowPlacement::unreadableStoreFile_data() {
    QTest::addColumn<bool>("folderInstead"); // a folder where the file should be, else no read permission
    QTest::newRow("a folder in place of the file") << true;
    QTest::newRow("no permission to read the file") << false;
}

void TestWindowPlacement::unreadableStoreFile() {
    QFETCH(bool, folderInstead);
    const QString path = settings_->File();
    const QByteArray stored = "[Settings]\nMainLeft=1500\nMainTop=1200\nMainWidth=9000\nMainHeight=7500\n";
    if (folderInstead) {
        QVERIFY(QDir().mkpath(path));
    } else {
        WriteStoreFile(path, stored);
        // No permission bits at all, so an ordinary user can neither read nor write the file.
        QVERIFY(QFile::setPermissions(path, {}));
        QFile probe(path);
        // If the probe still opens the file, the user is privileged and the test would prove
        // nothing.
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("permission bits do not stop this user; CTest runs this test again without that privilege");
    }

    // Two starts show that a close after an unreadable start leaves the next start unreadable too.
    for (int start = 0; start < 2; ++start) { // the next start falls back the same way
        ScriptedMainWindow window;
        QCOMPARE(ShownPlacement(*window), Defaults());
        QVERIFY(window->isVisible());
        window->setGeometry(70, 60, 640, 480);
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
    }

    // Nothing was written in place of what could not be read.
    if (folderInstead) {
        QVERIFY(QFileInfo(path).isDir());
    } else {
        // Read and write permission are given back so the content can be checked and the temporary
        // folder removed.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), stored);
    }
}

void TestWindowPlacement::closeWritesTheFileOnce() {
    StorePlacement(QRect(40, 30, 700, 500)); // the folder and the file exist from here on
    // The folder is watched rather than the file, since a file written beside it and renamed would
    // leave a watch on the old file.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    const QString folder = QFileInfo(settings_->File()).path();
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO) >=
            0);

    StorePlacement(QRect(13, 7, 399, 311));

    // A file written in place is changed, then closed (reading it may open it for writing too, and
    // close it unchanged); one written beside it is moved to its name.
    int writes = 0;
    bool changed = false;
    // Aligned for inotify_event, since records are read in place from this buffer.
    alignas(inotify_event) char buffer[4096];
    // With IN_NONBLOCK, read fails once the queue is empty, which ends the loop; the events of the
    // store are queued by then.
    for (ssize_t size; (size = read(watch, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            // Each record is its header plus len bytes of name, so the next record starts there.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            // Events without a name, on the folder itself, and events for other files, such as a
            // file written beside it, are skipped.
            if (event->len == 0 || QFile::decodeName(event->name) != QFileInfo(settings_->File()).fileName()) continue;
            if (event->mask & IN_MODIFY) changed = true;
            if ((event->mask & IN_CLOSE_WRITE && changed) || event->mask & IN_MOVED_TO) {
                ++writes;
                changed = false;
            }
        }
    }
    close(watch);
    // Exactly one write: a second would mean the store wrote the file twice for one placement.
    QCOMPARE(writes, 1);
    QCOMPARE(Stored(), UnitsOf(QRect(13, 7, 399, 311)));
}

QTEST_MAIN(TestWindowPlacement)
#include "test_window_placement.moc"
