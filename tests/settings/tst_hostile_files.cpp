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
Q_DECLARE_METATYPE(QList<Setting>)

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
        transferSettings(m_path, m_section, loaded, false);
        FakeControls expected;
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            expected.texts[it.key()] = it.value();
        for (auto it = ticks.cbegin(); it != ticks.cend(); ++it)
            expected.ticks[it.key()] = it.value();
        QCOMPARE(loaded.texts, expected.texts);
        QCOMPARE(loaded.ticks, expected.ticks);
        QCOMPARE(loaded.numbers, expected.numbers);

        FakeControls closing = closingControls();
        transferSettings(m_path, m_section, closing, true);
        FakeControls restarted;
        transferSettings(m_path, m_section, restarted, false);
        QCOMPARE(restarted.texts, closing.texts);
        QCOMPARE(restarted.ticks, closing.ticks);
        QCOMPARE(restarted.numbers, closing.numbers);
        // Every line of the saved file ends in CR LF, and no temporary file stays behind. A file
        // with a NUL byte is no text file and not one of ours: it is kept aside as it was.
        const QByteArray saved = readAll(m_path);
        QVERIFY(saved.endsWith("\r\n"));
        QCOMPARE(saved.count('\n'), saved.count("\r\n"));
        QStringList entries{QFileInfo(m_path).fileName()};
        if (file.contains('\0')) {
            entries << QFileInfo(m_path).fileName() + QStringLiteral(".二进制");
            QCOMPARE(readAll(m_path + QStringLiteral(".二进制")), file);
        }
        QCOMPARE(
            QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
            entries);
    }

    // Something at the path that is not read as a settings file: the design values; a save
    // moves a huge file aside, writes a clean one, and leaves a directory as it was.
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
        transferSettings(m_path, m_section, loaded, false);
        QVERIFY(loaded.hasDesignValues());
        FakeControls closing = closingControls();
        transferSettings(m_path, m_section, closing, true);

        QStringList expected{QFileInfo(m_path).fileName()};
        if (kind == u"directory") {
            QVERIFY(QFileInfo(m_path).isDir());
            QVERIFY(QDir(m_path).isEmpty());
        } else {
            QVERIFY(QFileInfo(m_path).size() < 4096);
            FakeControls reloaded;
            transferSettings(m_path, m_section, reloaded, false);
            QCOMPARE(reloaded.texts, closing.texts);
            const QString aside = m_path + QStringLiteral(".过大");
            QCOMPARE(QFileInfo(aside).size(), 100 * 1024 * 1024);
            QVERIFY(readAll(aside).startsWith(head));
            expected << QFileInfo(aside).fileName();
        }
        QCOMPARE(
            QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
            expected);
    }

    // A file at the path that this program did not write (over the size bound, or binary) is
    // never written over and never written through a link: what is at the path (the link
    // itself, for a link) is renamed with a suffix that says why, and a clean file takes its
    // place. A settings file behind a link is written through the link.
    void foreignFileMovedAside_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: 70 MB, sparse
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<QString>("taken"); // a name beside the path that is in use already
        QTest::addColumn<QString>("aside"); // where what was at the path goes; empty: nowhere

        const QByteArray ini = gbk(QStringLiteral("[正则调试器]\r\n搜索_表达式=linked\r\n"));
        QByteArray binary = randomBytes(64 * 1024, 11);
        binary[100] = '\0';
        QTest::newRow("70 MB file through a link") << QByteArray() << true << QString() << ".过大";
        QTest::newRow("binary file") << binary << false << QString() << ".二进制";
        QTest::newRow("binary file through a link") << binary << true << QString() << ".二进制";
        QTest::newRow("aside name taken") << binary << false << ".二进制"
                                          << ".二进制.2";
        QTest::newRow("settings file through a link") << ini << true << QString() << QString();
    }

    void foreignFileMovedAside()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, throughLink);
        QFETCH(QString, taken);
        QFETCH(QString, aside);
        // The file itself, or the file a link at the path names.
        const QString target = throughLink ? m_dir->filePath(QStringLiteral("elsewhere/linked.ini")) : m_path;
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
        {
            QFile out(target);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(file), file.size());
        }
        if (file.isEmpty())
            QVERIFY(QFile::resize(target, 70 * 1000 * 1000));
        if (throughLink)
            QVERIFY(QFile::link(target, m_path));
        if (!taken.isEmpty())
            QVERIFY(writeAll(m_path + taken, "taken before"));
        const QByteArray before = readAll(target);

        FakeControls loaded;
        transferSettings(m_path, m_section, loaded, false);
        FakeControls closing = closingControls();
        transferSettings(m_path, m_section, closing, true);

        FakeControls restarted;
        transferSettings(m_path, m_section, restarted, false);
        QCOMPARE(restarted.texts, closing.texts);
        QCOMPARE(restarted.numbers, closing.numbers);
        if (aside.isEmpty()) {
            QVERIFY(QFileInfo(m_path).isSymLink());
            QVERIFY(readAll(target).contains(gbk(QStringLiteral("\r\n参数_忽略大小写=真\r\n"))));
        } else {
            QVERIFY(QFileInfo(m_path).isFile() && !QFileInfo(m_path).isSymLink());
            QCOMPARE(QFileInfo(m_path + aside).isSymLink(), throughLink);
            if (throughLink)
                QCOMPARE(QFileInfo(m_path + aside).symLinkTarget(), target);
            QVERIFY(readAll(m_path + aside) == before);
            if (throughLink)
                QVERIFY(readAll(target) == before);
        }
        if (!taken.isEmpty())
            QCOMPARE(readAll(m_path + taken), QByteArray("taken before"));
        // A clean file: no NUL, nothing of what was there.
        QVERIFY(!readAll(m_path).contains('\0'));
    }

    // Texts so long that the file would exceed what a load reads: the texts that make it too
    // large keep their old values, everything else changed before the same close is saved, and
    // the save says which texts it could not keep.
    void textsBeyondTheReadBound_data()
    {
        QTest::addColumn<Texts>("texts");            // the texts changed at close
        QTest::addColumn<QList<Setting>>("notKept"); // the texts that keep their old values

        const qsizetype bound = IniFileMaxBytes;
        QTest::newRow("one text over the bound")
            << Texts{{Setting::SearchText, QString(bound, u'x')}} << QList<Setting>{Setting::SearchText};
        QTest::newRow("Chinese counted in bytes: half the bound in characters")
            << Texts{{Setting::ReplaceText, QString(bound / 2 + 1, u'满')}}
            << QList<Setting>{Setting::ReplaceText};
        QTest::newRow("two texts that fit alone but not together: the larger is given up")
            << Texts{{Setting::SearchText, QString(bound / 2, u'x')},
                     {Setting::ReplaceText, QString(bound / 2 + 100, u'y')}}
            << QList<Setting>{Setting::ReplaceText};
    }

    void textsBeyondTheReadBound()
    {
        QFETCH(Texts, texts);
        QFETCH(QList<Setting>, notKept);
        FakeControls first = closingControls();
        transferSettings(m_path, m_section, first, true);

        // Every kind of entry changed, and the long texts.
        FakeControls closing = closingControls();
        closing.texts[Setting::SearchExpression] = QStringLiteral("changed");
        closing.ticks[Setting::Multiline] = true;
        closing.numbers[Setting::SearchSplitter2] = 77;
        closing.numbers[Setting::CurrentPage] = 2;
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            closing.texts[it.key()] = it.value();
        QCOMPARE(transferSettings(m_path, m_section, closing, true), notKept);
        QVERIFY(QFileInfo(m_path).size() <= IniFileMaxBytes);

        FakeControls restarted;
        transferSettings(m_path, m_section, restarted, false);
        FakeControls expected = closing;
        for (Setting setting : notKept)
            expected.texts[setting] = first.texts[setting];
        QVERIFY(restarted.texts == expected.texts); // QCOMPARE would print the long texts
        QCOMPARE(restarted.ticks, expected.ticks);
        QCOMPARE(restarted.numbers, expected.numbers);
    }
};

QTEST_APPLESS_MAIN(HostileFilesTest)
#include "tst_hostile_files.moc"
