// Exporting the result table: the quoting of each form, whole documents byte for byte, and files
// read back by Qt and by Python's csv and json modules.
#include "FileBytes.h"
#include "MatchExport.h"
#include "RegexEngine.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Lets the enum be the type of a test data column, as addColumn and QFETCH need a registered type.
Q_DECLARE_METATYPE(ExportFormat)

namespace {

// "x=1,2\r\n\"y\"\tz" with one group: x=1,2 (group x), "y" (group out), TAB z (group z).
MatchCollection smallCollection()
{
    // With one group, each match takes four offsets: begin and end of the match, then of the
    // group, with exclusive ends. The second match is 7 to 10, and its -1, -1 says that the group
    // took no part.
    return MatchCollection(QStringLiteral("x=1,2\r\n\"y\"\tz"), 1,
                           {0, 5, 0, 1, 7, 10, -1, -1, 10, 12, 11, 12});
}

// The rows as plain cells from the collection: number, match, groups (null when out).
QJsonArray expectedRows(const MatchCollection& matches)
{
    // Builds the same shape that the Python script prints, so the two arrays can be compared
    // directly.
    QJsonArray rows;
    for (int i = 0; i < matches.count(); ++i) {
        QJsonArray row{i + 1, matches.text(i)};
        // Group 0 would be the match itself, so the groups start at 1. A default QJsonValue is
        // null, which keeps a group that took no part distinct from one that matched an empty
        // text.
        for (int group = 1; group <= matches.groupCount(); ++group)
            row.append(matches.participated(i, group) ? QJsonValue(matches.text(i, group)) : QJsonValue());
        rows.append(row);
    }
    return rows;
}

// Reads the exported file with Python's csv or json module and the subject as written, checks
// each row's 起始位置, 长度, 行号 and 列号 against the subject with Python's own slicing and line
// counting, and prints the rows' cells as JSON (the TSV escapes undone, an empty group as null in
// CSV and TSV where the form cannot tell it from an empty text).
const char* const ReadBackScript = R"PY(
import csv, json, re, sys
form, export_path, subject_path = sys.argv[1:4]
subject = open(subject_path, encoding="utf-8", newline="").read()
if form == "jsonl":
    with open(export_path, encoding="utf-8") as f:
        objects = [json.loads(line) for line in f.read().split("\n") if line]
    titles = list(objects[0].keys()) if objects else []
    records = [[o[k] for k in titles] for o in objects]
else:
    with open(export_path, encoding="utf-8-sig" if form == "csv" else "utf-8", newline="") as f:
        if form == "csv":
            table = list(csv.reader(f))
        else:
            unescape = {"\\\\": "\\", "\\t": "\t", "\\n": "\n", "\\r": "\r"}
            table = [[re.sub(r"\\[\\tnr]", lambda m: unescape[m.group(0)], cell) for cell in line.split("\t")]
                     for line in f.read().split("\n") if line]
    titles, records = table[0], table[1:]
problems = []
rows = []
breaks = re.compile("\r\n|[\r\n\u2028\u2029]")
for record in records:
    cells = dict(zip(titles, record))
    start, length = int(cells["起始位置"]), int(cells["长度"])
    if subject[start:start + length] != cells["匹配文本"]:
        problems.append("slice of row %s" % cells["序号"])
    before = subject[:start]
    ends = list(breaks.finditer(before))
    line = len(ends) + 1
    column = start - (ends[-1].end() if ends else 0) + 1
    if (int(cells["行号"]), int(cells["列号"])) != (line, column):
        problems.append("row %s at %d:%d, Python says %d:%d" % (cells["序号"], int(cells["行号"]), int(cells["列号"]), line, column))
    groups = [t for t in titles if t.startswith("子匹配文本")]
    row = [int(cells["序号"]), cells["匹配文本"]]
    row += [None if form != "jsonl" and cells[g] == "" else cells[g] for g in groups]
    rows.append(row)
print(json.dumps({"titles": titles, "rows": rows, "problems": problems}, ensure_ascii=False))
)PY";

} // namespace

