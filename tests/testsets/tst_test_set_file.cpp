// The test set file: written and read back unchanged, written in its documented layout, read
// as people write it by hand, and refused with a clear message that says where when damaged.
#include "FileBytes.h"
#include "PseudoTranslation.h"
#include "SmallTmpfs.h"
#include "TestSetFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// A set that uses every member, and texts that JSON must escape or must carry unchanged.
TestSet everything()
{
    TestSet set;
    // The quotation marks must be escaped in JSON, while the Chinese characters must stay as they
    // are.
    set.title = QStringLiteral("电话 \"号码\"");
    set.expression = QStringLiteral("(\\d{3,4})-(\\d{7,8})|x/y");
    // In the order ignoreCase, multiline, global. Neighbouring values differ, so swapping two
    // neighbours would show.
    set.options = {true, false, true};
    TestCase full;
    full.text = QStringLiteral("0755-12345678\t尾\r\n");
    full.match = QStringLiteral("0755-12345678");
    full.subMatches = SubMatchList{QStringLiteral("0755"), QStringLiteral("12345678")};
    full.note = QStringLiteral("第一行\n第二行 \\d");
    TestCase weak;
    weak.text = QStringLiteral("(010)62345678");
    // Nothing found and no sub-matches recorded. The case expects a match, so finding nothing
    // contradicts it. A weakness that agreed with its expectation would be refused on reading and
    // the round trip would fail.
    weak.weakness = RecordedWeakness{std::nullopt, std::nullopt};
    TestCase unusual;
    // Starts with half a surrogate pair. The emoji after it brings its own pair, D83D DE00, so the
    // first D83D stays unpaired and has no valid UTF-8 form. A line separator, control characters,
    // a byte order mark in mid-string and a noncharacter follow.
    unusual.text = QString(QChar(0xD83D)) + QStringLiteral("😀") + QChar(0x2028) + QChar(0x0001) +
                   QChar(0x007F) + QChar(0xFEFF) + QChar(0xFFFF);
    unusual.expect = TestCase::Expect::NoMatch;
    // The unpaired surrogate is used again as the match found, and the list holds an unset
    // sub-match beside an empty one. These two must stay distinct: null in the file for the first,
    // an empty text for the second.
    unusual.weakness = RecordedWeakness{QString(QChar(0xD83D)), SubMatchList{std::nullopt, QString()}};
    TestCase empty;
    // A match that is present but empty, and below it a list that is present but has no items.
    // Neither may come back as an absent member, which is what std::nullopt stands for.
    empty.match = QString();
    empty.subMatches = SubMatchList{};
    set.cases = {full, weak, unusual, empty};
    return set;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the table of rows for the slot of the same name without the ending, which then runs
// once per row.
class TestTestSetFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void writtenLayout();
    void handWrittenFile();
    void damaged_data();
    void damaged();
    void damagedInAnotherLanguage_data();
    void damagedInAnotherLanguage();
    void fileErrors();
    void savedFileReadsBack();
    void failedSaveKeepsTheFormerFile_data();
    void failedSaveKeepsTheFormerFile();
};

void TestTestSetFile::roundTrip()
{
    const TestSet set = everything();
    const QByteArray bytes = serializeTestSet(set);
    const TestSetParse parsed = parseTestSet(bytes);
    // QVERIFY2 leaves the function when it fails, so the optional is never dereferenced while
    // empty, and the parser's message is what gets printed.
    QVERIFY2(parsed.set, qPrintable(parsed.error));
    QCOMPARE(*parsed.set, set);
    // Writing the parsed set again must give the same bytes, so reading a file and saving it
    // unchanged does not alter it.
    QCOMPARE(serializeTestSet(*parsed.set), bytes);

    // Nothing but default values. The reader refuses a file without "expression" or "cases", so
    // the writer has to write both even when they are empty.
    TestSet bare;
    const TestSetParse parsedBare = parseTestSet(serializeTestSet(bare));
    QVERIFY2(parsedBare.set, qPrintable(parsedBare.error));
    QCOMPARE(*parsedBare.set, bare);

    // Qt's JSON reader takes a U+FEFF that begins a string for a byte order mark and drops it:
    // written as an escape it comes back (found by fuzzing, in a note).
    TestSet marks = bare;
    TestCase marked;
    marked.text = QString(QChar(0xFEFF)) + QStringLiteral("a");
    // Two marks in a row, so that the second must survive as well as the one that begins the
    // string.
    marked.note = QString(2, QChar(0xFEFF)) + QStringLiteral("说明");
    marks.title = QString(QChar(0xFEFF));
    marks.cases = {marked};
    const TestSetParse parsedMarks = parseTestSet(serializeTestSet(marks));
    QVERIFY2(parsedMarks.set, qPrintable(parsedMarks.error));
    QCOMPARE(*parsedMarks.set, marks);
}

