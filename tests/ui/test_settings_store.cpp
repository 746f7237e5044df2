// SPDX-FileCopyrightText: The Quorvel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The per-user settings store: text values by application, section and key, in the user's INI file;
// what a write does to a damaged file, and that a file that cannot be written is left alone, as is
// anything that is not a regular file (a FIFO must not stop the program). A file too large to hold
// this program's settings is damaged; a lock that another program holds keeps a write out, while
// a lock file that nobody holds any more does not.

#include "tests/ui/main_window_fixture.h"

#include "tests/support/lock_holder.h"
#include "ui/settings_store.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <filesystem>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray FileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

// How long a write may take at most when it cannot have the lock: its own patience and some room
// for a loaded machine, far from the forever, or the half minute, of a wait on someone else.
constexpr int kWriteBoundMs = 5000;

// Writes the setting on a thread of its own and tells whether it returned within kWriteBoundMs.
// A write that hangs is left behind (the test has failed by then) and ends with the test.
bool WriteReturnsInTime(const QString &key, const QString &text) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread([done, key, text] {
        quorvel::WriteSetting("Quorvel", "Settings", key, text);
        *done = true;
    }).detach();
    QDeadlineTimer bound(kWriteBoundMs);
    while (!*done && !bound.hasExpired()) QTest::qWait(10);
    return *done;
}

// Another program that takes the lock file the moment the program's own lock lets go of it, and
// holds it from then on: it waits for the file to appear, then to go, then makes it again and
// takes its native lock, as Qt's lock files do. A process of its own, until destroyed.
class LockSnatcher {
public:
    explicit LockSnatcher(const QString &path) {
        const QByteArray name = QFile::encodeName(path);
        int release[2];
        if (pipe2(release, O_CLOEXEC) != 0) return;
        child_ = fork();
        if (child_ == 0) {
            // Only calls that are safe in the child of a process with threads.
            close(release[1]);
            const timespec pause{0, 100'000};
            struct stat status {};
            while (stat(name.constData(), &status) != 0) nanosleep(&pause, nullptr);
            int file = -1;
            while (file < 0) {
                file = open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
                if (file < 0) nanosleep(&pause, nullptr);
            }
            if (flock(file, LOCK_EX) != 0) _exit(1);
            char byte = 0;
            while (read(release[0], &byte, 1) > 0) {
            }
            unlink(name.constData());
            _exit(0);
        }
        close(release[0]);
        release_ = release[1];
    }
    ~LockSnatcher() {
        if (release_ >= 0) close(release_);
        if (child_ > 0) waitpid(child_, nullptr, 0);
    }
    LockSnatcher(const LockSnatcher &) = delete;
    LockSnatcher &operator=(const LockSnatcher &) = delete;

    bool Started() const { return child_ > 0; }

private:
    pid_t child_ = -1;
    int release_ = -1;
};

} // namespace

using namespace quorvel;
using namespace quorvel::testing;

class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    void init() { settings_ = std::make_unique<TemporarySettings>(); }

    void absentKeyGivesTheFallback();
    void writtenTextIsReadBack_data();
    void writtenTextIsReadBack();
    void storedUnderApplicationAndSection();
    void writeOverADamagedFile_data();
    void writeOverADamagedFile();
    void notARegularFile_data();
    void notARegularFile();
    void fileTooLargeIsDamaged();
    void lockAtWrite_data();
    void lockAtWrite();
    void lockFileThatIsNoLock_data();
    void lockFileThatIsNoLock();
    void lockTakenTheMomentItIsFree();

private:
    std::unique_ptr<TemporarySettings> settings_;
};

void TestSettingsStore::absentKeyGivesTheFallback() {
    QCOMPARE(ReadSetting("Quorvel", "Settings", "MainLeft", "1000"), QStringLiteral("1000"));
    WriteSetting("Quorvel", "Other", "MainLeft", "5");
    WriteSetting("Elsewhere", "Settings", "MainLeft", "6");
    QCOMPARE(ReadSetting("Quorvel", "Settings", "MainLeft", "1000"), QStringLiteral("1000"));
}

void TestSettingsStore::writtenTextIsReadBack_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("number") << "13500";
    QTest::newRow("negative number") << "-2250";
    QTest::newRow("empty") << "";
    QTest::newRow("blanks and comma") << " 1, 2 ";
    QTest::newRow("brackets and equals") << "[Settings] a=b";
}

