/*
 * Checks how column widths are chosen and how text is measured for that. A text counts its bytes
 * in GB18030, and a column fits its content once a cell counts more bytes than the title,
 * otherwise its header. The tests go from the measure itself to the decision on a small counting
 * model, then to a SearchResultModel filled by a real search, whose answers must equal those
 * reached through the plain model interface. The rows with the longest cells are checked in the
 * same two ways.
 */
#include "ColumnFit.h"

#include "SearchRun.h"

#include <QAbstractTableModel>
#include <QIdentityProxyModel>
#include <QStringEncoder>
#include <QTest>

namespace {

// A small list of fixed titles and cells that counts how often cells are read.
class TableModel : public QAbstractTableModel
{
public:
    TableModel(QStringList titles, QList<QStringList> cells)
        : m_titles(std::move(titles)), m_cells(std::move(cells))
    {
    }
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(m_cells.size()); }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(m_titles.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // Only display reads are counted, so asking for another role leaves the scan test's figure
        // alone. The counter is mutable because data() is const.
        ++reads;
        return m_cells.value(index.row()).value(index.column());
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole)
            return m_titles.value(section);
        return {};
    }
    mutable int reads = 0;

private:
    QStringList m_titles;
    QList<QStringList> m_cells;
};

using Codes = QList<ColumnWidthCode>;
constexpr ColumnWidthCode Content = ColumnWidthCode::FitContent;
constexpr ColumnWidthCode Header = ColumnWidthCode::FitHeader;

} // namespace

