// Fitting a list's column from text advances measured beforehand gives the widths the view's
// own measuring of every cell gives.
#include "FitColumnWidths.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <memory>

// Sizes the columns of two equal lists, one by the view's own measuring and one from text advances
// handed to FitColumnWidths, and requires the same widths. makeList() builds both lists alike and
// afresh for each data row, so only the way of fitting differs between them. The data rows hold
// texts whose advance is not simply the width of their cell, and one row whose advance is
// withheld.
class MeasuredColumnFitTest : public QObject
{
    Q_OBJECT

private:
    struct List
    {
        // Declared before model, whose initializer already uses the view as parent. The view
        // deletes the model, so the raw pointer must not be deleted.
        std::unique_ptr<QTableView> view = std::make_unique<QTableView>();
        QStandardItemModel* model = new QStandardItemModel(0, 2, view.get());
    };

    static std::unique_ptr<List> makeList(const QStringList& texts)
    {
        auto list = std::make_unique<List>();
        list->model->setHorizontalHeaderLabels({QStringLiteral("符"), QStringLiteral("注释")});
        for (const QString& text : texts)
            list->model->appendRow({new QStandardItem(QStringLiteral("x")), new QStandardItem(text)});
        // Without wrapping, the width a cell asks for does not depend on the width its column has
        // at the moment.
        list->view->setWordWrap(false);
        list->view->setModel(list->model);
        list->view->resize(400, 300);
        return list;
    }

private slots:
    void measuredFitMatchesTheViewsFit_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("unknownRow"); // its advance passed as unknown (-1), or none

        const QString longText = QStringLiteral("匹配任意不是字母，数字，下划线，汉字的字符");
        QTest::newRow("chinese explanations")
            << QStringList{QStringLiteral("匹配数字"), longText, QStringLiteral("换行符")} << -1;
        QTest::newRow("near tie, latin and chinese")
            << QStringList{QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiii"),
                           QStringLiteral("MMMMMMMMMMMMMMMMMMMMMM"), QStringLiteral("零一二三四五六七八九十")}
            << -1;
        // Trailing spaces count in an advance but not in a cell's text width; a line break
        // makes the cell as wide as its longest line, not the whole text.
        QTest::newRow("trailing spaces")
            << QStringList{QStringLiteral("abc") + QString(40, QLatin1Char(' ')), QStringLiteral("abcdefgh")}
            << -1;
        QTest::newRow("two lines") << QStringList{QStringLiteral("short\nmuch longer second line here"),
                                                  QStringLiteral("a medium line")}
                                   << -1;
        QTest::newRow("empty and one text") << QStringList{QString(), QStringLiteral("一段较长的文本")} << -1;
        // Row 1 is the widest and comes without an advance; skipping it instead of measuring it
        // would leave the column too narrow.
        QTest::newRow("unknown widest row") << QStringList{QStringLiteral("a"), longText + longText} << 1;
    }

    void measuredFitMatchesTheViewsFit()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, unknownRow);

        auto plain = makeList(texts);
        FitColumnWidths(plain->view.get());

        auto measured = makeList(texts);
        // Advances fit only if taken in the font the view draws its cells with.
        const QFontMetricsF metrics(measured->view->font());
        QList<qreal> advances;
        // One advance per row, in row order; an unknownRow of -1 equals no row, so every text is
        // measured.
        for (int row = 0; row < texts.size(); ++row)
            advances.append(row == unknownRow ? -1.0 : metrics.horizontalAdvance(texts.at(row)));
        FitColumnWidths(measured->view.get(), 1, advances);

        QCOMPARE(measured->view->columnWidth(0), plain->view->columnWidth(0));
        QCOMPARE(measured->view->columnWidth(1), plain->view->columnWidth(1));
        // If the title were the widest, both columns would agree whatever the advances were.
        QVERIFY(plain->view->columnWidth(1) > plain->view->horizontalHeader()->sectionSizeHint(1));
    }
};

QTEST_MAIN(MeasuredColumnFitTest)
#include "tst_measured_column_fit.moc"
