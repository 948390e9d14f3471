// On a list of thousands of rows every cell counts: the widths FitColumnWidths gives are the
// widths that measuring every cell in the view gives.
#include "FitColumnWidths.h"
#include "ReportList.h"
#include "ResultFollower.h"
#include "RowText.h"
#include "RunControl.h"
#include "SearchRun.h"

#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QRandomGenerator>
#include <QStyledItemDelegate>
#include <QTest>

#include <thread>

namespace {

// Counts how often the view measures a cell.
class CountingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ++measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    mutable int measured = 0;
};

} // namespace

class LongListColumnFitTest : public QObject
{
    Q_OBJECT

private:
    // Lines "first;second" of random pieces: ASCII with kerned capitals and "ff", Chinese, tabs,
    // emoji, trailing spaces, combining marks and empty fields; most of a length, so that many
    // cells come close to the widest. Line `widestAt`, where given, is far wider than any other.
    static QString mixedSubject(int lines, int widestAt)
    {
        const QStringList pieces{
            QStringLiteral("abc"),     QStringLiteral("AV"),   QStringLiteral("To"),
            QStringLiteral("staff"),   QStringLiteral("WWW"),  QStringLiteral("iii"),
            QStringLiteral("1234"),    QStringLiteral("中文"), QStringLiteral("匹配，"),
            QStringLiteral("（一）"),  QStringLiteral("\t"),   QString::fromUtf8("\xF0\x9F\x98\x80"),
            QStringLiteral("e\u0301"), QStringLiteral(" "),    QStringLiteral("Yf")};
        QRandomGenerator random(5);
        QString subject;
        for (int line = 0; line < lines; ++line) {
            if (line == widestAt) {
                subject += QString(30, QLatin1Char('W')) + QLatin1Char(';') + QString(24, QChar(0x6587)) +
                           QLatin1Char('\n');
                continue;
            }
            for (int field = 0; field < 2; ++field) {
                const int count = random.bounded(100) < 5 ? 0 : 3 + random.bounded(3);
                for (int i = 0; i < count; ++i)
                    subject += pieces.at(random.bounded(static_cast<int>(pieces.size())));
                subject += field == 0 ? QLatin1Char(';') : QLatin1Char('\n');
            }
        }
        return subject;
    }

    // The width of a column as resizeColumnToContents would give it if the view measured every
    // row: the widest cell (with the grid line) and the header.
    static int measuredInFull(QTableView& list, int column)
    {
        int width = list.horizontalHeader()->sectionSizeHint(column);
        const int grid = list.showGrid() ? 1 : 0;
        for (int row = 0; row < list.model()->rowCount(); ++row)
            width = std::max(width, list.sizeHintForIndex(list.model()->index(row, column)).width() + grid);
        return width;
    }

private slots:
    void sameAsMeasuringEveryCell_data()
    {
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("throughData"); // read through data() as any list, not from the subject
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("widestAt");

        for (qreal points : {7.0, 9.0, 12.0, 15.5}) {
            QTest::addRow("%g pt, from the subject", points) << points << false << 3000 << -1;
            QTest::addRow("%g pt, through data()", points) << points << true << 3000 << -1;
        }
        // Enough rows that the sums are shared with a worker; the second fit finds the font's
        // tables filled, so that the worker sums most cells. Whichever thread sums the one widest
        // row, its width counts.
        for (int widestAt : {1500, 7000, 12500, 19000})
            QTest::addRow("20000 rows, widest at %d", widestAt) << 10.0 << false << 20000 << widestAt;
    }

    void sameAsMeasuringEveryCell()
    {
        QFETCH(qreal, points);
        QFETCH(bool, throughData);
        QFETCH(int, lines);
        QFETCH(int, widestAt);

        SearchResultModel results;
        RegexRunner runner;
        const MatchOptions global{false, false, true};
        searchRun(runner, {QStringLiteral("([^;\\n]*);([^\\n]*)"), global, mixedSubject(lines, widestAt)},
                  results);
        QCOMPARE(results.rowCount(), lines);
        QIdentityProxyModel proxy;
        proxy.setSourceModel(&results);

        ReportList list;
        QFont font = list.font();
        font.setPointSizeF(points);
        list.setFont(font);
        list.setModel(throughData ? static_cast<QAbstractItemModel*>(&proxy) : &results);
        list.resize(400, 300);
        for (int fit = 0; fit < 2; ++fit) {
            for (int column = 0; column < results.columnCount(); ++column)
                list.setColumnWidth(column, 5);
            FitColumnWidths(&list);
            for (int column = 0; column < results.columnCount(); ++column)
                QCOMPARE(list.columnWidth(column), measuredInFull(list, column));
        }
    }