// The field functions are checked alone first, then whole documents against fixed bytes, then a
// real search read back by another program, and last the behaviour of a stopped export. A fault in
// the quoting therefore shows in the small tests before it appears in the large ones.
class MatchExportTest : public QObject
{
    Q_OBJECT

private slots:
    void csvField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << QStringLiteral("abc 中文") << QStringLiteral("abc 中文");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("comma") << QStringLiteral("a,b") << QStringLiteral("\"a,b\"");
        // Each inner quote is doubled and the field is wrapped, so a text that is a single quote
        // becomes four quotes.
        QTest::newRow("quotes doubled")
            << QStringLiteral("say \"hi\"") << QStringLiteral("\"say \"\"hi\"\"\"");
        QTest::newRow("only a quote") << QStringLiteral("\"") << QStringLiteral("\"\"\"\"");
        QTest::newRow("CR LF inside") << QStringLiteral("a\r\nb") << QStringLiteral("\"a\r\nb\"");
        QTest::newRow("LF inside") << QStringLiteral("a\nb") << QStringLiteral("\"a\nb\"");
        // The text gets quotes around it but no added character, so a CSV reader returns exactly
        // the original.
        QTest::newRow("leading = kept as text, quoted")
            << QStringLiteral("=SUM(A1)") << QStringLiteral("\"=SUM(A1)\"");
        QTest::newRow("leading + - @") << QStringLiteral("-1+2") << QStringLiteral("\"-1+2\"");
        QTest::newRow("leading @") << QStringLiteral("@cmd") << QStringLiteral("\"@cmd\"");
        QTest::newRow("leading TAB") << QStringLiteral("\tx") << QStringLiteral("\"\tx\"");
        // The = forces quotes only as the first character. The same holds for TAB, as the row
        // below shows.
        QTest::newRow("= inside is plain") << QStringLiteral("a=b") << QStringLiteral("a=b");
        QTest::newRow("semicolon and tab inside are plain")
            << QStringLiteral("a;b\tc") << QStringLiteral("a;b\tc");
    }

    void csvField()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        // The slot has the same name as the function under test and hides it, so the leading :: is
        // needed to reach the global one.
        QCOMPARE(::csvField(text), field);
    }

    void tsvField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        // This form has no quoting: commas and quotes pass through, and only backslash, tab, CR
        // and LF are escaped.
        QTest::newRow("plain") << QStringLiteral("a,b \"c\"") << QStringLiteral("a,b \"c\"");
        QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral("a\\tb");
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("a\\r\\nb");
        // The input is backslash, t, backslash. If tabs were replaced before backslashes, the
        // backslash of a new \t would be doubled as well, and a real tab could not be told from
        // these typed characters.
        QTest::newRow("backslash first, so \\t stays two characters")
            << QStringLiteral("\\t\\") << QStringLiteral("\\\\t\\\\");
    }

    void tsvField()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(::tsvField(text), field);
    }

    void jsonString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("json");
        QTest::newRow("plain") << QStringLiteral("中文 😀") << QStringLiteral("\"中文 😀\"");
        QTest::newRow("quote and backslash") << QStringLiteral("\"\\") << QStringLiteral("\"\\\"\\\\\"");
        QTest::newRow("line ends and tab") << QStringLiteral("\r\n\t") << QStringLiteral("\"\\r\\n\\t\"");
        // The explicit length keeps the leading NUL in the text. Controls without a short form are
        // written with four lowercase hex digits.
        QTest::newRow("other controls")
            << QString::fromUtf16(u"\0\x1F", 2) << QStringLiteral("\"\\u0000\\u001f\"");
        // JSON demands escapes only for the quote, the backslash and the controls below U+0020.
        QTest::newRow("DEL and U+2028 need no escape")
            << QStringLiteral("\x7F\u2028") << QStringLiteral("\"\x7F\u2028\"");
        // A lone surrogate has no UTF-8 form, so it must be escaped to survive in the file. The
        // letter between the two keeps them from forming a valid pair.
        QTest::newRow("unpaired surrogates as escapes")
            << QString(QChar(0xD800)) + u'a' + QChar(0xDFFF) << QStringLiteral("\"\\ud800a\\udfff\"");
    }

    void jsonString()
    {
        QFETCH(QString, text);
        QFETCH(QString, json);
        QCOMPARE(::jsonString(text), json);
    }

    // The whole document of each form, byte for byte, read back from the exported file.
    void documents_data()
    {
        QTest::addColumn<ExportFormat>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("CSV") << ExportFormat::Csv
                             << QStringLiteral(
                                    "\uFEFF序号,匹配文本,子匹配文本 (1),起始位置,长度,行号,列号\r\n"
                                    "1,\"x=1,2\",x,0,5,1,1\r\n"
                                    "2,\"\"\"y\"\"\",,7,3,2,1\r\n"
                                    "3,\"\tz\",z,10,2,2,4\r\n")
                                    .toUtf8();
        // TSV has no byte order mark and ends its lines with LF alone. The group that took no part
        // is an empty cell between two tabs.
        QTest::newRow("TSV") << ExportFormat::Tsv
                             << QStringLiteral("序号\t匹配文本\t子匹配文本 (1)\t起始位置\t长度\t行号\t列号\n"
                                               "1\tx=1,2\tx\t0\t5\t1\t1\n"
                                               "2\t\"y\"\t\t7\t3\t2\t1\n"
                                               "3\t\\tz\tz\t10\t2\t2\t4\n")
                                    .toUtf8();
        // Each line is an object of its own with the column titles as keys. Only this form can
        // write null for the group that took no part.
        QTest::newRow("JSON Lines") << ExportFormat::JsonLines
                                    << QStringLiteral(
                                           "{\"序号\":1,\"匹配文本\":\"x=1,2\",\"子匹配文本 "
                                           "(1)\":\"x\",\"起始位置\":0,\"长度\":5,\"行号\":1,\"列号\":1}\n"
                                           "{\"序号\":2,\"匹配文本\":\"\\\"y\\\"\",\"子匹配文本 "
                                           "(1)\":null,\"起始位置\":7,\"长度\":3,\"行号\":2,\"列号\":1}\n"
                                           "{\"序号\":3,\"匹配文本\":\"\\tz\",\"子匹配文本 "
                                           "(1)\":\"z\",\"起始位置\":10,\"长度\":2,\"行号\":2,\"列号\":4}\n")
                                           .toUtf8();
    }

    void documents()
    {
        QFETCH(ExportFormat, format);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("export"));
        const FileWriteResult result = exportMatchesToFile(path, smallCollection(), format);
        QVERIFY(result.ok());
        QCOMPARE(readAll(path), bytes);
        if (format == ExportFormat::JsonLines) {
            // The bytes were just found equal to the file, so checking them checks the file too.
            // The final line end leaves an empty last piece, which is skipped.
            for (const QByteArray& line : bytes.split('\n')) {
                QJsonParseError error;
                if (!line.isEmpty())
                    QVERIFY2(QJsonDocument::fromJson(line, &error).isObject(),
                             qPrintable(error.errorString()));
            }
        }
    }

    void noMatchesGivesTheTitlesOnly()
    {
        QByteArray out;
        QVERIFY(writeMatchExport(MatchCollection(QStringLiteral("text"), 2, {}), ExportFormat::Tsv,
                                 [&](QByteArrayView bytes) {
                                     // Appending keeps the result right however many pieces the
                                     // writer hands over.
                                     out += bytes;
                                     return true;
                                 }));
        QCOMPARE(out, QStringLiteral(
                          "序号\t匹配文本\t子匹配文本 (1)\t子匹配文本 (2)\t起始位置\t长度\t行号\t列号\n")
                          .toUtf8());
    }

    // A real search over a text with CR LF, lone CR, U+2028, Chinese, a surrogate pair, commas,
    // quotes and a leading "=": Python reads each exported form and places every row itself.
    void readBackWithPython_data()
    {
        // The second column is the name by which the Python script chooses its reader, so it must
        // match the names tested there.
        QTest::addColumn<ExportFormat>("format");
        QTest::addColumn<QString>("form");
        QTest::newRow("CSV") << ExportFormat::Csv << "csv";
        QTest::newRow("TSV") << ExportFormat::Tsv << "tsv";
        QTest::newRow("JSON Lines") << ExportFormat::JsonLines << "jsonl";
    }

    void readBackWithPython()
    {
        QFETCH(ExportFormat, format);
        QFETCH(QString, form);
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        // Each colon here is followed by white space, so the second group never matches an empty
        // text. The script reads an empty CSV or TSV cell as null, while expectedRows() would give
        // an empty string, and the rows would differ.
        const QString subject = QStringLiteral("名字: 张三, \"老张\"\r\n"
                                               "=1+2 😀笑: \t 制表\r"
                                               "行\u2028a: b,c\n"
                                               "\n"
                                               "末行: \"引\"号, 尾");
        RegexEngine engine;
        engine.setGlobal(true);
        // The three alternatives fill groups 1 and 2, group 3, or none at all, so every group
        // column gets both filled and missing cells.
        engine.setPattern(QStringLiteral("([^:\\r\\n\\u2028]+):(\\s*)|(,)|\\n"));
        const std::shared_ptr<const MatchCollection> matches = engine.execute(subject);
        QVERIFY(matches);
        // Makes sure that the search found enough rows for the comparisons below to mean
        // something.
        QVERIFY(matches->count() > 6);

        QTemporaryDir dir;
        const QString subjectPath = dir.filePath(QStringLiteral("subject.txt"));
        const QString exportPath = dir.filePath(QStringLiteral("export"));
        // Python indexes text by code point, while a QString counts 😀 as two units. The rows from
        // the emoji on pass only if the exported positions and lengths count code points. The
        // script opens this file without translating line ends, as a changed CR LF would shift
        // every later position.
        QVERIFY(writeAll(subjectPath, subject.toUtf8()));
        QVERIFY(exportMatchesToFile(exportPath, *matches, format).ok());

        QProcess process;
        // With -c the script finds its arguments from sys.argv[1] on, in this order: form,
        // exported file, subject.
        process.start(
            python, {QStringLiteral("-c"), QString::fromUtf8(ReadBackScript), form, exportPath, subjectPath});
        QVERIFY(process.waitForFinished(60000));
        // An exception in the script, such as a missing column or a position that is no number,
        // gives a non-zero exit code, and its text becomes the failure message.
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        const QJsonObject answer = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
        // Problems are collected and not raised, so a failure lists every misplaced row. Output
        // that is not JSON would also read as an empty list here, but then the titles below would
        // not match.
        QCOMPARE(answer.value(QStringLiteral("problems")).toArray(), QJsonArray());
        QCOMPARE(answer.value(QStringLiteral("titles")).toArray(),
                 QJsonArray::fromStringList(exportColumnTitles(matches->groupCount())));
        QCOMPARE(answer.value(QStringLiteral("rows")).toArray(), expectedRows(*matches));
    }

    // A stop from the progress or a failing write keeps the old file and leaves nothing beside it.
    void stoppedExportKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("export.csv"));
        QVERIFY(writeAll(path, "old"));
        std::vector<std::int32_t> offsets;
        // No groups, so two offsets per match: 0 1, 1 2, 2 3, 3 4, then again from the start. The
        // repeated places do not matter; the number of rows does, as the export must be long
        // enough to report progress at least three times.
        for (int i = 0; i < 20000; ++i)
            offsets.insert(offsets.end(), {i % 4, i % 4 + 1});
        const MatchCollection many(QStringLiteral("abcd"), 0, std::move(offsets));
        int calls = 0;
        // The progress callback answers true twice and false on its third call. A count of exactly
        // 3 afterwards shows that the export asks no more once it has been told to stop.
        const FileWriteResult result =
            exportMatchesToFile(path, many, ExportFormat::Csv, [&](qint64, qint64) { return ++calls < 3; });
        QCOMPARE(result.failure, FileFailure::Cancelled);
        QCOMPARE(calls, 3);
        QCOMPARE(readAll(path), QByteArray("old"));
        // Hidden files are listed too, so a temporary file left behind would appear here even if
        // its name starts with a dot.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("export.csv")});

        QList<qint64> done;
        // The same export without a stop. A wrong total in any report would answer false, cancel
        // the export and fail the check on ok().
        QVERIFY(exportMatchesToFile(path, many, ExportFormat::Csv, [&](qint64 d, qint64 total) {
                    done.append(d);
                    return total == many.count();
                }).ok());
        // The last report must reach the full number of rows, and the order check allows equal
        // steps but no step back.
        QCOMPARE(done.last(), qint64(many.count()));
        QVERIFY(std::is_sorted(done.begin(), done.end()));
    }
};

QTEST_GUILESS_MAIN(MatchExportTest)
#include "tst_match_export.moc"
