// The per-user settings store: text values by application, section and key, in the user's INI file.

#include "main_window_fixture.h"

#include "settings_store.h"

#include <QFile>

using namespace quorvel;
using namespace quorvel::testing;

class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    void init() { settings_ = std::make_unique<TemporarySettings>(); }

    void absentKeyGivesTheFallback();
    void writtenTextIsReadBack_data();
    void writtenTextIsReadBack();
    void storedUnderApplicationAndSection();

private:
    std::unique_ptr<TemporarySettings> settings_;
};

void SettingsStoreTest::absentKeyGivesTheFallback() {
    QCOMPARE(ReadSetting("Quorvel", "Settings", "MainLeft", "1000"), QStringLiteral("1000"));
    WriteSetting("Quorvel", "Other", "MainLeft", "5");
    WriteSetting("Elsewhere", "Settings", "MainLeft", "6");
    QCOMPARE(ReadSetting("Quorvel", "Settings", "MainLeft", "1000"), QStringLiteral("1000"));
}

void SettingsStoreTest::writtenTextIsReadBack_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("number") << "13500";
    QTest::newRow("negative number") << "-2250";
    QTest::newRow("empty") << "";
    QTest::newRow("blanks and comma") << " 1, 2 ";
    QTest::newRow("brackets and equals") << "[Settings] a=b";
}

void SettingsStoreTest::writtenTextIsReadBack() {
    QFETCH(QString, text);
    WriteSetting("Quorvel", "Settings", "MainTop", "first");
    WriteSetting("Quorvel", "Settings", "MainTop", text);
    QCOMPARE(ReadSetting("Quorvel", "Settings", "MainTop", "fallback"), text);
}

void SettingsStoreTest::storedUnderApplicationAndSection() {
    WriteSetting("Quorvel", "Settings", "MainWidth", "6500");
    QFile file(settings_->File());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray ini = file.readAll();
    QVERIFY(ini.contains("[Settings]"));
    QVERIFY(ini.contains("MainWidth=6500"));
}

QTEST_MAIN(SettingsStoreTest)
#include "test_settings_store.moc"