// The layout the README shows: members in a fixed order, one line per case, non-ASCII text as
// it is, absent members left out.
void TestTestSetFile::writtenLayout()
{
    TestSet set;
    set.title = QStringLiteral("匹配国内电话号码");
    set.expression = QStringLiteral("\\d{3}-\\d{8}|\\d{4}-\\d{7}");
    set.options = {true, false, true};
    TestCase plain;
    plain.text = QStringLiteral("010-62345678");
    plain.match = QStringLiteral("010-62345678");
    TestCase weak;
    weak.text = QStringLiteral("0755-12345678");
    weak.match = QStringLiteral("0755-12345678");
    weak.note = QStringLiteral("八位号码被截断");
    // At position 0 the alternative \d{3}-\d{8} fails, as the fourth character is 5 and not a
    // hyphen. Then \d{4}-\d{7} takes 0755- and seven of the eight digits, which gives
    // 0755-1234567. The sub-matches are unset, so the weakness is written with "found" alone.
    weak.weakness = RecordedWeakness{QStringLiteral("0755-1234567"), std::nullopt};
    TestCase no;
    no.text = QStringLiteral("13812345678");
    no.expect = TestCase::Expect::NoMatch;
    set.cases = {plain, weak, no};
    // In a raw string the backslashes are those of the file: \\d there is the JSON escape for \d
    // in the expression. The text ends with a line feed after the last brace, and that byte is
    // compared too.
    const QByteArray expected = R"({
    "format": "tarsel-testset",
    "version": 1,
    "title": "匹配国内电话号码",
    "expression": "\\d{3}-\\d{8}|\\d{4}-\\d{7}",
    "options": {"ignoreCase": true, "multiline": false, "global": true},
    "cases": [
        {"text": "010-62345678", "expect": "match", "match": "010-62345678"},
        {"text": "0755-12345678", "expect": "match", "match": "0755-12345678", "note": "八位号码被截断", "weakness": {"found": "0755-1234567"}},
        {"text": "13812345678", "expect": "noMatch"}
    ]
}
)";
    QCOMPARE(serializeTestSet(set), expected);

    // An empty title is left out together with its line, but an empty list of cases is still
    // written, because the reader requires "cases".
    set.title.clear();
    set.cases.clear();
    QCOMPARE(serializeTestSet(set), QByteArray(R"({
    "format": "tarsel-testset",
    "version": 1,
    "expression": "\\d{3}-\\d{8}|\\d{4}-\\d{7}",
    "options": {"ignoreCase": true, "multiline": false, "global": true},
    "cases": []
}
)"));
}

// Written by hand: a byte order mark, CR LF, members in another order, options left out.
void TestTestSetFile::handWrittenFile()
{
    const QByteArray bytes =
        "\xEF\xBB\xBF{\r\n  \"cases\": [ { \"expect\": \"noMatch\", \"text\": \"x\" },\r\n"
        "    {\"text\":\"\\u00e9\",\"expect\":\"match\",\"subMatches\":[null]} ],\r\n"
        "  \"expression\": \"(a)?\\u00e9\", \"version\": 1, \"format\": \"tarsel-testset\"\r\n}";
    const TestSetParse parsed = parseTestSet(bytes);
    QVERIFY2(parsed.set, qPrintable(parsed.error));
    const TestSet& set = *parsed.set;
    QCOMPARE(set.title, QString());
    QCOMPARE(set.expression, QStringLiteral("(a)?é"));
    // Options left out of the file mean the default options, not an error.
    QCOMPARE(set.options, MatchOptions{});
    QCOMPARE(set.cases.size(), 2);
    QCOMPARE(set.cases[0].expect, TestCase::Expect::NoMatch);
    QCOMPARE(set.cases[1].text, QStringLiteral("é"));
    // [null] is a list with one unset sub-match, which is neither an absent list nor an empty one.
    QCOMPARE(set.cases[1].subMatches, std::optional<SubMatchList>(SubMatchList{std::nullopt}));
    // Sub-matches may be expected without an expected match. The match then stays absent and is
    // not turned into an empty text.
    QVERIFY(!set.cases[1].match);
    QVERIFY(!set.cases[1].weakness);
}

