/*
 * Checks a search from request to table: searchRun() runs the engine and fills a
 * SearchResultModel, and the returned outcome carries the caption, its warning flag and a flag for
 * fitting the column widths. The same work also exists in two steps, executeSearch() into a runner
 * and showSearch() from it into the list. The list lives across runs while run() makes a new
 * runner each time, so several tests search more than once and look at what a later run leaves of
 * an earlier one. Two fixed columns come first, then one for each group.
 */
#include "SearchRun.h"

#include "StandInEngines.h"

#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(RegexEngineFactory)

namespace {

QStringList titles(const SearchResultModel& list)
{
    QStringList out;
    for (int k = 0; k < list.columnCount(); ++k)
        out << list.columnTitle(k);
    return out;
}

// Every row as its cells joined by "|", through the model's data() as a view asks for them.
QStringList rows(const SearchResultModel& list)
{
    QStringList out;
    for (int r = 0; r < list.rowCount(); ++r) {
        QStringList cells;
        for (int k = 0; k < list.columnCount(); ++k)
            cells << list.data(list.index(r, k)).toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// Uses neither ignore case nor multiline. The runner is gone on return, so what a later run finds
// of this one is in the list alone.
SearchOutcome run(SearchResultModel& list, const QString& pattern, const QString& text,
                  RegexEngineFactory factory = defaultEngineFactory(), bool global = true)
{
    RegexRunner runner(std::move(factory));
    return searchRun(runner, {pattern, {false, false, global}, text}, list);
}

// Also the caption when no engine can be made, so that failure looks like a search without
// matches.
const QString NoMatch = QStringLiteral("搜索结果 - 完全没有匹配项目");
const QStringList TwoColumns{QStringLiteral("序号"), QStringLiteral("匹配文本")};

} // namespace

class SearchRunTest : public QObject
{
    Q_OBJECT

private slots:
    void table_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("cells");

        const QString g1 = QStringLiteral("子匹配文本 (1)");
        const QString g2 = QStringLiteral("子匹配文本 (2)");
        QTest::newRow("one match without groups")
            << "b+"
            << "abbbc" << QStringLiteral("搜索结果 - 匹配数量:1,子匹配数量:0") << TwoColumns
            << QStringList{"(1)|bbb"};
        QTest::newRow("two groups, three matches")
            << "(\\w+)@(\\w+)\\.com"
            << "a@x.com, bb@yy.com; ccc@zzz.com" << QStringLiteral("搜索结果 - 匹配数量:3,子匹配数量:2")
            << (TwoColumns + QStringList{g1, g2})
            << QStringList{"(1)|a@x.com|a|x", "(2)|bb@yy.com|bb|yy", "(3)|ccc@zzz.com|ccc|zzz"};
        // The caption counts the groups of the expression, not the cells filled: 2 here although x
        // is missing from the first match, and 2 rather than 6 for the three matches above.
        QTest::newRow("group that took no part is an empty cell")
            << "a(x)?(b)"
            << "ab axb" << QStringLiteral("搜索结果 - 匹配数量:2,子匹配数量:2")
            << (TwoColumns + QStringList{g1, g2}) << QStringList{"(1)|ab||b", "(2)|axb|x|b"};
        QTest::newRow("Chinese text and a match spanning lines")
            << "中[\\s\\S]文"
            << "一中\n文二" << QStringLiteral("搜索结果 - 匹配数量:1,子匹配数量:0") << TwoColumns
            << QStringList{QStringLiteral("(1)|中\n文")};
        QTest::newRow("numbers past 9 have no leading zeros")
            << "\\d"
            << "0123456789x1" << QStringLiteral("搜索结果 - 匹配数量:11,子匹配数量:0") << TwoColumns
            << QStringList{"(1)|0", "(2)|1", "(3)|2", "(4)|3",  "(5)|4", "(6)|5",
                           "(7)|6", "(8)|7", "(9)|8", "(10)|9", "(11)|1"};
        // The group in the expression gets no column when nothing matches.
        QTest::newRow("no match") << "(q)"
                                  << "abc" << NoMatch << TwoColumns << QStringList{};
    }

    void table()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, cells);

        SearchResultModel list;
        const SearchOutcome out = run(list, pattern, text);
        QCOMPARE(out.caption.text, caption);
        // An empty table is the one case here that warns, and fitting is asked for exactly when
        // there are rows.
        QCOMPARE(out.caption.warning, cells.isEmpty());
        QCOMPARE(out.fitColumnWidths, !cells.isEmpty());
        QCOMPARE(titles(list), columns);
        QCOMPARE(rows(list), cells);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<RegexEngineFactory>("factory");
        QTest::addColumn<QString>("captionStart");

