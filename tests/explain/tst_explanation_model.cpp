// The explanation tree as a model for a tree view: consistent for Qt's model checker through
// resets, rows in the tree's shape, and each row's place in the expression.
#include "ExplanationModel.h"

#include <QAbstractItemModelTester>
#include <QPoint>
#include <QSignalSpy>
#include <QTest>

using namespace Explain;

namespace {

std::shared_ptr<const ExpressionAnalysis> analysed(const QString& pattern)
{
    return std::make_shared<const ExpressionAnalysis>(ExpressionAnalysis::of(pattern));
}

} // namespace

class ExplanationModelTest : public QObject
{
    Q_OBJECT

private slots:
    void shapeAndRanges()
    {
        ExplanationModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);

        // Typed one character at a time, as a user types: every step is a consistent model.
        const QString pattern = QStringLiteral("a(b|(?:c)+)\\1[");
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        for (int n = 1; n <= pattern.size(); ++n)
            model.setAnalysis(analysed(pattern.left(n)));
        QCOMPARE(resets.count(), int(pattern.size()));

        // a, the group, \1, the unclosed class, the fault.
        QCOMPARE(model.rowCount(), 5);
        const QModelIndex group = model.index(1, ExplanationModel::SourceColumn);
        QCOMPARE(group.data().toString(), QStringLiteral("(…)"));
        QCOMPARE(group.data(ExplanationModel::SourceRangeRole).toPoint(), QPoint(1, 11));
        QVERIFY(group.siblingAtColumn(ExplanationModel::DescriptionColumn)
                    .data()
                    .toString()
                    .startsWith(QStringLiteral("第1个捕获分组")));
        QCOMPARE(model.rowCount(group.siblingAtColumn(ExplanationModel::DescriptionColumn)), 0);

        // Two branches; the second holds the repeated non-capturing group and its c.
        QCOMPARE(model.rowCount(group), 2);
        const QModelIndex second = model.index(1, 0, group);
        QCOMPARE(second.data(ExplanationModel::SourceRangeRole).toPoint(), QPoint(4, 10));
        const QModelIndex repeated = model.index(0, 0, second);
        QCOMPARE(repeated.data().toString(), QStringLiteral("(?:…)+"));
        const QModelIndex c = model.index(0, 0, repeated);
        QCOMPARE(c.data(ExplanationModel::SourceRangeRole).toPoint(), QPoint(7, 8));
        QCOMPARE(model.parent(c), repeated);
        QCOMPARE(model.parent(model.parent(repeated)), group);

        // A line's row and back.
        const int line = model.lineOf(c);
        QVERIFY(line >= 0);
        QCOMPARE(model.indexOfLine(line), c);
        QCOMPARE(model.indexOfLine(line, ExplanationModel::DescriptionColumn), c.siblingAtColumn(1));
        QVERIFY(!model.indexOfLine(-1).isValid());
        QVERIFY(!model.indexOfLine(int(model.analysis()->lines().size())).isValid());

        model.setAnalysis(nullptr);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.lineOf(QModelIndex()), -1);
    }
};

QTEST_GUILESS_MAIN(ExplanationModelTest)
#include "tst_explanation_model.moc"
