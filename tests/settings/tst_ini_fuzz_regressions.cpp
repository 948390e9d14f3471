// Inputs found by the INI fuzz target (tests/fuzz/fuzz_ini.cpp), each reduced to what shows the
// fault: a settings file loaded, saved over and loaded again must give back what was saved.
#include "FakeControls.h"
#include "FileBytes.h"
#include "IniDocument.h"
#include "SettingsTransfer.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

} // namespace

class SettingsFuzzRegressionsTest : public QObject
{
    Q_OBJECT

private slots:
    void loadSaveLoadGivesTheSameControls_data()
    {
        QTest::addColumn<QByteArray>("file");
        // The save removes a companion key that is no longer needed; with only its first line
        // removed, a second "=1" line became the one that counts and the text came back unescaped.
        QTest::newRow("companion key repeated with another value") << gbk(
            QStringLiteral("[正则调试器]\r\n替换_文本=a\\nb\r\n替换_文本_转义=2\r\n替换_文本_转义=1\r\n"));
        QTest::newRow("companion key repeated, text escaped") << gbk(
            QStringLiteral("[正则调试器]\r\n搜索_文本=x\\\\n\r\n搜索_文本_转义=1\r\n搜索_文本_转义=1\r\n"));
    }

    void loadSaveLoadGivesTheSameControls()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Tarsel正则调试器.ini"));
        {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(file), file.size());
        }
        const QString section = QString::fromUtf16(SettingsSection);
        FakeControls loaded;
        transferSettings(path, section, loaded, false);
        transferSettings(path, section, loaded, true);
        FakeControls reloaded;
        transferSettings(path, section, reloaded, false);
        QCOMPARE(reloaded.texts, loaded.texts);
        QCOMPARE(reloaded.ticks, loaded.ticks);
        QCOMPARE(reloaded.numbers, loaded.numbers);
    }

    void removedKeyReadsAsMissingWithDuplicates()
    {
        std::optional<IniDocument> document =
            IniDocument::fromBytes("[s]\r\nk=1\r\nother=x\r\nK = 2\r\n[t]\r\nk=3\r\n");
        QVERIFY(document);
        document->removeKey(u"s", u"k");
        QCOMPARE(document->value(u"s", u"k"), std::nullopt);
        QCOMPARE(document->value(u"s", u"other"), QStringLiteral("x"));
        // Another section's key of the same name stays.
        QCOMPARE(document->value(u"t", u"k"), QStringLiteral("3"));
        QCOMPARE(document->toBytes(), QByteArray("[s]\r\nother=x\r\n[t]\r\nk=3\r\n"));
    }
};

QTEST_APPLESS_MAIN(SettingsFuzzRegressionsTest)
#include "tst_ini_fuzz_regressions.moc"
