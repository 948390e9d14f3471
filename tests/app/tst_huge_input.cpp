// Inputs far beyond what the workbench is made for, through the real window with 自动预览
// ticked: each run ends with a result or a caption that says why there is none, the program
// stays alive, and the next ordinary input works as usual.
#include "BoxText.h"
#include "MatchDetails.h"
#include "WorkbenchFixture.h"

#include <QClipboard>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTest>

#include <sys/resource.h>

namespace {

const QString CountCaption = QStringLiteral("搜索结果 - 匹配数量:");
const QString ErrorCaption = QStringLiteral("搜索结果 - 表达式错误：");
const QString BudgetCaption = QStringLiteral("搜索结果 - 匹配超时：表达式过于复杂");
const QString NoMatchCaption = QStringLiteral("搜索结果 - 完全没有匹配项目");

// Under AddressSanitizer every memory access is checked, so the 100 MB run would take minutes.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool UnderSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool UnderSanitizer = true;
#else
constexpr bool UnderSanitizer = false;
#endif
#else
constexpr bool UnderSanitizer = false;
#endif

long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QString nested(int depth, const QString& open, const QString& inner, const QString& close)
{
    return open.repeated(depth) + inner + close.repeated(depth);
}

} // namespace

class HugeInputTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Workbench> m_bench;

    MainWindow& w() { return m_bench->w(); }
    // The caption once the runs have ended.
    QString caption()
    {
        if (!m_bench->waitForRuns())
            return QStringLiteral("<no run ended>");
        return formLabel(w(), "标签3")->text();
    }