class ColumnFitTest : public QObject
{
    Q_OBJECT

private slots:
    void gb18030Length_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes");

        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("ASCII") << QStringLiteral("abc@x.com") << 9;
        QTest::newRow("Chinese counts 2") << QStringLiteral("匹配文本") << 8;
        QTest::newRow("mixed") << QStringLiteral("子匹配文本 (12)") << 15;
        QTest::newRow("full-width punctuation") << QStringLiteral("：，") << 4;
        QTest::newRow("outside GBK, in the BMP") << QStringLiteral("\u20ac") << 2;
        QTest::newRow("outside the BMP counts 4") << QString::fromUtf8("a\xF0\x9F\x98\x80") << 5;
        QTest::newRow("surrogate without its pair counts 1") << (QString(QChar(0xD83D)) + "a") << 2;
        QTest::newRow("high surrogate at the end counts 1") << (QStringLiteral("a") + QChar(0xD83D)) << 2;
        QTest::newRow("in the BMP, outside GBK, counts 4") << QStringLiteral("\u0e01") << 4;
    }

    void gb18030Length()
    {
        QFETCH(QString, text);
        QFETCH(int, bytes);
        // The leading :: picks the free function; inside the class the plain name means this slot.
        // The loop below also tries limits under zero: for the empty text it starts at -2, where
        // even that text counts as longer.
        QCOMPARE(::gb18030Length(text), qsizetype(bytes));
        // The cheap comparison agrees with the length at and around the boundary.
        for (qsizetype limit = bytes - 2; limit <= bytes + 2; ++limit)
            QCOMPARE(gb18030LongerThan(text, limit), bytes > limit);
    }

    // The counting agrees with the encoder on every piece of a text of every kind of unit,
    // surrogates without their pair included (one byte: the substitute character).
    void gb18030Length_sameAsTheEncoder()
    {
        QString text = QStringLiteral("ab 中文：€\u0e01\u3000\uffff x");
        text += QString::fromUtf8("\xF0\x9F\x98\x80");
        text += QChar(0xD800);
        text += QStringLiteral("z");
        text += QChar(0xDC00);
        text += QStringLiteral("!");
        QStringEncoder encoder("GB18030", QStringConverter::Flag::Stateless);
        // Every start is paired with every end, so the pieces include one kind that begins in the
        // middle of the emoji's pair, where the low half stands alone and counts 1 byte.
        for (qsizetype from = 0; from < text.size(); ++from) {
            for (qsizetype to = from; to <= text.size(); ++to) {
                const QStringView part = QStringView(text).mid(from, to - from);
                if (!part.isEmpty() && part.back().isHighSurrogate())
                    continue; // the encoder holds back a high surrogate at the very end
                const QByteArray encoded = encoder.encode(part);
                QCOMPARE(::gb18030Length(part), encoded.size());
            }
        }
    }

    void decision_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<QStringList>>("cells");
        QTest::addColumn<Codes>("codes");

        const QStringList titles{QStringLiteral("序号"), QStringLiteral("匹配文本")};
        // The comparison is strict: equal length still fits the header, and the 9 bytes against 8
        // in the next row are the first to fit the content.
        QTest::newRow("8 bytes against 匹配文本 (8) fits the header")
            << titles << QList<QStringList>{{"(1)", "abcdefgh"}} << Codes{Header, Header};
        QTest::newRow("9 bytes fits the content")
            << titles << QList<QStringList>{{"(1)", "abcdefgh"}, {"(2)", "abcdefghi"}}
            << Codes{Header, Content};
        QTest::newRow("four Chinese characters are 8 bytes")
            << titles << QList<QStringList>{{"(1)", QStringLiteral("四个汉字")}} << Codes{Header, Header};
        QTest::newRow("five Chinese characters are 10 bytes")
            << titles << QList<QStringList>{{"(1)", QStringLiteral("五个汉字啊")}} << Codes{Header, Content};
        QTest::newRow("match number of 5 bytes against 序号 (4)")
            << titles << QList<QStringList>{{"(100)", ""}} << Codes{Content, Header};
        QTest::newRow("title longer than every cell")
            << QStringList{QStringLiteral("子匹配文本 (1)")} << QList<QStringList>{{"a"}, {"bb"}, {"ccc"}}
            << Codes{Header};
        QTest::newRow("no rows: no decision") << titles << QList<QStringList>{} << Codes{};
    }

    void decision()
    {
        QFETCH(QStringList, titles);
        QFETCH(QList<QStringList>, cells);
        QFETCH(Codes, codes);
        TableModel model(titles, cells);
        QCOMPARE(decideColumnWidths(model), codes);
    }

    // A column is decided at its first longer cell; one without such a cell reads every row.
    void scanStopsAtTheFirstLongerCell()
    {
        QList<QStringList> cells;
        for (int r = 0; r < 100; ++r)
            cells << QStringList{r == 3 ? "longer than the title" : "x", "y"};
        TableModel model({"t1", "t2"}, cells);
        QCOMPARE(decideColumnWidths(model), (Codes{Content, Header}));
        // Column 0 stops at row 3, whose 21 bytes exceed the 2 of t1, after 4 reads; in column 1
        // each y is 1 byte against 2, so all 100 rows are read.
        QCOMPARE(model.reads, 4 + 100);
    }

    // The result list answers from the collection: the same decision as through data().
    void resultList_decision()
    {
        SearchResultModel list;
        RegexRunner runner;
        QString text;
        for (int i = 0; i < 120; ++i)
            text += QStringLiteral("ab@cd.com 邮件@中文.com ");
        searchRun(runner, {"(\\S+)@(\\S+)\\.com", false, false, true, text}, list);
        QCOMPARE(list.rowCount(), 240);
        // "(100)" is longer than "序号"; "邮件@中文.com" (13 bytes) longer than "匹配文本";
        // no sub-match reaches the 14 bytes of "子匹配文本 (j)".
        QCOMPARE(decideColumnWidths(list), (Codes{Content, Content, Header, Header}));
    }

    // The result list's own reading of its collection gives what reading through data() gives.
    void resultList_sameAsThroughData()
    {
        SearchResultModel list;
        RegexRunner runner;
        QString text;
        for (int i = 0; i < 1500; ++i) {
            text += i % 97 == 0 ? QStringLiteral("k%1=长长长长长长长长;").arg(i)
                                : QStringLiteral("k%1=v%2;").arg(i).arg(i % 13);
        }
        // This last record becomes row 1500 and holds the longest cell of column 3; the eight 长 in
        // every 97th record come to only 16 bytes.
        text += QStringLiteral("kk=x😀😀😀😀😀😀;");
        searchRun(runner, {"(\\w+)=([^;]*)", false, false, true, text}, list);
        QIdentityProxyModel plain;
        // The proxy passes rows and columns through one to one but is not a SearchResultModel, so
        // the answers for it come through data(), and its row numbers can still be looked up in
        // the list.
        plain.setSourceModel(&list);
        QCOMPARE(decideColumnWidths(list), decideColumnWidths(plain));
        for (int k = 0; k < list.columnCount(); ++k) {
            QList<int> fast = ::longestCellRows(list, k, 8);
            QList<int> slow = ::longestCellRows(plain, k, 8);
            // Same lengths in the same order (rows of equal length may differ).
            QCOMPARE(fast.size(), slow.size());
            for (int i = 0; i < fast.size(); ++i)
                QCOMPARE(::gb18030Length(list.cellText(fast[i], k)),
                         ::gb18030Length(list.cellText(slow[i], k)));
        }
        // The numbers from (1000) to (1501) are all 6 bytes long; among these equal lengths the
        // later row comes first.
        QCOMPARE(::longestCellRows(list, 0, 2), (QList<int>{1500, 1499}));
        QCOMPARE(::longestCellRows(list, 3, 1), QList<int>{1500}); // six emoji: 25 bytes
    }

    void longestCellRows()
    {
        TableModel model({"t"}, {{"aa"}, {"a"}, {QStringLiteral("长长")}, {"aaa"}, {"aaaaa"}, {""}});
        // Lengths by row are 2, 1, 4, 3, 5 and 0, so the three longest are rows 4, 2 and 3,
        // longest first. Asking for more rows than there are gives all of them; a count of 0 or a
        // column past the last gives none.
        QCOMPARE(::longestCellRows(model, 0, 3), (QList<int>{4, 2, 3}));
        QCOMPARE(::longestCellRows(model, 0, 10).size(), 6);
        QCOMPARE(::longestCellRows(model, 0, 0), QList<int>{});
        QCOMPARE(::longestCellRows(model, 1, 3), QList<int>{});
    }
};

QTEST_GUILESS_MAIN(ColumnFitTest)
#include "tst_column_fit.moc"
