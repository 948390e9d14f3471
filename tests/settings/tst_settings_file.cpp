/*
 * Checks how settings travel between controls and a real INI file, down to the exact bytes.
 * FakeControls stands in for the window: it holds texts, ticks and numbers, and lists in writes
 * what a load sets, in order. transferSettings moves the values, loading when its last argument is
 * false and saving when it is true; one test drives ProfileStore directly. A typical test plants
 * bytes at m_path and inspects the controls after a load, or saves and inspects the bytes. A save
 * writes the controls' current values, so a test that expects the file's values to survive must
 * load first.
 */
#include "FakeControls.h"
#include "FileBytes.h"
#include "Immutable.h"
#include "IniDocument.h"
#include "IniFile.h"
#include "ProfileStore.h"
#include "SettingsTransfer.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// SettingsSection is UTF-16 data; this is the QString form that transferSettings and ProfileStore
// take.
const QString Section = QString::fromUtf16(SettingsSection);

// The line "key=..." of the file, without its CR LF; empty when missing.
QByteArray storedLine(const QByteArray& file, const QString& key)
{
    // The equals sign belongs to the prefix: without it, a search for 搜索_文本 would also hit
    // 搜索_文本_转义=1 or 搜索_文本文件=.
    const QByteArray prefix = gbk(key) + '=';
    // Splitting encoded bytes at LF is sound because no GB18030 character contains the byte 0x0A.
    // Sections are not looked at: the first line with the key counts, wherever it stands.
    for (const QByteArray& line : file.split('\n')) {
        if (line.startsWith(prefix))
            return line.chopped(line.endsWith('\r') ? 1 : 0);
    }
    // Empty means that no line has the key. A key with an empty value still gives "key=", so the
    // two cases stay distinct.
    return QByteArray();
}

// Entries of a Windows-written file in GBK with CR LF:
//   ; 由人写的注释 / [其他] / 甲=乙 / (blank) / [正则调试器] with all twenty keys:
//   搜索_表达式=(\d+)年, 搜索_文本=第一行\n第二行\n, 替换_匹配表达式=\s+, 替换_替换表达式=$1,
//   替换_文本=a\nb, options 真 假 真 真, splitters 120 300 80 200 400, 窗口位置=0,
//   窗口左边=-3000, 窗口顶边=50, 窗口宽度=900, 窗口高度=700, 当前栏目=1
const QByteArray WindowsFile = QByteArray::fromHex(
    "3b20d3c9c8cbd0b4b5c4d7a2cacd0d0a5bc6e4cbfb5d0d0abcd73dd2d20d0a0d0a5bd5fdd4f2b5f7cad4c6f75d0d0acb"
    "d1cbf75fb1edb4efcabd3d285c642b29c4ea0d0acbd1cbf75fcec4b1be3db5dad2bbd0d05c6eb5dab6fed0d05c6e0d0a"
    "cce6bbbb5fc6a5c5e4b1edb4efcabd3d5c732b0d0acce6bbbb5fcce6bbbbb1edb4efcabd3d24310d0acce6bbbb5fcec4"
    "b1be3d615c6e620d0ab2cecafd5fbaf6c2d4b4f3d0a1d0b43dd5e60d0ab2cecafd5fc6a5c5e4b6e0d0d03dbcd90d0ab2"
    "cecafd5fc8abbed6c6a5c5e43dd5e60d0ab2cecafd5fd7d4b6afd4a4c0c03dd5e60d0ab7d6b8f4ccf55fcbd1cbf7313d"
    "3132300d0ab7d6b8f4ccf55fcbd1cbf7323d3330300d0ab7d6b8f4ccf55fcce6bbbb313d38300d0ab7d6b8f4ccf55fcc"
    "e6bbbb323d3230300d0ab7d6b8f4ccf55fcce6bbbb333d3430300d0ab4b0bfdacebbd6c33d300d0ab4b0bfdad7f3b1df"
    "3d2d333030300d0ab4b0bfdab6a5b1df3d35300d0ab4b0bfdabfedb6c83d3930300d0ab4b0bfdab8dfb6c83d3730300d"
    "0ab5b1c7b0c0b8c4bf3d310d0a");

} // namespace

// QtTest runs the private slots as tests. A slot whose name ends in _data supplies the rows for
// the slot of the same name without that ending, and init() runs again before each row, so rows
// share no file.
class SettingsFileTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir; // a fresh one for each test
    // Path inside m_dir. init() only names it, so a test starts with nothing there unless it
    // creates something itself.
    QString m_path;

