// Settings files that no person would write: whatever stands at the path, loading gives the
// entries it can read and the design values for the rest, and a later save leaves a file that
// loads back exactly as saved.
#include "FakeControls.h"
#include "FileBytes.h"
#include "IniDocument.h"
#include "IniFile.h"
#include "SettingsTransfer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using Texts = QHash<Setting, QString>;
using Ticks = QHash<Setting, bool>;

QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char& c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// Controls as a user leaves them before closing: every kind of value changed.
FakeControls closingControls()
{
    FakeControls controls;
    controls.texts[Setting::SearchExpression] = QStringLiteral(" (\\d+)年 ");
    controls.texts[Setting::SearchText] = QStringLiteral("第一行\r\n第二行\\n\r\n");
    controls.texts[Setting::ReplaceText] = QStringLiteral("a\rb\nc");
    controls.ticks[Setting::IgnoreCase] = true;
    controls.ticks[Setting::AutoPreview] = true;
    controls.numbers[Setting::SearchSplitter1] = 123;
    controls.numbers[Setting::WindowLeft] = -40;
    controls.numbers[Setting::CurrentPage] = 1;
    return controls;
}

} // namespace

Q_DECLARE_METATYPE(Texts)
Q_DECLARE_METATYPE(Ticks)

class HostileFilesTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    const QString m_section = QString::fromUtf16(SettingsSection);

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("Tarsel正则调试器.ini"));
    }

    // Files that can be read: what the load gives, and a save that loads back as saved.
    void readableFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Texts>("texts"); // the texts loaded; every other entry keeps its design value
        QTest::addColumn<Ticks>("ticks");

        const QByteArray header = gbk(QStringLiteral("[正则调试器]\r\n"));
        QTest::newRow("binary garbage") << randomBytes(64 * 1024, 7) << Texts{} << Ticks{};
        QTest::newRow("invalid GB18030 bytes")
            << header + "\xff\xfe=\x80\r\n" + gbk(QStringLiteral("搜索_表达式=ab")) + "\x81\x30\xff" +
                   "cd\r\n" + gbk(QStringLiteral("参数_忽略大小写=真\r\n"))
            << Texts{{Setting::SearchExpression, QStringLiteral("ab\uFFFD0\uFFFDcd")}}
            << Ticks{{Setting::IgnoreCase, true}};
        QTest::newRow("10 MB single value")
            << header + gbk(QStringLiteral("搜索_文本=")) + QByteArray(10 * 1024 * 1024, 'v') + "\\n\r\n"
            << Texts{{Setting::SearchText, QString(10 * 1024 * 1024, u'v') + QStringLiteral("\r\n")}}
            << Ticks{};
        QTest::newRow("section repeated: the first counts")
            << gbk(QStringLiteral("[正则调试器]\r\n搜索_表达式=first\r\n[其他]\r\n[正则调试器]\r\n"
                                  "搜索_表达式=second\r\n参数_忽略大小写=真\r\n"))
            << Texts{{Setting::SearchExpression, QStringLiteral("first")}} << Ticks{};
        QTest::newRow("keys repeated: the first counts")
            << gbk(QStringLiteral("[正则调试器]\r\n参数_自动预览=真\r\n搜索_表达式=first\r\n"
                                  "参数_自动预览=假\r\n搜索_表达式=second\r\n"))
            << Texts{{Setting::SearchExpression, QStringLiteral("first")}}
            << Ticks{{Setting::AutoPreview, true}};
        QTest::newRow("no section") << gbk(QStringLiteral("搜索_表达式=orphan\r\n参数_忽略大小写=真\r\n"))
                                    << Texts{} << Ticks{};
        QTest::newRow("lines without =")
            << header + gbk(QStringLiteral("搜索_表达式\r\n just words\r\n参数_匹配多行=真\r\n")) << Texts{}
            << Ticks{{Setting::Multiline, true}};
        QTest::newRow("NUL bytes in names and values")
            << header + QByteArray("\0=x\r\n", 5) + gbk(QStringLiteral("搜索_表达式=a")) +
                   QByteArray("\0b\r\n", 4)
            << Texts{{Setting::SearchExpression, QStringLiteral("a") + QChar(0) + QStringLiteral("b")}}
            << Ticks{};
        QTest::newRow("CR alone ends no line")
            << gbk(QStringLiteral("[正则调试器]\r搜索_表达式=x\r参数_忽略大小写=真\r")) << Texts{} << Ticks{};
        QTest::newRow("UTF-8 with byte order mark")
            << QByteArray("\xEF\xBB\xBF") + QStringLiteral("[正则调试器]\r\n搜索_表达式=utf8\r\n").toUtf8()
            << Texts{} << Ticks{};
        QTest::newRow("empty file") << QByteArray() << Texts{} << Ticks{};
    }

    void readableFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(Texts, texts);
        QFETCH(Ticks, ticks);
        {
            QFile out(m_path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(file), file.size());
        }

        FakeControls loaded;
        TransferSettings(m_path, m_section, loaded, false);
        FakeControls expected;
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            expected.texts[it.key()] = it.value();
        for (auto it = ticks.cbegin(); it != ticks.cend(); ++it)
            expected.ticks[it.key()] = it.value();
        QCOMPARE(loaded.texts, expected.texts);
        QCOMPARE(loaded.ticks, expected.ticks);
        QCOMPARE(loaded.numbers, expected.numbers);

        FakeControls closing = closingControls();
        TransferSettings(m_path, m_section, closing, true);
        FakeControls restarted;
        TransferSettings(m_path, m_section, restarted, false);
        QCOMPARE(restarted.texts, closing.texts);
        QCOMPARE(restarted.ticks, closing.ticks);
        QCOMPARE(restarted.numbers, closing.numbers);
        // Every line of the saved file ends in CR LF, and no temporary file stays behind.
        const QByteArray saved = readAll(m_path);
        QVERIFY(saved.endsWith("\r\n"));
        QCOMPARE(saved.count('\n'), saved.count("\r\n"));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(m_path).fileName()});
    }

    // Something at the path that is not read as a settings file: the design values; a save
    // replaces a huge file with a clean one and leaves a directory as it was.
    void unreadableThingAtThePath_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("directory where the file should be") << QStringLiteral("directory");
        QTest::newRow("100 MB file") << QStringLiteral("100 MB");
    }

    void unreadableThingAtThePath()
    {
        QFETCH(QString, kind);
        const QByteArray head = gbk(QStringLiteral("[正则调试器]\r\n搜索_表达式=huge\r\n"));
        if (kind == u"directory") {
            QVERIFY(QDir().mkpath(m_path));
        } else {
            QFile out(m_path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(head), head.size());
            out.close();
            QVERIFY(QFile::resize(m_path, 100 * 1024 * 1024)); // sparse: zeros after the head
        }

        FakeControls loaded;
        TransferSettings(m_path, m_section, loaded, false);
        QVERIFY(loaded.hasDesignValues());
        FakeControls closing = closingControls();
        TransferSettings(m_path, m_section, closing, true);

        if (kind == u"directory") {
            QVERIFY(QFileInfo(m_path).isDir());
            QVERIFY(QDir(m_path).isEmpty());
        } else {
            QVERIFY(QFileInfo(m_path).size() < 4096);
            FakeControls reloaded;
            TransferSettings(m_path, m_section, reloaded, false);
            QCOMPARE(reloaded.texts, closing.texts);
        }
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(m_path).fileName()});
    }

    // A text so long that the file would exceed what a load reads: the save keeps the old file
    // rather than write one that the next start would ignore and never replace.
    void saveBeyondTheReadBoundKeepsTheOldFile()
    {
        FakeControls first = closingControls();
        TransferSettings(m_path, m_section, first, true);
        const QByteArray before = readAll(m_path);
        QVERIFY(!before.isEmpty());

        FakeControls huge = closingControls();
        huge.texts[Setting::SearchText] = QString(qsizetype(IniFileMaxBytes), u'x');
        TransferSettings(m_path, m_section, huge, true);
        huge.texts.clear();
        QCOMPARE(readAll(m_path), before);

        // The next save of ordinary values goes through.
        FakeControls later = closingControls();
        later.texts[Setting::SearchText] = QStringLiteral("later");
        TransferSettings(m_path, m_section, later, true);
        FakeControls restarted;
        TransferSettings(m_path, m_section, restarted, false);
        QCOMPARE(restarted.texts[Setting::SearchText], QStringLiteral("later"));
    }
};

QTEST_APPLESS_MAIN(HostileFilesTest)
#include "tst_hostile_files.moc"