void TestSettingsStore::writtenTextIsReadBack() {
    QFETCH(QString, text);
    WriteSetting("Quorvel", "Settings", "MainTop", "first");
    WriteSetting("Quorvel", "Settings", "MainTop", text);
    QCOMPARE(ReadSetting("Quorvel", "Settings", "MainTop", "fallback"), text);
}

void TestSettingsStore::storedUnderApplicationAndSection() {
    WriteSetting("Quorvel", "Settings", "MainWidth", "6500");
    QFile file(settings_->File());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray ini = file.readAll();
    QVERIFY(ini.contains("[Settings]"));
    QVERIFY(ini.contains("MainWidth=6500"));
}

void TestSettingsStore::writeOverADamagedFile_data() {
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<QString>("readBefore"); // MainTop as read from the damaged file
    QTest::addColumn<QByteArray>("section"); // the [Settings] section after the write
    QTest::addColumn<bool>("moreKept");      // whether more than that section is left in the file

    QByteArray random(4096, '\0');
    QRandomGenerator generator(1);
    for (char &byte : random) byte = static_cast<char>(generator.bounded(256));

    // A line of the damaged file that reads as "key=value" stays, rewritten as text; the rest goes.
    QTest::newRow("random bytes") << random << "absent" << QByteArray("[Settings]\nMainLeft=3000\n") << true;
    QTest::newRow("zero bytes") << QByteArray(512, '\0') << "absent" << QByteArray("[Settings]\nMainLeft=3000\n")
                                << false;
    QTest::newRow("cut off inside a key") << QByteArray("[Settings]\nMainLeft=1500\nMainTop=1200\nMainWid") << "1200"
                                          << QByteArray("[Settings]\nMainLeft=3000\nMainTop=1200\n") << false;
}

void TestSettingsStore::writeOverADamagedFile() {
    QFETCH(QByteArray, damaged);
    QFETCH(QString, readBefore);
    QFETCH(QByteArray, section);
    QFETCH(bool, moreKept);
    QVERIFY(QDir().mkpath(QFileInfo(settings_->File()).path()));
    QFile file(settings_->File());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    QCOMPARE(ReadSetting("Quorvel", "Settings", "MainTop", "absent"), readBefore);
    WriteSetting("Quorvel", "Settings", "MainLeft", "3000");
    QCOMPARE(ReadSetting("Quorvel", "Settings", "MainLeft", "absent"), QStringLiteral("3000"));
    const QByteArray after = FileBytes(settings_->File());
    QVERIFY(after.contains(section));
    QCOMPARE(after.size() > section.size(), moreKept);
    QVERIFY2(!after.contains('\0'), "a zero byte was written back");
}

void TestSettingsStore::notARegularFile_data() {
    // Reading a FIFO would wait for a writer for ever; none of these holds settings.
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "link to fifo";
    QTest::newRow("link to a device") << "device";
}

void TestSettingsStore::notARegularFile() {
    QFETCH(QString, kind);
    const QString path = settings_->File();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    const QString fifo = settings_->Path() + QStringLiteral("/fifo");
    if (kind == "folder") QVERIFY(QDir().mkpath(path));
    if (kind == "fifo") QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    if (kind == "link to fifo") {
        QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QVERIFY(QFile::link(fifo, path));
    }
    if (kind == "device") QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    const QFileInfo before(path);

    QCOMPARE(ReadSetting("Quorvel", "Settings", "MainLeft", "1000"), QStringLiteral("1000"));
    WriteSetting("Quorvel", "Settings", "MainLeft", "3000");
    QCOMPARE(ReadSetting("Quorvel", "Settings", "MainLeft", "1000"), QStringLiteral("1000"));
    const QFileInfo after(path);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isDir(), before.isDir());
    QVERIFY(!after.isFile());
}