void TestTestSetFile::damaged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    // Ends with a comma and a space, so a row has to add at least one member and the closing
    // brace. Everything in it is valid, which leaves the row's own part as the only thing to
    // refuse.
    const QByteArray head = R"({"format": "tarsel-testset", "version": 1, "expression": "a", )";
    auto withCases = [&head](const char* cases) { return head + "\"cases\": [" + cases + "]}"; };

    QTest::newRow("empty file") << QByteArray() << QStringLiteral("文件是空的");
    QTest::newRow("only white space") << QByteArray("\r\n  \n") << QStringLiteral("文件是空的");
    // The second line holds 22 characters, and the place given is column 23, just past the last
    // one, where the closing quote is missing.
    QTest::newRow("cut off inside a case")
        << QByteArray("{\"format\": \"tarsel-testset\",\n \"cases\": [{\"text\": \"a")
        << QStringLiteral("第2行第23列：文本没有结束，缺少右引号");
    // The brace that stands where a comma is needed is at column 45 of the third line. The place
    // reported is the one after it, 46.
    QTest::newRow("a comma missing between cases")
        << QByteArray("{\"format\": \"tarsel-testset\", \"version\": 1,\n \"expression\": \"a\",\n"
                      " \"cases\": [{\"text\": \"a\", \"expect\": \"match\"} {}]}")
        << QStringLiteral("第3行第46列：缺少逗号");
    // The quote that begins "x" is the 18th character, and the column reported is the next, 19.
    // The four Chinese characters take 12 bytes, so counting bytes would give 27.
    QTest::newRow("columns count characters, not bytes")
        << QByteArray("{\"title\": \"中文标题\" \"x\": 1}")
        << QStringLiteral("第1行第19列：对象没有结束，缺少 } 或逗号");
    // C3 begins a two-byte sequence, but 28 cannot continue one. Column 12 is the place of the C3
    // byte.
    QTest::newRow("invalid UTF-8") << QByteArray("{\"title\": \"\xC3\x28\"}")
                                   << QStringLiteral("第1行第12列：文本不是合法的 UTF-8");
    QTest::newRow("not an object") << QByteArray("[1, 2]") << QStringLiteral("文件内容应为一个 JSON 对象");
    // The format is judged first: this file also has an unknown member and a version that is a
    // text, yet the message says only that it is no test set.
    QTest::newRow("another kind of JSON file")
        << QByteArray(R"({"name": "x", "version": "1.0.0"})")
        << QStringLiteral("不是测试集文件（应有 \"format\": \"tarsel-testset\"）");
    QTest::newRow("a newer version")
        << QByteArray(R"({"format": "tarsel-testset", "version": 2, "expression": "a", "cases": []})")
        << QStringLiteral("文件的版本是 2，本程序只能读取版本 1 的测试集");
    // "expression" and "cases" are missing here too, so this row also fixes that the version is
    // checked before them.
    QTest::newRow("a version that is no whole number")
        << QByteArray(R"({"format": "tarsel-testset", "version": 1.5})")
        << QStringLiteral("“version”应为正整数");
    QTest::newRow("version missing") << QByteArray(R"({"format": "tarsel-testset"})")
                                     << QStringLiteral("“version”应为正整数");
    // The correct "expression" is present as well. Unknown members are refused instead of skipped,
    // so a misspelt name cannot go unnoticed.
    QTest::newRow("an unknown member") << QByteArray(head + R"("cases": [], "expresion": "b"})")
                                       << QStringLiteral("不认识的成员“expresion”");
    QTest::newRow("expression missing")
        << QByteArray(R"({"format": "tarsel-testset", "version": 1, "cases": []})")
        << QStringLiteral("缺少“expression”");
    QTest::newRow("expression not a text")
        << QByteArray(R"({"format": "tarsel-testset", "version": 1, "expression": 5, "cases": []})")
        << QStringLiteral("“expression”应为文本");
    // The text "true" is not converted to a boolean.
    QTest::newRow("an option that is not true or false")
        << QByteArray(head + R"("options": {"global": "true"}, "cases": []})")
        << QStringLiteral("“options”：“global”应为 true 或 false");
    QTest::newRow("an unknown option") << QByteArray(head + R"("options": {"dotAll": true}, "cases": []})")
                                       << QStringLiteral("“options”：不认识的成员“dotAll”");
    QTest::newRow("cases missing") << QByteArray(head + R"("title": "t"})") << QStringLiteral("缺少“cases”");
    QTest::newRow("cases not an array")
        << QByteArray(head + R"("cases": {}})") << QStringLiteral("“cases”应为数组");
    // Cases are counted from 1 in the messages, so the item at index 1 is reported as the second
    // case.
    QTest::newRow("a case that is no object")
        << withCases(R"({"text": "a", "expect": "match"}, "b")") << QStringLiteral("第2个用例：应为一个对象");
    QTest::newRow("a case without text")
        << withCases(R"({"expect": "match"})") << QStringLiteral("第1个用例：缺少“text”");
    // The comparison is case-sensitive: "nomatch" is not "noMatch".
    QTest::newRow("a misspelt expectation")
        << withCases(R"({"text": "a", "expect": "match"}, {"text": "b", "expect": "nomatch"})")
        << QStringLiteral("第2个用例：“expect”应为“match”（应匹配）或“noMatch”（不应匹配）");
    QTest::newRow("an unknown member in a case")
        << withCases(R"({"text": "a", "expect": "match", "mtach": "a"})")
        << QStringLiteral("第1个用例：不认识的成员“mtach”");
    QTest::newRow("an expected match where nothing may match")
        << withCases(R"({"text": "a", "expect": "noMatch", "match": "a"})")
        << QStringLiteral("第1个用例：不应匹配的用例不能有“match”或“subMatches”");
    QTest::newRow("a sub-match that is a number")
        << withCases(R"({"text": "a", "expect": "match", "subMatches": ["a", 1]})")
        << QStringLiteral("第1个用例：“subMatches”的第2项应为文本或 null");
    // "found" must be written even when nothing is found. Its value is then null, which keeps a
    // forgotten member apart from a recorded failure.
    QTest::newRow("a weak point without what it finds")
        << withCases(R"({"text": "a", "expect": "match", "weakness": {}})")
        << QStringLiteral("第1个用例的“weakness”：缺少“found”（实际找到的匹配，找不到时为 null）");
    QTest::newRow("a weak point that meets its expectation")
        << withCases(R"({"text": "a", "expect": "match", "match": "a", "weakness": {"found": "a"}})")
        << QStringLiteral("第1个用例：记录的弱点与期望相符，不是弱点");
    // Finding nothing is just what a noMatch case expects, so this is refused with the same
    // message as a found match that equals the expected one.
    QTest::newRow("a weak point finding nothing where nothing may match")
        << withCases(R"({"text": "a", "expect": "noMatch", "weakness": {"found": null}})")
        << QStringLiteral("第1个用例：记录的弱点与期望相符，不是弱点");
    // Even an empty list counts as sub-matches being present, and without a match there is nothing
    // they could belong to.
    QTest::newRow("a weak point with sub-matches but no match")
        << withCases(R"({"text": "a", "expect": "match", "weakness": {"found": null, "subMatches": []}})")
        << QStringLiteral("第1个用例的“weakness”：没有匹配时不能有“subMatches”");
}