private slots:
    void init()
    {
        // The assignment destroys the previous QTemporaryDir, which deletes its directory with
        // whatever the last test left in it.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The name holds Chinese characters, so loading and saving are also exercised with a path
        // outside ASCII.
        m_path = m_dir->filePath(QStringLiteral("Tarsel正则调试器.ini"));
    }

    // One text through a real file: the bytes stored and the text that comes back.
    void textRoundTrip_data()
    {
        // Setting travels as an int, which QtTest can store in a column without a metatype
        // declaration.
        QTest::addColumn<int>("setting");
        QTest::addColumn<QString>("text");
        // What follows "key=" in the file, before encoding.
        QTest::addColumn<QString>("storedValue");
        // True when the save must add the companion key, the key's name plus _转义, with the value
        // 1. It tells a load that backslash sequences in the value are escapes.
        QTest::addColumn<bool>("escaped");

        // The two kinds of text differ in what backslash n means without a companion: in the
        // search text it stands for CR LF, while in an expression or replacement it is just two
        // typed characters.
        const int searchText = int(Setting::SearchText);
        const int expression = int(Setting::SearchExpression);
        const int replacement = int(Setting::Replacement);

        QTest::newRow("three lines stored as x\\ny\\nz") << searchText << "x\r\ny\r\nz"
                                                         << "x\\ny\\nz" << false;
        // The typed backslash n at the end needs no escaping here, because a plain text is not
        // decoded on load.
        QTest::newRow("expression unchanged") << expression << "(\\d+)\\s*[\"'](.*?)\\n"
                                              << "(\\d+)\\s*[\"'](.*?)\\n"
                                              << false;
        // The line break code is lower case only, so a backslash with a capital N is not
        // ambiguous.
        QTest::newRow("backslash and capital N unchanged") << searchText << "a\\Nb"
                                                           << "a\\Nb" << false;
        // The stored bytes are the same as in the "typed backslash n escaped" row below: a, two
        // backslashes, n, b. Without a companion the second backslash and the n are read as CR LF
        // and the first backslash stays; with the companion the two backslashes are one and the n
        // is a letter. Only the companion key tells the two texts apart.
        QTest::newRow("backslash before line break, the form's own bytes") << searchText << "a\\\r\nb"
                                                                           << "a\\\\nb" << false;
        QTest::newRow("empty text") << searchText << ""
                                    << "" << false;
        QTest::newRow("Chinese and characters outside GBK") << searchText << "中文\r\n😀𠀀"
                                                            << "中文\\n😀𠀀" << false;
        // Stored as typed, this text would load back with a line break in place of the backslash
        // and n, so it has to take the escaped form.
        QTest::newRow("typed backslash n escaped") << searchText << "a\\nb"
                                                   << "a\\\\nb" << true;
        // The uncoded form knows CR LF as a pair only; a CR by itself can be kept only as an
        // escape.
        QTest::newRow("lone CR escaped") << searchText << "a\rb"
                                         << "a\\rb" << true;
        // The value looks like the coded form of "a", CR LF, "b". The companion makes it mean LF
        // alone.
        QTest::newRow("lone LF escaped") << searchText << "a\nb"
                                         << "a\\nb" << true;
        // A raw line break would end the line in the file, and a plain text has no code for one.
        // In the escaped form CR and LF are written separately and the final backslash is doubled.
        QTest::newRow("expression with a line break escaped") << expression << "a\r\nb\\"
                                                              << "a\\r\\nb\\\\" << true;
        // Blanks around a value are dropped on load, so the value is put in double quotes, which a
        // load takes off again.
        QTest::newRow("trailing blank quoted (匹配负整数)") << expression << "^-[1-9]\\d*$ "
                                                            << "\"^-[1-9]\\d*$ \"" << false;
        QTest::newRow("leading blanks and tab quoted") << replacement << "  \t$1"
                                                       << "\"  \t$1\"" << false;
        // A load removes one enclosing pair of quotes. A text that has its own pair gets a second
        // one, so that the text's own pair is what remains.
        QTest::newRow("enclosing double quotes quoted") << replacement << "\"x\""
                                                        << "\"\"x\"\"" << false;
        // Single quotes count as an enclosing pair too, but the pair added is always double.
        QTest::newRow("enclosing single quotes quoted") << replacement << "'x'"
                                                        << "\"'x'\"" << false;
        QTest::newRow("one quote at one end unchanged") << replacement << "\"x"
                                                        << "\"x" << false;
        // The one character is both first and last, yet it is no pair; a check of the two ends
        // alone would take it for one.
        QTest::newRow("a quote alone unchanged") << replacement << "\""
                                                 << "\"" << false;
        // Line breaks are coded first and the result is quoted, so the quotes stand at the very
        // ends of the stored value.
        QTest::newRow("blanks around coded lines quoted") << searchText << " a\r\nb "
                                                          << "\" a\\nb \"" << false;
        // Both measures apply together: the backslash is doubled, the blanks are quoted, and the
        // companion refers to what is inside the quotes.
        QTest::newRow("escaped and quoted") << searchText << " a\\n "
                                            << "\" a\\\\n \"" << true;
        // No file of this program holds a NUL byte: one would make it read as a binary file.
        QTest::newRow("NUL escaped") << expression << QStringLiteral("a") + QChar(0) + QStringLiteral("\\0")
                                     << "a\\0\\\\0" << true;
    }

    void textRoundTrip()
    {
        QFETCH(int, setting);
        QFETCH(QString, text);
        QFETCH(QString, storedValue);
        QFETCH(bool, escaped);
        const Setting which = Setting(setting);
        const QString key = FakeControls::keyOf(which);

        FakeControls closing;
        closing.texts[which] = text;
        transferSettings(m_path, Section, closing, true);

        const QByteArray file = readAll(m_path);
        QCOMPARE(storedLine(file, key), gbk(key + u'=' + storedValue));
        // storedLine() gives empty bytes for a missing key, so a row that is not escaped demands
        // that the companion be absent; a line with the value 0 would fail.
        QCOMPARE(storedLine(file, key + QStringLiteral("_转义")),
                 escaped ? gbk(key + QStringLiteral("_转义=1")) : QByteArray());

        // A second set of controls that starts from its own design values: the text can have come
        // only from the file.
        FakeControls starting;
        transferSettings(m_path, Section, starting, false);
        QCOMPARE(starting.texts[which], text);
    }

    void longTextComesBackWhole()
    {
        FakeControls closing;
        // The Chinese characters take two bytes each in GBK, so the value is over 60000 bytes
        // long. The line break and the different last character make a cut tail show.
        const QString text = QString(30000, u'正') + QStringLiteral("\r\n尾");
        closing.texts[Setting::SearchText] = text;
        transferSettings(m_path, Section, closing, true);
        FakeControls starting;
        transferSettings(m_path, Section, starting, false);
        // The sizes are compared first, so that a truncated text fails with two numbers instead of
        // two long strings.
        QCOMPARE(starting.texts[Setting::SearchText].size(), text.size());
        QCOMPARE(starting.texts[Setting::SearchText], text);
    }

    // A companion left behind would change the meaning of the next value. Here the second save
    // stores a, backslash n, b for a CR LF; with the old companion still there it would load back
    // as LF alone.
    void companionRemovedWhenNoLongerNeeded()
    {
        QVERIFY(writeAll(m_path,
                         gbk(QStringLiteral("[正则调试器]\r\n搜索_文本_转义=1\r\n替换_文本_转义=1\r\n"))));
        FakeControls controls;
        controls.texts[Setting::SearchText] = QStringLiteral("a\rb");
        controls.texts[Setting::ReplaceText] = QStringLiteral("plain");
        transferSettings(m_path, Section, controls, true);
        QByteArray file = readAll(m_path);
        // The line ends on both sides show that the companion is a line of its own with exactly
        // the value 1.
        QVERIFY(file.contains(gbk(QStringLiteral("\r\n搜索_文本_转义=1\r\n"))));
        QVERIFY(!file.contains(gbk(QStringLiteral("替换_文本_转义"))));

        controls.texts[Setting::SearchText] = QStringLiteral("a\r\nb");
        transferSettings(m_path, Section, controls, true);
        file = readAll(m_path);
        QVERIFY(!file.contains(gbk(QStringLiteral("_转义"))));
        QCOMPARE(storedLine(file, QStringLiteral("搜索_文本")), gbk(QStringLiteral("搜索_文本=a\\nb")));
    }

    // Both texts are stored as the same characters. The companion 0 counts as none, so backslash n
    // gives CR LF; the companion 1, its blanks trimmed, makes it an escape for LF alone.
    void companionOtherThanOneFollowsTheForm()
    {
        writeAll(m_path, gbk(QStringLiteral("[正则调试器]\r\n搜索_文本=a\\nb\r\n搜索_文本_转义=0\r\n"
                                            "替换_文本=a\\nb\r\n替换_文本_转义= 1 \r\n")));
        FakeControls controls;
        transferSettings(m_path, Section, controls, false);
        QCOMPARE(controls.texts[Setting::SearchText], QStringLiteral("a\r\nb"));
        QCOMPARE(controls.texts[Setting::ReplaceText], QStringLiteral("a\nb"));
    }

    void firstSaveWritesAllTwentyKeysInOrder()
    {
        FakeControls controls;
        // One tick and one negative number, so that both truth words and a minus sign occur in the
        // file.
        controls.ticks[Setting::AutoPreview] = true;
        controls.numbers[Setting::WindowLeft] = -8;
        transferSettings(m_path, Section, controls, true);

        QByteArray expected = gbk(QStringLiteral("[正则调试器]")) + "\r\n";
        // The expected file is built from SettingsTable itself: its order is the order of the
        // lines, and an entry added to the table is expected here without further change.
        for (const SettingEntry& entry : SettingsTable) {
            QString value;
            switch (entry.form) {
            case ValueForm::PlainText:
            case ValueForm::LineBreakCodedText:
                // The text goes in as it is. That holds only while the design texts need no
                // coding, quoting or companion key.
                value = controls.texts[entry.setting];
                break;
            case ValueForm::TruthWord:
                value = controls.ticks[entry.setting] ? QStringLiteral("真") : QStringLiteral("假");
                break;
            case ValueForm::DecimalInteger:
                value = QString::number(controls.numbers[entry.setting]);
                break;
            }
            expected += gbk(entry.key.toString() + u'=' + value) + "\r\n";
        }
        const QByteArray file = readAll(m_path);
        QCOMPARE(file, expected);
        // The expected bytes above come from gbk(), so a wrong encoding there could go unnoticed.
        // These literal bytes check the result independently of it.
        QVERIFY(file.startsWith(QByteArray::fromHex("5bd5fdd4f2b5f7cad4c6f75d0d0a"))); // [正则调试器] in GBK
        QVERIFY(file.contains(QByteArray::fromHex("3dd5e60d0a")));                     // =真
        QVERIFY(file.contains("=-8\r\n"));
    }

    void windowsFileReadAsWritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("CR LF") << WindowsFile;
        // replace() works in place, so it is applied to a copy of the constant.
        QTest::newRow("LF alone") << QByteArray(WindowsFile).replace("\r\n", "\n");
    }

    void windowsFileReadAsWritten()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(writeAll(m_path, bytes));
        FakeControls controls;
        transferSettings(m_path, Section, controls, false);

        // The value 窗口位置=0 from the file causes no write of its own: a normal window gets only its
        // four geometry values. In the line break coded texts, backslash n has become CR LF.
        const QStringList expected = {
            QStringLiteral("搜索_表达式=(\\d+)年"),
            QStringLiteral("搜索_文本=第一行\r\n第二行\r\n"),
            QStringLiteral("替换_匹配表达式=\\s+"),
            QStringLiteral("替换_替换表达式=$1"),
            QStringLiteral("替换_文本=a\r\nb"),
            QStringLiteral("参数_忽略大小写=ticked"),
            QStringLiteral("参数_匹配多行=unticked"),
            QStringLiteral("参数_全局匹配=ticked"),
            QStringLiteral("参数_自动预览=ticked"),
            QStringLiteral("分隔条_搜索1=120"),
            QStringLiteral("分隔条_搜索2=300"),
            QStringLiteral("分隔条_替换1=80"),
            QStringLiteral("分隔条_替换2=200"),
            QStringLiteral("分隔条_替换3=400"),
            QStringLiteral("窗口左边=-3000"),
            QStringLiteral("窗口顶边=50"),
            QStringLiteral("窗口宽度=900"),
            QStringLiteral("窗口高度=700"),
            QStringLiteral("当前栏目=1"),
            // Keys the file does not have keep the controls' values.
            QStringLiteral("显示_缩放=%1").arg(10 + int(Setting::Zoom)),
            QStringLiteral("显示_不可见字符=unticked"),
            QStringLiteral("解释窗口_显示=unticked"),
            QStringLiteral("解释窗口_左边=%1").arg(10 + int(Setting::ExplanationLeft)),
            QStringLiteral("解释窗口_顶边=%1").arg(10 + int(Setting::ExplanationTop)),
            QStringLiteral("解释窗口_宽度=%1").arg(10 + int(Setting::ExplanationWidth)),
            QStringLiteral("解释窗口_高度=%1").arg(10 + int(Setting::ExplanationHeight)),
            QStringLiteral("搜索_逐行=unticked"),
            // A text the file does not have is left alone: 测试集 is not written.
            QStringLiteral("测试窗口_显示=unticked"),
            QStringLiteral("测试窗口_左边=%1").arg(10 + int(Setting::TestSetLeft)),
            QStringLiteral("测试窗口_顶边=%1").arg(10 + int(Setting::TestSetTop)),
            QStringLiteral("测试窗口_宽度=%1").arg(10 + int(Setting::TestSetWidth)),
            QStringLiteral("测试窗口_高度=%1").arg(10 + int(Setting::TestSetHeight)),
        };
        // Comparing the whole list also catches a surplus write, a write done twice and a changed
        // order.
        QCOMPARE(controls.writes, expected);
    }

    void savingKeepsWhatAPersonWrote()
    {
        QVERIFY(writeAll(m_path, WindowsFile));
        FakeControls controls;
        // Without this load the save would replace the file's values with the design values.
        transferSettings(m_path, Section, controls, false);
        controls.texts[Setting::SearchExpression] = QStringLiteral("新的");
        transferSettings(m_path, Section, controls, true);

        // Only the changed value differs; the keys the file did not have follow its last one.
        QByteArray expected =
            WindowsFile +
            gbk(QStringLiteral(
                    "显示_缩放=%1\r\n显示_不可见字符=假\r\n解释窗口_显示=假\r\n"
                    "解释窗口_左边=%2\r\n解释窗口_顶边=%3\r\n解释窗口_宽度=%4\r\n解释窗口_高度=%5\r\n"
                    "搜索_逐行=假\r\n测试集=设计时的测试集\r\n测试窗口_显示=假\r\n"
                    "测试窗口_左边=%6\r\n测试窗口_顶边=%7\r\n测试窗口_宽度=%8\r\n测试窗口_高度=%9\r\n"
                    "搜索_文本文件=设计时的搜索_文本文件\r\n替换_文本文件=设计时的替换_文本文件\r\n")
                    .arg(10 + int(Setting::Zoom))
                    .arg(10 + int(Setting::ExplanationLeft))
                    .arg(10 + int(Setting::ExplanationTop))
                    .arg(10 + int(Setting::ExplanationWidth))
                    .arg(10 + int(Setting::ExplanationHeight))
                    .arg(10 + int(Setting::TestSetLeft))
                    .arg(10 + int(Setting::TestSetTop))
                    .arg(10 + int(Setting::TestSetWidth))
                    .arg(10 + int(Setting::TestSetHeight)));
        // The whole entry is replaced, key and value, so no other place in the expected bytes can
        // match by chance.
        expected.replace(gbk(QStringLiteral("搜索_表达式=(\\d+)年")),
                         gbk(QStringLiteral("搜索_表达式=新的")));
        // The comment, the section [其他] and the blank line must survive byte for byte. The added
        // keys come after 当前栏目=1, the last key of the section.
        QCOMPARE(readAll(m_path), expected);
    }

    // The input has LF line ends, no line end after its last line, lines that are no entries
    // inside the settings section, and a section after it, so that a save has to insert in the
    // middle of the file.
    void unknownLinesKeptAndLineEndsWrittenCrLf()
    {
        const QByteArray before = "; comment\n"
                                  "\n"
                                  "[Other]\n"
                                  "Key = Value with blanks  \n"
                                  "# hash comment\n" +
                                  gbk(QStringLiteral("[正则调试器]\n")) +
                                  "   \n"
                                  "no equals sign\n" +
                                  gbk(QStringLiteral("用户的键=保留\n")) +
                                  "; trailing comment in the section\n"
                                  "[Last]\n"
                                  "x=1";
        QVERIFY(writeAll(m_path, before));
        FakeControls controls;
        transferSettings(m_path, Section, controls, true);

        const QByteArray after = readAll(m_path);
        const QList<QByteArray> lines = after.split('\n');
        // Splitting gives an empty last piece only if the file ends in LF, so this shows that the
        // line x=1 was given a line end.
        QCOMPARE(lines.last(), QByteArray());
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            QVERIFY2(lines[i].endsWith('\r'), lines[i].constData());

        // The twenty keys go after the section's last key, everything else stays where it was.
        QByteArray keys;
        // The key lines are taken from the output, so this test fixes their place and order but
        // not their values. A missing key would add an empty line here and fail the comparison
        // below.
        for (const SettingEntry& entry : SettingsTable)
            keys += storedLine(after, entry.key.toString()) + "\r\n";
        // The appended CR LF belongs to x=1, which had no line end for replace() to change.
        QByteArray expected = QByteArray(before).replace("\n", "\r\n") + "\r\n";
        const QByteArray userKey = gbk(QStringLiteral("用户的键=保留\r\n"));
        // The insertion point is just behind the user's key, hence before the trailing comment:
        // new keys follow the last key, not the last line, of the section.
        expected.insert(expected.indexOf(userKey) + userKey.size(), keys);
        QCOMPARE(after, expected);
    }

    // Blanks inside the brackets, around the key and around the value do not count, and the quotes
    // around the value come off. Of two equal keys the first counts; a second section of the same
    // name is not read at all, so its key leaves the design value standing.
    void sectionAndKeyNamesMatchLikeProfileFunctions()
    {
        writeAll(m_path,
                 gbk(QStringLiteral("[ 正则调试器 ]\r\n  搜索_表达式  =  \"a\"  \r\n搜索_表达式=second\r\n"
                                    "[正则调试器]\r\n替换_匹配表达式=in a duplicate section\r\n")));
        FakeControls controls;
        transferSettings(m_path, Section, controls, false);
        QCOMPARE(controls.texts[Setting::SearchExpression], QStringLiteral("a"));
        QCOMPARE(controls.texts[Setting::MatchExpression], QStringLiteral("设计时的替换_匹配表达式"));
    }

    void loadedValues_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("setting");
        // The value as FakeControls records it in writes: ticked or unticked, a decimal number, or
        // the text.
        QTest::addColumn<QString>("expected");

        const int preview = int(Setting::AutoPreview);
        const int splitter = int(Setting::SearchSplitter1);
        // Only this word ticks a box. The rows below show that other words, a number and an empty
        // value untick it without an error.
        QTest::newRow("真 ticks") << "参数_自动预览=真" << preview << "ticked";
        QTest::newRow("真 with blanks ticks") << "参数_自动预览= 真 " << preview << "ticked";
        QTest::newRow("1 leaves unticked") << "参数_自动预览=1" << preview << "unticked";
        QTest::newRow("true leaves unticked") << "参数_自动预览=true" << preview << "unticked";
        QTest::newRow("是 leaves unticked") << "参数_自动预览=是" << preview << "unticked";
        QTest::newRow("empty leaves unticked") << "参数_自动预览=" << preview << "unticked";
        // A number is read from its leading digits. None at all gives 0, not the design value,
        // which is kept only for a key that is missing.
        QTest::newRow("splitter abc gives 0") << "分隔条_搜索1=abc" << splitter << "0";
        QTest::newRow("splitter 12px gives 12") << "分隔条_搜索1=12px" << splitter << "12";
        QTest::newRow("splitter 3.9 gives 3") << "分隔条_搜索1=3.9" << splitter << "3";
        // Shows that the fraction is cut off towards zero; rounding down would give -4.
        QTest::newRow("splitter -3.9 gives -3") << "分隔条_搜索1=-3.9" << splitter << "-3";
        QTest::newRow("splitter full-width 120") << "分隔条_搜索1=１２０" << splitter << "120";
        QTest::newRow("splitter empty gives 0") << "分隔条_搜索1=" << splitter << "0";
        QTest::newRow("current page 1") << "当前栏目=1" << int(Setting::CurrentPage) << "1";
        // Loading does no range check: the control receives 7 as it stands and has to cope with
        // it.
        QTest::newRow("current page out of range as stored")
            << "当前栏目=7" << int(Setting::CurrentPage) << "7";
        // An empty value is still a value: it replaces the design text, unlike a missing key.
        QTest::newRow("empty search text") << "搜索_文本=" << int(Setting::SearchText) << "";
    }

    void loadedValues()
    {
        QFETCH(QString, line);
        QFETCH(int, setting);
        QFETCH(QString, expected);
        QVERIFY(writeAll(m_path, gbk(QStringLiteral("[正则调试器]\r\n") + line + QStringLiteral("\r\n"))));
        FakeControls controls;
        transferSettings(m_path, Section, controls, false);
        // Every entry is set from its default or the file; only this one from the file.
        const QString key = FakeControls::keyOf(Setting(setting));
        // The anchor and the equals sign keep 搜索_文本 from also selecting 搜索_文本文件. The key enters
        // the pattern unescaped, which works because the keys used here have no characters special
        // to a regular expression.
        const QStringList writes = controls.writes.filter(QRegularExpression(u'^' + key + u'='));
        QCOMPARE(writes, QStringList{key + u'=' + expected});
    }

    void windowPlacementRules_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("writes");

        // Off-screen, zero and oversized values on purpose: a load hands them on unchanged,
        // without limiting them.
        const QString geometry =
            QStringLiteral("窗口左边=-5000\r\n窗口顶边=-20\r\n窗口宽度=0\r\n窗口高度=99999\r\n");
        const QStringList restored = {QStringLiteral("窗口左边=-5000"), QStringLiteral("窗口顶边=-20"),
                                      QStringLiteral("窗口宽度=0"), QStringLiteral("窗口高度=99999")};
        // Neither the state nor the geometry is set, so the window keeps what it has and does not
        // start minimised.
        QTest::newRow("minimised 2 restores nothing") << "窗口位置=2\r\n" + geometry << QStringList();
        QTest::newRow("maximised 3 ignores geometry")
            << "窗口位置=3\r\n" + geometry << QStringList{QStringLiteral("窗口位置=3")};
        // For a normal window the geometry is set but the state is not, so 窗口位置 does not appear
        // among the writes.
        QTest::newRow("normal 0, off-screen kept") << "窗口位置=0\r\n" + geometry << restored;
        QTest::newRow("missing state restores geometry") << geometry << restored;
        QTest::newRow("empty state restores geometry") << "窗口位置=\r\n" + geometry << restored;
        // The state is compared as text, not as a number. Any of the values 0, empty or 03 leads
        // to the same result as a missing state.
        QTest::newRow("03 is not 3") << "窗口位置=03\r\n" + geometry << restored;
        // The four writes still take place, with the window's own values: 25 to 28 are the design
        // numbers of FakeControls, 10 plus the number of the setting.
        QTest::newRow("missing geometry keeps the window's")
            << QStringLiteral("窗口位置=0\r\n")
            << QStringList{QStringLiteral("窗口左边=25"), QStringLiteral("窗口顶边=26"),
                           QStringLiteral("窗口宽度=27"), QStringLiteral("窗口高度=28")};
    }

    void windowPlacementRules()
    {
        QFETCH(QString, state);
        QFETCH(QStringList, writes);
        QVERIFY(writeAll(m_path, gbk(QStringLiteral("[正则调试器]\r\n") + state)));
        FakeControls controls;
        transferSettings(m_path, Section, controls, false);
        // Only names that begin with 窗口 are kept, which leaves out 解释窗口_ and 测试窗口_ as well as
        // everything unrelated.
        controls.writes.removeIf([](const QString& w) { return !w.startsWith(u"窗口"); });
        QCOMPARE(controls.writes, writes);
    }

    // The same file is saved three times, so each state must replace the one before it. The width
    // is stored in every state, although a load ignores it for a minimised or maximised window.
    void savedWindowStates()
    {
        FakeControls controls;
        for (WindowShowState shown :
             {WindowShowState::Normal, WindowShowState::Minimised, WindowShowState::Maximised}) {
            const int state = int(shown);
            controls.numbers[Setting::WindowState] = state;
            transferSettings(m_path, Section, controls, true);
            QCOMPARE(storedLine(readAll(m_path), QStringLiteral("窗口位置")),
                     gbk(QStringLiteral("窗口位置=") + QString::number(state)));
            QCOMPARE(storedLine(readAll(m_path), QStringLiteral("窗口宽度")),
                     gbk(QStringLiteral("窗口宽度=27")));
        }
    }

    void missingFileOrSectionGivesDefaults()
    {
        FakeControls controls;
        transferSettings(m_path, Section, controls, false);
        QVERIFY(controls.hasDesignValues());
        // Loading must not create the file; only a save does.
        QVERIFY(!QFile::exists(m_path));

        QVERIFY(writeAll(m_path, "[Other]\r\nx=1\r\n"));
        transferSettings(m_path, Section, controls, false);
        QVERIFY(controls.hasDesignValues());
    }

    void emptyPathSectionOrKeyReadsEmptyAndWritesNothing()
    {
        // The line "=x" is there as bait: a lookup that did not treat the empty key specially
        // could find it and return x.
        QVERIFY(writeAll(m_path, gbk(QStringLiteral("[正则调试器]\r\n=x\r\n"))));
        // An empty path, section or key gives an empty string and not the default. The default is
        // given only for a proper key that the file does not have, as the read of "missing" shows.
        QCOMPARE(ProfileStore(QString(), Section).readSetting(u"k", QStringLiteral("d")), QString());
        QCOMPARE(ProfileStore(m_path, QString()).readSetting(u"k", QStringLiteral("d")), QString());
        ProfileStore store(m_path, Section);
        QCOMPARE(store.readSetting(u"", QStringLiteral("d")), QString());
        QCOMPARE(store.readSetting(u"missing", QStringLiteral("d")), QStringLiteral("d"));
        // A write without a key is dropped, so the save after it must leave the bytes exactly as
        // they were.
        store.writeSetting(u"", u"y");
        store.save();
        QCOMPARE(readAll(m_path), gbk(QStringLiteral("[正则调试器]\r\n=x\r\n")));
    }

    void directoryCreatedAtFirstSave()
    {
        const QString path = m_dir->filePath(QStringLiteral("config/Tarsel正则调试器/Tarsel正则调试器.ini"));
        FakeControls controls;
        transferSettings(path, Section, controls, false);
        // Looks at the upper of the two missing directories: a load may not create even that one.
        // The save below then has to create both.
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("config"))));
        transferSettings(path, Section, controls, true);
        QVERIFY(readAll(path).startsWith(gbk(QStringLiteral("[正则调试器]\r\n搜索_表达式="))));
    }

    // Writes that fail for root too: the old file stays as it was, nothing is reported, nothing else
    // appears in the directory.
    void directoryThatCannotBeMade()
    {
        // A plain file stands where a directory is needed. Creating a directory below it fails for
        // every user, whereas permission bits would not stop root.
        QVERIFY(writeAll(m_dir->filePath(QStringLiteral("plain-file")), "x"));
        const QString path = m_dir->filePath(QStringLiteral("plain-file/sub/Tarsel正则调试器.ini"));
        FakeControls controls;
        transferSettings(path, Section, controls, true);
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(readAll(m_dir->filePath(QStringLiteral("plain-file"))), QByteArray("x"));
    }

    void immutableDirectoryLeavesOldFile()
    {
        QVERIFY(writeAll(m_path, WindowsFile));
        // Hidden entries are included so that a leftover temporary file would show in the
        // comparison at the end.
        const QStringList entriesBefore = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden);
        {
            // The block ends the guard's life before the final listing and before QTemporaryDir
            // has to delete the directory.
            Immutable guard(m_dir->path());
            if (!guard.isActive())
                QSKIP("the file system does not support the immutable attribute");
            FakeControls controls;
            transferSettings(m_path, Section, controls, true);
            // An immutable directory refuses new, renamed and removed entries, but a file already
            // in it can still be written. This therefore also shows that the save does not fall
            // back to overwriting the file in place.
            QCOMPARE(readAll(m_path), WindowsFile);
        }
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden), entriesBefore);
    }

    void fullDiskLeavesOldFile()
    {
        // Must come before the limit is lowered. The file is smaller than 4096 bytes, while the
        // text below takes 400000 bytes in GBK and cannot fit.
        QVERIFY(writeAll(m_path, WindowsFile));
        FakeControls controls;
        controls.texts[Setting::SearchText] = QString(200000, u'满');

        // A file size limit makes every write beyond it fail with EFBIG, as a full disk would.
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that the
        // save can handle.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old;
        // Only the soft limit is lowered. A process without privileges may raise it again up to
        // the hard limit, but could not raise a lowered hard limit.
        limited.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        // There is no check between setting the limit and restoring it: a failed check returns at
        // once and would leave the limit in force for the tests that follow.
        transferSettings(m_path, Section, controls, true);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(readAll(m_path), WindowsFile);
        // The half-written file of the failed save must be gone as well.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Tarsel正则调试器.ini")});
    }

    void directoryAtThePath()
    {
        QVERIFY(QDir().mkpath(m_path));
        FakeControls controls;
        transferSettings(m_path, Section, controls, false);
        QVERIFY(controls.hasDesignValues());
        transferSettings(m_path, Section, controls, true);
        QVERIFY(QFileInfo(m_path).isDir());
        // The save must not put a file into the directory either.
        QVERIFY(QDir(m_path).isEmpty());
    }

    void pipeAtThePathDoesNotBlock()
    {
        // Opening a pipe for reading normally waits for a writer, and there is none here. A load
        // that did so would hang the test rather than fail it.
        QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        FakeControls controls;
        transferSettings(m_path, Section, controls, false);
        QVERIFY(controls.hasDesignValues());
    }

    void hugeFileIgnoredAndReplacedByACleanOne()
    {
        // 100 MB, sparse: a settings section at its start, zeros after it.
        const QByteArray head = gbk(QStringLiteral("[正则调试器]\r\n搜索_表达式=huge\r\n"));
        // The start of the file is a valid section, so design values after the load show that the
        // file was refused as a whole and not read up to some limit.
        QVERIFY(writeAll(m_path, head));
        QVERIFY(QFile::resize(m_path, 100 * 1024 * 1024));
        FakeControls controls;
        transferSettings(m_path, Section, controls, false);
        QVERIFY(controls.hasDesignValues());
        controls.texts[Setting::SearchText] = QStringLiteral("after the huge file");
        transferSettings(m_path, Section, controls, true);
        QVERIFY(QFileInfo(m_path).size() < 4096);
        FakeControls again;
        transferSettings(m_path, Section, again, false);
        QCOMPARE(again.texts[Setting::SearchText], QStringLiteral("after the huge file"));
    }

    void tooManyLinesIgnoredAndReplacedByACleanOne()
    {
        // Two lines and MaxLines further line ends, so the limit is exceeded by two although the
        // section at the top is valid.
        const QByteArray bytes = gbk(QStringLiteral("[正则调试器]\r\n搜索_表达式=x\r\n")) +
                                 QByteArray(IniDocument::MaxLines, '\n');
        QVERIFY(writeAll(m_path, bytes));
        FakeControls controls;
        transferSettings(m_path, Section, controls, false);
        QVERIFY(controls.hasDesignValues());
        transferSettings(m_path, Section, controls, true);
        QVERIFY(QFileInfo(m_path).size() < 4096);
    }

    // A binary file at the path is not one this program wrote: its keys are read, and the save
    // keeps it, byte for byte, under another name and writes a clean file.
    void binaryGarbageKeptAsideAndACleanFileWritten()
    {
        QByteArray garbage(1 << 20, Qt::Uninitialized);
        // A fixed seed gives the same bytes on every run, so a failure can be repeated.
        QRandomGenerator random(20240611);
        for (char& c : garbage)
            c = char(random.bounded(256));
        // The length is given because the literal contains NUL bytes, at which the constructor
        // would otherwise stop. They make the file binary whatever the random bytes are, and the
        // CR LF lets the section header start a line of its own.
        garbage +=
            QByteArray("\0[\xff\x81=\0\r\n", 8) + gbk(QStringLiteral("[正则调试器]\r\n当前栏目=2\r\n"));
        QVERIFY(writeAll(m_path, garbage));

        FakeControls controls;
        transferSettings(m_path, Section, controls, false);
        QCOMPARE(controls.numbers[Setting::CurrentPage], 2);
        controls.texts[Setting::SearchText] = QStringLiteral("after garbage");
        transferSettings(m_path, Section, controls, true);

        FakeControls again;
        transferSettings(m_path, Section, again, false);
        QCOMPARE(again.texts[Setting::SearchText], QStringLiteral("after garbage"));
        // The page number came from the binary file and reached the new one through the controls,
        // by the load before the save.
        QCOMPARE(again.numbers[Setting::CurrentPage], 2);
        // Compared inside QVERIFY so that a failure does not print a megabyte of bytes.
        QVERIFY(readAll(m_dir->filePath(QStringLiteral("Tarsel正则调试器.ini.二进制"))) == garbage);
        QVERIFY(readAll(m_path).startsWith(gbk(QStringLiteral("[正则调试器]\r\n搜索_表达式="))));
    }
};

// Generates a main() without an application object, so the code under test has to work without
// QCoreApplication and an event loop.
QTEST_APPLESS_MAIN(SettingsFileTest)
#include "tst_settings_file.moc"