void TestSettingsStore::fileTooLargeIsDamaged() {
    // Valid settings, then a comment line that makes the file one byte too large.
    const QByteArray settings = "[Settings]\nMainTop=1200\n";
    const QByteArray file = settings + ';' + QByteArray(kLargestStoreFile - settings.size() - 1 - 1, 'x') + '\n' +
                            QByteArray(1, ';');
    QCOMPARE(file.size(), kLargestStoreFile + 1);
    QVERIFY(QDir().mkpath(QFileInfo(settings_->File()).path()));
    QFile written(settings_->File());
    QVERIFY(written.open(QIODevice::WriteOnly));
    QCOMPARE(written.write(file), file.size());
    written.close();

    QCOMPARE(ReadSetting("Quorvel", "Settings", "MainTop", "absent"), QStringLiteral("absent"));
    WriteSetting("Quorvel", "Settings", "MainLeft", "3000");
    QCOMPARE(FileBytes(settings_->File()), QByteArray("[Settings]\nMainLeft=3000\n"));

    // One byte less is read as it stands.
    QVERIFY(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(written.write(file.chopped(1)), kLargestStoreFile);
    written.close();
    QCOMPARE(ReadSetting("Quorvel", "Settings", "MainTop", "absent"), QStringLiteral("1200"));
}

void TestSettingsStore::lockAtWrite_data() {
    QTest::addColumn<QByteArray>("lockFile"); // what the lock file holds
    QTest::addColumn<bool>("held");           // whether another program holds its lock
    QTest::newRow("held by another program") << QByteArray("1\nQuorvel\n\n") << true;
    QTest::newRow("left empty, held by nobody") << QByteArray() << false;
    QTest::newRow("left by a program that ended") << QByteArray("2147483646\nQuorvel\n\n") << false;
}

void TestSettingsStore::lockAtWrite() {
    QFETCH(QByteArray, lockFile);
    QFETCH(bool, held);
    WriteSetting("Quorvel", "Settings", "MainLeft", "1500");
    const QString lockPath = settings_->File() + QStringLiteral(".lock");
    QFile lock(lockPath);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(lockFile);
    lock.close();
    std::optional<LockHolder> holder;
    if (held) {
        holder.emplace(std::filesystem::path(lockPath.toStdString()));
        QVERIFY(holder->IsHeld());
    }

    // Held, the write gives up after a moment and leaves the store as it was.
    WriteSetting("Quorvel", "Settings", "MainLeft", "3000");
    QCOMPARE(ReadSetting("Quorvel", "Settings", "MainLeft", "absent"), held ? QStringLiteral("1500") : "3000");
    QCOMPARE(QFileInfo::exists(lockPath), held);
}

void TestSettingsStore::lockFileThatIsNoLock_data() {
    // Opened as a lock file, a FIFO waits for a writer for ever and a link to /dev/zero reads
    // without end; none of these is a lock another copy of the program holds.
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "link to fifo";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("link to nowhere") << "dangling";
    QTest::newRow("folder") << "folder";
}

void TestSettingsStore::lockFileThatIsNoLock() {
    QFETCH(QString, kind);
    WriteSetting("Quorvel", "Settings", "MainLeft", "1500");
    const QString lockPath = settings_->File() + QStringLiteral(".lock");
    const QString fifo = settings_->Path() + QStringLiteral("/fifo");
    const QByteArray lockName = QFile::encodeName(lockPath);
    if (kind == "fifo") QVERIFY(mkfifo(lockName.constData(), 0600) == 0);
    if (kind == "link to fifo") {
        QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QVERIFY(QFile::link(fifo, lockPath));
    }
    if (kind == "zero") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), lockPath));
    if (kind == "dangling") QVERIFY(QFile::link(settings_->Path() + QStringLiteral("/nowhere"), lockPath));
    if (kind == "folder") QVERIFY(QDir().mkpath(lockPath));
    const QFileInfo before(lockPath);

    QVERIFY2(WriteReturnsInTime("MainLeft", "3000"), "the write waited on the lock file");
    QCOMPARE(ReadSetting("Quorvel", "Settings", "MainLeft", "absent"), QStringLiteral("1500"));
    const QFileInfo after(lockPath);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isDir(), before.isDir());
    QVERIFY(!QFileInfo::exists(settings_->Path() + QStringLiteral("/nowhere")));
}

void TestSettingsStore::lockTakenTheMomentItIsFree() {
    // Whatever the other program does, the write spends no more than a moment on the lock: here
    // it has the lock first and writes, and the other program takes it once the write is done.
    WriteSetting("Quorvel", "Settings", "MainLeft", "1500");
    const QString lockPath = settings_->File() + QStringLiteral(".lock");
    const LockSnatcher snatcher(lockPath);
    QVERIFY(snatcher.Started());

    QVERIFY2(WriteReturnsInTime("MainLeft", "3000"), "the write waited on the other program");
    QCOMPARE(ReadSetting("Quorvel", "Settings", "MainLeft", "absent"), QStringLiteral("3000"));
    // The other program holds it now: the next write gives up after its patience.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lockPath), kPatienceMs);
    QVERIFY2(WriteReturnsInTime("MainLeft", "4500"), "the write waited on the other program");
    QCOMPARE(ReadSetting("Quorvel", "Settings", "MainLeft", "absent"), QStringLiteral("3000"));
}

QTEST_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