void TestTestSetFile::damaged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const TestSetParse parsed = parseTestSet(bytes);
    QVERIFY(!parsed.set);
    // The whole message is compared, so the line, the column and the number of the case are
    // checked along with the wording.
    QCOMPARE(parsed.error, error);
}

void TestTestSetFile::damagedInAnotherLanguage_data()
{
    // The same rows serve both tests, so a new kind of damage is checked for its translation as
    // well. The "error" column goes unread there.
    damaged_data();
}

// Each error in another language, its place included: nothing Chinese is left but the quoted
// names of members.
void TestTestSetFile::damagedInAnotherLanguage()
{
    QFETCH(QByteArray, bytes);
    // Must exist before the parse, because the parse builds the message text. It is not used by
    // name again, but has to live until the checks are done.
    PseudoTranslation english;
    const TestSetParse parsed = parseTestSet(bytes);
    QVERIFY(!parsed.set);
    QVERIFY2(PseudoTranslation::translatedIn(parsed.error, "TestSetFile"), qPrintable(parsed.error));
    QVERIFY2(PseudoTranslation::untranslated(parsed.error).isEmpty(), qPrintable(parsed.error));
}

void TestTestSetFile::fileErrors()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(readTestSetFile(dir.filePath(QStringLiteral("none.json"))).error, QStringLiteral("文件不存在"));
    QCOMPARE(readTestSetFile(dir.path()).error, QStringLiteral("这是一个文件夹，不是测试集文件"));

    // Over the bound: refused before it is parsed (a sparse file costs no disk).
    const QString big = dir.filePath(QStringLiteral("big.json"));
    {
        // The inner block destroys the QFile and so closes it before the file is read below.
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over the limit, the smallest size that must be refused.
        QVERIFY(file.resize(MaxTestSetFileBytes + 1));
    }
    QCOMPARE(readTestSetFile(big).error, QStringLiteral("文件过大（超过 16 MB），不是测试集文件"));

    QCOMPARE(writeTestSetFile(dir.path(), TestSet()), QStringLiteral("这是一个文件夹，不能保存为测试集文件"));
    // The save does not create a missing folder; it reports it.
    QCOMPARE(writeTestSetFile(dir.filePath(QStringLiteral("missing/set.json")), TestSet()),
             QStringLiteral("保存的文件夹不存在"));

    // Root may read the file whatever its permissions say. The skip ends the function, so it
    // stands after the checks that hold for every user.
    if (geteuid() == 0)
        QSKIP("permissions do not stop root");
    const QString locked = dir.filePath(QStringLiteral("locked.json"));
    // An empty string is how writeTestSetFile reports success.
    QCOMPARE(writeTestSetFile(locked, TestSet()), QString());
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
    QCOMPARE(readTestSetFile(locked).error, QStringLiteral("没有读取这个文件的权限"));
}