    // A result of more rows than the view is given at first: the widths, the copy of all rows
    // and the row numbers count every row; scrolling to the end gives the view the rest.
    void rowsBeyondTheFirstPiece()
    {
        const int rows = SearchResultModel::ShownPiece + 10;
        const QString widest = QStringLiteral("WWWWWWWWWWWWWWWW");
        SearchResultModel results;
        RegexRunner runner;
        const MatchOptions global{false, false, true};
        // A run of a class finds its million matches without backtracking, well within the
        // work budget under the sanitizers too.
        searchRun(runner,
                  {QStringLiteral("([^,]+)"), global, QStringLiteral("a,").repeated(rows - 1) + widest},
                  results);
        QCOMPARE(results.matchRows(), rows);
        QCOMPARE(results.rowCount(), SearchResultModel::ShownPiece);
        QVERIFY(results.canFetchMore({}));
        QCOMPARE(results.cellText(rows - 1, 1), widest);
        QVERIFY(allRowsText(results).endsWith(QStringLiteral("(%1);%2;%2").arg(rows).arg(widest)));

        ReportList list;
        list.setModel(&results);
        list.resize(400, 300);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        FitColumnWidths(&list);
        QList<int> fitted;
        for (int column = 0; column < results.columnCount(); ++column)
            fitted.append(list.columnWidth(column));
        QCOMPARE(results.rowCount(), SearchResultModel::ShownPiece); // the fit gave no rows

        // Scrolled to the end, the view takes the rest; fitted again with every row shown, the
        // widths are the same.
        list.scrollToBottom();
        QTRY_COMPARE(results.rowCount(), rows);
        QVERIFY(!results.canFetchMore({}));
        for (int column = 0; column < results.columnCount(); ++column)
            list.setColumnWidth(column, 5);
        FitColumnWidths(&list);
        for (int column = 0; column < results.columnCount(); ++column)
            QCOMPARE(list.columnWidth(column), fitted[column]);
        // The widest cells are the last row's.
        const int grid = list.showGrid() ? 1 : 0;
        for (int column = 0; column < results.columnCount(); ++column) {
            const int last = list.sizeHintForIndex(results.index(rows - 1, column)).width() + grid;
            QCOMPARE(fitted[column], std::max(last, list.horizontalHeader()->sectionSizeHint(column)));
        }
    }

    // The cells summed by a reader that follows the run's matches as the engine finds them
    // give the same widths. The first round starts with the font's tables nearly empty, so
    // that most rows are left to the fit; the second finds them filled by the first fit.
    void followedWhileRunning_data()
    {
        QTest::addColumn<int>("widestAt");
        for (int widestAt : {700, 9000, 19999})
            QTest::addRow("widest at %d", widestAt) << widestAt;
    }

    void followedWhileRunning()
    {
        QFETCH(int, widestAt);
        ReportList list;
        QFont font = list.font();
        font.setPointSizeF(11.0 + widestAt / 10000.0); // tables of its own for every row
        list.setFont(font);
        list.resize(400, 300);
        QFont other = font;
        other.setPointSizeF(font.pointSizeF() + 1);
        const QString subject = mixedSubject(20000, widestAt);
        for (int round = 0; round < 2; ++round) {
            SearchResultModel results;
            RegexRunner runner;
            RunControl control;
            ResultFollower followed(TextAdvances::of(font).snapshot(), font.key());
            followed.setSubject(subject);
            control.feed = &followed.feed();
            runner.SetRunControl(&control);
            std::thread reader([&followed] { followed.follow(); });
            const MatchOptions global{false, false, true};
            searchRun(runner, {QStringLiteral("([^;\\n]*);([^\\n]*)"), global, subject}, results);
            reader.join();
            runner.SetRunControl(nullptr);
            QCOMPARE(results.matchRows(), 20000);
            QVERIFY(followed.surveysOf(*results.matches(), font));
            QVERIFY(!followed.surveysOf(*results.matches(), other));

            list.setModel(&results);
            for (int column = 0; column < results.columnCount(); ++column)
                list.setColumnWidth(column, 5);
            FitColumnWidths(&list, followed);
            for (int column = 0; column < results.columnCount(); ++column)
                QCOMPARE(list.columnWidth(column), measuredInFull(list, column));
            list.setModel(nullptr);
        }
    }

    // A result that repeats a few texts over thousands of rows: each text is measured once,
    // whether a sum cannot tell it (a tab) or tells it only within a kerning's slack.
    void repeatedTextsMeasuredOnce()
    {
        const QStringList lines{QStringLiteral("AVAV To;WAVE"), QStringLiteral("x\ty;Ty\tyT"),
                                QStringLiteral("iii;AV")};
        QString subject;
        for (int i = 0; i < 3000; ++i)
            subject += lines.at(i % lines.size()) + QLatin1Char('\n');
        SearchResultModel results;
        RegexRunner runner;
        const MatchOptions global{false, false, true};
        searchRun(runner, {QStringLiteral("([^;\n]*);([^\n]*)"), global, subject}, results);
        QCOMPARE(results.rowCount(), 3000);

        ReportList list;
        auto* counting = new CountingDelegate(&list);
        list.setItemDelegate(counting);
        list.setModel(&results);
        list.resize(400, 300);
        FitColumnWidths(&list);
        // The row numbers' column measures a row or two per digit count; each group column at
        // most its three texts and the top.
        QVERIFY2(counting->measured <= 30, qPrintable(QString::number(counting->measured)));
        for (int column = 0; column < results.columnCount(); ++column)
            QCOMPARE(list.columnWidth(column), measuredInFull(list, column));
    }
};

QTEST_MAIN(LongListColumnFitTest)
#include "tst_long_list_column_fit.moc"