private slots:
    void init()
    {
        m_bench = std::make_unique<Workbench>();
        QVERIFY(m_bench->exposed());
        QVERIFY(checkBox(w(), "自动预览")->isChecked());
        QVERIFY(checkBox(w(), "全局匹配")->isChecked());
    }

    void cleanup() { m_bench.reset(); }

    // 100 MB of text under "." with global matching: either every match is listed or the work
    // budget ends the run; the list holds offsets into the text, not copies of the matches.
    void hundredMegabytesUnderDot()
    {
        if (UnderSanitizer)
            QSKIP("100 MB under AddressSanitizer takes minutes; the ordinary build runs it");
        m_bench->setQuietly(editBox(w(), "表达式"), QStringLiteral("."));
        const QString line =
            QStringLiteral("The quick brown fox 跳过 the lazy dog, 0123456789 ").repeated(2).left(99) + u'\n';
        const qsizetype lines = 100 * 1000 * 1000 / line.size();
        const long before = peakResidentKiB();
        editBox(w(), "搜索文本")->setPlainText(line.repeated(lines));

        const QString after = caption();
        QVERIFY2(after.startsWith(CountCaption) || after == BudgetCaption, qPrintable(after));
        if (after.startsWith(CountCaption)) {
            // Every match is a row; the table is given the first piece of them.
            QCOMPARE(w().searchPage().resultModel()->matchRows(), int(lines * (line.size() - 1)));
            QCOMPARE(w().searchPage().resultModel()->rowCount(), SearchResultModel::ShownPiece);
        }
        // The text itself is held by the box and by the list (shared); each match costs two
        // offsets. What the run adds stays within a few times the text's own size.
        const long grownMiB = (peakResidentKiB() - before) / 1024;
        qInfo("peak resident set grew by %ld MiB; caption: %s", grownMiB, qPrintable(after));
        QVERIFY2(grownMiB < 4096, qPrintable(QString::number(grownMiB)));

        // A smaller text afterwards is searched as usual.
        editBox(w(), "搜索文本")->setPlainText(QStringLiteral("ab"));
        QVERIFY2(caption().startsWith(CountCaption + u'2'), qPrintable(caption()));
        QCOMPARE(m_bench->rows(), (QStringList{QStringLiteral("(1)|a"), QStringLiteral("(2)|b")}));
    }

    // 4 MB on one line, the box's one block: searched with auto preview, then a key typed at its
    // end searches again; a small text afterwards is searched as usual.
    void fourMegabytesOnOneLine()
    {
        m_bench->setQuietly(editBox(w(), "表达式"), QStringLiteral("\\d+"));
        const QString piece = QStringLiteral("跳过 the lazy dog 42 ");
        const int pieces = 4 * 1000 * 1000 / int(piece.size());
        editBox(w(), "搜索文本")->setPlainText(piece.repeated(pieces));
        QCOMPARE(editBox(w(), "搜索文本")->blockCount(), 1);
        QCOMPARE(caption(), CountCaption + QString::number(pieces) + QStringLiteral(",子匹配数量:0"));

        editBox(w(), "搜索文本")->moveCursor(QTextCursor::End);
        QTest::keyClicks(editBox(w(), "搜索文本"), QStringLiteral("7"));
        QCOMPARE(caption(), CountCaption + QString::number(pieces + 1) + QStringLiteral(",子匹配数量:0"));
        const SearchResultModel& m = *w().searchPage().resultModel();
        QCOMPARE(m.data(m.index(pieces, 1)).toString(), QStringLiteral("7"));

        editBox(w(), "搜索文本")->setPlainText(QStringLiteral("a1b22"));
        QCOMPARE(m_bench->rows(), (QStringList{QStringLiteral("(1)|1"), QStringLiteral("(2)|22")}));
    }

    // One match of 4 MB and a group that holds all of it: one row, whose cells hold the whole
    // match, and the list fits its columns to a width that can be shown.
    void oneMatchOfFourMegabytes()
    {
        const QString line = QStringLiteral("The quick brown fox 跳过 the lazy dog.") + u'\n';
        const QString text = line.repeated(4 * 1000 * 1000 / line.size());
        m_bench->setQuietly(editBox(w(), "搜索文本"), text);
        editBox(w(), "表达式")->setPlainText(QStringLiteral("([\\s\\S]+)"));
        QCOMPARE(caption(), CountCaption + QStringLiteral("1,子匹配数量:1"));
        const SearchResultModel& m = *w().searchPage().resultModel();
        QCOMPARE(m.rowCount(), 1);
        QVERIFY(m.data(m.index(0, 1)).toString() == text);
        QVERIFY(m.data(m.index(0, 2)).toString() == text);
        QVERIFY(reportList(w(), "搜索结果")->horizontalHeader()->sectionSize(1) <= 1 << 16);
        // What the cells show is bounded: the view lays out, paints and measures only that.
        const QAbstractItemView* list = reportList(w(), "搜索结果");
        const auto* delegate = qobject_cast<const QStyledItemDelegate*>(list->itemDelegate());
        QVERIFY(delegate);
        const QString shown = delegate->displayText(m.data(m.index(0, 1)), QLocale());
        QCOMPARE(shown.size(), ResultCellDelegate::MaxShownUnits + 1);
        // The view writes the line breaks of a cell as line separators.
        QCOMPARE(shown.chopped(1), text.left(shown.size() - 1).replace(u'\n', QChar::LineSeparator));
        QCOMPARE(shown.back(), QChar(0x2026));

        editBox(w(), "表达式")->setPlainText(QStringLiteral("fox"));
        QVERIFY(m_bench->waitForRuns());
        QCOMPARE(m.rowCount(), int(text.size() / line.size()));
    }

    // A cell's shown text: whole up to the bound, then cut with "…", never inside a surrogate
    // pair; the escapes of invisible characters are bounded too.
    void shownCellText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("invisible");
        QTest::addColumn<QString>("shown");
        const qsizetype max = ResultCellDelegate::MaxShownUnits;
        const QString ellipsis(QChar(0x2026));
        QTest::newRow("short") << "abc" << false << "abc";
        QTest::newRow("at the bound") << QString(max, u'a') << false << QString(max, u'a');
        QTest::newRow("past the bound") << QString(max + 1, u'a') << false << QString(max, u'a') + ellipsis;
        const QString pair = QStringLiteral("\U0001F600");
        QTest::newRow("a pair across the bound")
            << QString(max - 1, u'a') + pair << false << QString(max - 1, u'a') + ellipsis;
        QString escapedTabs;
        for (qsizetype i = 0; i < max / 2; ++i)
            escapedTabs += QStringLiteral("\\t");
        QTest::newRow("tabs escaped, then bounded") << QString(max, u'\t') << true << escapedTabs + ellipsis;
    }

    void shownCellText()
    {
        QFETCH(QString, text);
        QFETCH(bool, invisible);
        QFETCH(QString, shown);
        ResultCellDelegate delegate;
        delegate.setShowInvisibleCharacters(invisible);
        QCOMPARE(delegate.displayText(text, QLocale()), shown);
    }

    // A line of a million characters without a space, pasted: the box wraps it anywhere (word-wise
    // wrapping would take minutes to lay it out) and holds it exactly; a text without a long line
    // gives the box its word-wise wrapping back.
    void pastedMillionCharacterLine()
    {
        EditBox* box = editBox(w(), "搜索文本");
        QCOMPARE(box->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_bench->setQuietly(box, QStringLiteral("start\n"));
        box->moveCursor(QTextCursor::End);
        const QString line(1000000, u'a');
        QApplication::clipboard()->setText(line);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->wordWrapMode(), QTextOption::WrapAnywhere);
        QVERIFY(box->text() == QStringLiteral("start\n") + line);
        QVERIFY(m_bench->waitForRuns());

        setBoxText(box, QStringLiteral("short lines\nonly"));
        QCOMPARE(box->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QVERIFY(m_bench->waitForRuns());
    }

    void longestLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("longest");
        QTest::newRow("empty") << "" << qsizetype(0);
        QTest::newRow("one line") << "abcd" << qsizetype(4);
        QTest::newRow("LF") << "ab\nabcde\nc" << qsizetype(5);
        QTest::newRow("CR LF") << "abc\r\nabcd" << qsizetype(4);
        QTest::newRow("U+2028 and U+2029") << "ab\u2028abc\u2029a" << qsizetype(3);
        QTest::newRow("last line longest") << "a\nabc" << qsizetype(3);
    }

    void longestLine()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, longest);
        QCOMPARE(::longestLine(text), longest);
    }

    // Expressions of 64 KiB and nesting 200 levels deep: a result or an error caption.
    void extremeExpression_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // the caption, or its start
        QTest::addColumn<int>("columns");      // of the list after a count, or -1

        const int kib64 = 64 * 1024;
        QTest::newRow("64 KiB of literal characters")
            << QString(kib64, u'a') << QString(kib64 + 1, u'a') << ErrorCaption << -1;
        QTest::newRow("64 KiB of alternatives") << QStringLiteral("ab|").repeated(kib64 / 3) + u'z'
                                                << QStringLiteral("xxabz") << ErrorCaption << -1;
        QTest::newRow("64 KiB class")
            << u'[' + QString(kib64 - 2, u'q') + u']' << QStringLiteral("qq") << CountCaption + u'2' << 2;
        QTest::newRow("64 KiB of quantified groups")
            << QStringLiteral("(a?)").repeated(kib64 / 4) << QStringLiteral("a") << ErrorCaption << -1;
        QTest::newRow("64 KiB of open parentheses")
            << QString(kib64, u'(') << QStringLiteral("a") << ErrorCaption << -1;
        QTest::newRow("64 KiB of escapes")
            << QStringLiteral("\\d").repeated(kib64 / 2) << QStringLiteral("123") << ErrorCaption << -1;

        QTest::newRow("exponential backtracking")
            << QStringLiteral("^(a|aa)*$") << QString(80, u'a') + u'b' << BudgetCaption << -1;
        QTest::newRow("200 nested capturing groups")
            << nested(200, QStringLiteral("("), QStringLiteral("a"), QStringLiteral(")"))
            << QStringLiteral("ba") << CountCaption + u'1' << 202;
        QTest::newRow("200 nested non-capturing groups")
            << nested(200, QStringLiteral("(?:"), QStringLiteral("b"), QStringLiteral(")"))
            << QStringLiteral("bb") << CountCaption + u'2' << 2;
        QTest::newRow("200 nested quantified groups")
            << nested(200, QStringLiteral("(?:"), QStringLiteral("a"), QStringLiteral(")*"))
            << QStringLiteral("aaa") << CountCaption + u'2' << 2;
        QTest::newRow("200 nested look-aheads")
            << nested(200, QStringLiteral("(?="), QStringLiteral("a"), QStringLiteral(")")) + u'a'
            << QStringLiteral("aa") << CountCaption + u'2' << 2;
        QTest::newRow("200 nested negative look-aheads")
            << nested(200, QStringLiteral("(?!"), QStringLiteral("x"), QStringLiteral(")"))
            << QStringLiteral("ab") << NoMatchCaption << -1;
        QTest::newRow("200 levels, one parenthesis short")
            << nested(200, QStringLiteral("("), QStringLiteral("a"), QStringLiteral(")")).chopped(1)
            << QStringLiteral("a") << ErrorCaption << -1;
    }

    void extremeExpression()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(int, columns);
        m_bench->setQuietly(editBox(w(), "搜索文本"), text);
        editBox(w(), "表达式")->setPlainText(pattern);

        const QString shown = caption();
        if (expected == ErrorCaption) {
            // The rejection says why: too long, nested too deeply, a parenthesis missing.
            QVERIFY2(shown.startsWith(ErrorCaption) && shown.size() > ErrorCaption.size(), qPrintable(shown));
        } else {
            QVERIFY2(shown.startsWith(expected), qPrintable(shown));
        }
        if (columns >= 0)
            QCOMPARE(w().searchPage().resultModel()->columnCount(), columns);

        // The window goes on as usual.
        editBox(w(), "表达式")->setPlainText(QStringLiteral("."));
        QVERIFY2(caption().startsWith(CountCaption), qPrintable(caption()));
    }
};

QTEST_MAIN(HugeInputTest)
#include "tst_huge_input.moc"