void TestTestSetFile::savedFileReadsBack()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("电话.json"));
    // The path already holds other content, so this covers replacing a file, not creating one.
    QVERIFY(writeAll(path, QByteArray("an older, longer file that the save replaces entirely")));
    const TestSet set = everything();
    QCOMPARE(writeTestSetFile(path, set), QString());
    // The file must hold exactly the serialized bytes, with nothing left of the old content.
    QCOMPARE(readAll(path), serializeTestSet(set));
    const TestSetParse parsed = readTestSetFile(path);
    QVERIFY2(parsed.set, qPrintable(parsed.error));
    QCOMPARE(*parsed.set, set);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("电话.json")});
}

void TestTestSetFile::failedSaveKeepsTheFormerFile_data()
{
    // The fault names are compared as text in the test. Any name other than "full" and "read-only"
    // ends in its last branch, which takes away write permission, so a new fault needs a branch of
    // its own.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("error");
    QTest::newRow("full disk") << QStringLiteral("full") << QStringLiteral("写入文件时出错（磁盘可能已满）");
    QTest::newRow("read-only file system")
        << QStringLiteral("read-only") << QStringLiteral("无法在这个文件夹里创建文件，可能没有写入权限");
    QTest::newRow("folder without write permission")
        << QStringLiteral("permission") << QStringLiteral("无法在这个文件夹里创建文件，可能没有写入权限");
}

void TestTestSetFile::failedSaveKeepsTheFormerFile()
{
    QFETCH(QString, fault);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("sets"));
    // Declared after dir and therefore destroyed before it, so the file system object is gone when
    // the temporary folder is removed. It stays null for the permission fault.
    std::unique_ptr<SmallTmpfs> tmpfs;
    if (fault == u"permission") {
        QVERIFY(QDir().mkpath(folder));
        if (geteuid() == 0)
            QSKIP("permissions do not stop root");
    } else {
        tmpfs = std::make_unique<SmallTmpfs>(folder);
        if (!tmpfs->isMounted())
            QSKIP("cannot mount a tmpfs here");
    }
    const QString path = folder + QStringLiteral("/set.json");
    const QByteArray former = serializeTestSet(everything());
    // The former file has to be written before the fault is set up, since afterwards the folder
    // takes no new file.
    QVERIFY(writeAll(path, former));

    if (fault == u"full") {
        QFile filler(folder + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        // Ends only when the file system is full. The flush is needed because QFile buffers: a
        // write could succeed in memory alone and the loop would not notice the full disk in time.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    } else if (fault == u"read-only") {
        QVERIFY(tmpfs->remountReadOnly());
    } else {
        // Without write permission the folder can still be listed and its files opened, but no
        // file can be created in it.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    // Larger than what is left on the small file system.
    TestSet large = everything();
    // Each of the 100,000 characters takes three bytes in UTF-8, so this text alone needs about
    // 300 kB.
    large.cases.front().text = QString(100 * 1000, u'满');
    const QString written = writeTestSetFile(path, large);
    // Permissions come back before the result is compared. QCOMPARE leaves the function on
    // failure, and a folder still without write permission would keep the temporary folder from
    // being removed.
    if (fault == u"permission")
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner));
    QCOMPARE(written, error);
    QCOMPARE(readAll(path), former);
    // No temporary file of the save stays behind.
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // Only the full-disk fault creates this file; for the others removeOne finds nothing and
    // changes nothing.
    left.removeOne(QStringLiteral("filler"));
    QCOMPARE(left, QStringList{QStringLiteral("set.json")});
}

QTEST_APPLESS_MAIN(TestTestSetFile)
#include "tst_test_set_file.moc"