        QTest::newRow("rejected expression names the fault and its place")
            << "(\\w+" << defaultEngineFactory() << QStringLiteral("搜索结果 - 表达式错误：");
        QTest::newRow("budget stop") << "(\\w+)" << budgetStopFactory()
                                     << QStringLiteral("搜索结果 - 匹配超时：表达式过于复杂");
        QTest::newRow("engine cannot be made") << "(\\w+)" << missingEngineFactory() << NoMatch;
    }

    // A failed run after a run with four groups: rows gone, columns 0 and 1 left, red caption.
    void failures()
    {
        QFETCH(QString, pattern);
        QFETCH(RegexEngineFactory, factory);
        QFETCH(QString, captionStart);

        SearchResultModel list;
        // Leaves 2 fixed columns plus 4 groups, 6 in all, and 2 rows, so that the failing run has
        // something to clear. Without it the check for no rows would pass on a list that was empty
        // from the start.
        run(list, "(a)(b)(c)(d)", "abcd abcd");
        QCOMPARE(list.columnCount(), 6);
        QCOMPARE(list.rowCount(), 2);

        const SearchOutcome out = run(list, pattern, "abc", factory);
        QVERIFY2(out.caption.text.startsWith(captionStart), qPrintable(out.caption.text));
        QVERIFY(out.caption.warning);
        QVERIFY(!out.fitColumnWidths);
        QCOMPARE(titles(list), TwoColumns);
        QCOMPARE(list.rowCount(), 0);
        QVERIFY(!list.matches());
    }

    void rejectedExpression_captionGivesMessageAndPosition()
    {
        SearchResultModel list;
        RegexRunner runner;
        const SearchOutcome out = searchRun(runner, {"ab(c", {false, false, true}, "abc"}, list);
        const RegexStatus failure = runner.LastFailure();
        QCOMPARE(failure.kind, RegexFailure::Syntax);
        QVERIFY(!failure.message.isEmpty());
        // The position counts from 0, the caption from 1. The failure is read from the runner that
        // did the search, so the test keeps its own instead of calling run().
        QCOMPARE(out.caption.text,
                 QStringLiteral("搜索结果 - 表达式错误：第%1个字符处").arg(failure.position + 1) +
                     failure.message);
    }

    void twoGroupsAfterFour_oldColumnsDeletedFromTheLast()
    {
        SearchResultModel list;
        run(list, "(a)(b)(c)(d)", "abcd");
        QCOMPARE(list.columnCount(), 6);

        QList<int> removed;
        // Connected after the first run, so the removal of the starting column is not recorded.
        // The signal gives an inclusive range, which is unrolled from its end: one removal of 2 to
        // 5 and four single ones from the back both read 5, 4, 3, 2, while removing column 2 four
        // times would read 2, 2, 2, 2.
        connect(&list, &QAbstractItemModel::columnsAboutToBeRemoved, this,
                [&](const QModelIndex&, int first, int last) {
                    for (int k = last; k >= first; --k)
                        removed << k;
                });
        run(list, "(\\w)(\\w)", "xy");
        QCOMPARE(removed, (QList<int>{5, 4, 3, 2}));
        QCOMPARE(titles(list), (TwoColumns + QStringList{QStringLiteral("子匹配文本 (1)"),
                                                         QStringLiteral("子匹配文本 (2)")}));
        QCOMPARE(rows(list), QStringList{"(1)|xy|x|y"});
    }

    void firstRun_removesDesignColumn_evenWithGroups()
    {
        SearchResultModel list;
        // A new list starts with a third column whose title has no number. It is not kept for
        // group 1, which gets a column of its own.
        QCOMPARE(titles(list), (TwoColumns + QStringList{QStringLiteral("子匹配文本")}));
        run(list, "(a)", "a");
        QCOMPARE(titles(list), (TwoColumns + QStringList{QStringLiteral("子匹配文本 (1)")}));
    }

    void columnOneTitle_neverChanges()
    {
        SearchResultModel list;
        QSignalSpy headerChanges(&list, &QAbstractItemModel::headerDataChanged);
        for (const char* pattern : {"(a)(b)", "z", "(", "a", "(a)(b)(c)"}) {
            run(list, pattern, "abc");
            QCOMPARE(list.columnTitle(1), QStringLiteral("匹配文本"));
        }
        // No header signal also means that group columns are added and removed, not renamed in
        // place.
        QCOMPARE(headerChanges.count(), 0);
    }

    // The window's path: the engine runs apart from the list, and its result replaces the
    // former one in a single reset. Columns that stay are not taken down and made again, and
    // the views never see the list without rows in between.
    void shownResult_replacesTheFormerInOneReset()
    {
        SearchResultModel list;
        QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&list, &QAbstractItemModel::columnsRemoved);
        QSignalSpy inserted(&list, &QAbstractItemModel::columnsInserted);
        const auto show = [&list](const QString& pattern, const QString& text) {
            RegexRunner runner;
            // Executing must come first: showSearch() takes its result from the runner.
            executeSearch(runner, {pattern, {false, false, true}, text});
            return showSearch(runner, list);
        };
        const QString g1 = QStringLiteral("子匹配文本 (1)");
        const QString g2 = QStringLiteral("子匹配文本 (2)");
        const struct
        {
            const char* pattern;
            QStringList titles;
            QStringList rows;
        } steps[] = {
            {"(\\w)(\\d)", TwoColumns + QStringList{g1, g2}, {"(1)|a1|a|1", "(2)|b2|b|2"}},
            {"(\\d)(\\w)", TwoColumns + QStringList{g1, g2}, {"(1)|1b|1|b"}},
            {"\\d", TwoColumns, {"(1)|1", "(2)|2"}},
            {"(b)(2)(\\d?)",
             TwoColumns + QStringList{g1, g2, QStringLiteral("子匹配文本 (3)")},
             {"(1)|b2|b|2|"}},
            {"z", TwoColumns, {}},
        };
        for (const auto& step : steps) {
            // The reset spy is cleared for each step, so each one must give exactly one reset, the
            // one without matches included. The two column spies are not cleared and so cover all
            // five steps, among them the loss of the starting column and the change from 0 to 3
            // groups.
            resets.clear();
            show(QString::fromLatin1(step.pattern), QStringLiteral("a1b2"));
            QCOMPARE(resets.count(), 1);
            QCOMPARE(titles(list), step.titles);
            QCOMPARE(rows(list), step.rows);
        }
        QCOMPARE(removed.count(), 0);
        QCOMPARE(inserted.count(), 0);
    }

    // The list keeps the runner's collection itself, not a copy, beyond the runner's life.
    void modelSharesTheRunnersCollection()
    {
        SearchResultModel list;
        std::shared_ptr<const MatchCollection> collection;
        {
            RegexRunner runner;
            searchRun(runner, {"(\\d)", {false, false, true}, "a1b2"}, list);
            collection = runner.Matches();
        }
        QVERIFY(collection);
        // Compares addresses, so an equal copy would fail.
        QCOMPARE(list.matches().get(), collection.get());
        // Row 1, column 2 is group 1 of the second match, read after the runner is gone.
        QCOMPARE(list.cellText(1, 2), QStringLiteral("2"));
    }

    void optionsReachTheEngine_data()
    {
        QTest::addColumn<bool>("ignoreCase");
        QTest::addColumn<bool>("multiline");
        QTest::addColumn<bool>("global");
        QTest::addColumn<int>("rows");

        QTest::newRow("none") << false << false << false << 0;
        QTest::newRow("ignore case") << true << false << false << 1;
        QTest::newRow("ignore case, global") << true << false << true << 1;
        QTest::newRow("multiline") << false << true << false << 1;
        QTest::newRow("multiline, global") << false << true << true << 2;
        QTest::newRow("all") << true << true << true << 4;
    }

    void optionsReachTheEngine()
    {
        QFETCH(bool, ignoreCase);
        QFETCH(bool, multiline);
        QFETCH(bool, global);
        QFETCH(int, rows);

        SearchResultModel list;
        RegexRunner runner;
        searchRun(runner, {"^a", {ignoreCase, multiline, global}, "A\na\nA\na"}, list);
        QCOMPARE(list.rowCount(), rows);
    }

    void cellsOutsideTheList_areEmpty()
    {
        SearchResultModel list;
        run(list, "(a)", "aa");
        // Two matches and one group give rows 0 and 1 and columns 0 to 2, so (2, 0) and (0, 3) lie
        // just past the ends.
        QCOMPARE(list.cellText(2, 0), QString());
        QCOMPARE(list.cellText(0, 3), QString());
        QCOMPARE(list.cellText(-1, 1), QString());
        QCOMPARE(list.data(list.index(0, 1), Qt::EditRole), QVariant());
    }
};

QTEST_GUILESS_MAIN(SearchRunTest)
#include "tst_search_run.moc"
