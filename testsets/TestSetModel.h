#pragma once

#include "TestSetRun.h"

#include <QAbstractTableModel>

// The cases of a test set as a table, each judged against the current expression and options
// and judged again whenever either changes or a case is edited. The columns: 结果, 期望, 测试文本,
// 期望匹配, 实际匹配. A cell's tooltip says why its case does not pass and what it shows; colours
// are the view's business (VerdictRole gives the verdict).
class TestSetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        VerdictColumn,
        ExpectColumn,
        TextColumn,
        ExpectedMatchColumn,
        ActualMatchColumn,
        ColumnCount
    };
    static constexpr int VerdictRole = Qt::UserRole + 1; // the CaseVerdict as an int

    explicit TestSetModel(QObject* parent = nullptr);

    // By default the model runs the expression itself, on the calling thread, whenever the
    // expression, the options or a case changes. A window that runs it on a worker instead
    // turns that off: a change then marks the verdicts as waiting ("…"), raises
    // judgementNeeded(), and the results come back through applyResults().
    void setJudgesItself(bool judges) { m_judgesItself = judges; }
    // Takes the results of a run of the current cases with the current expression and options;
    // results of another number of cases are not taken.
    void applyResults(const TestSetResults& results);
    // Whether the verdicts shown are those of the current cases, expression and options.
    bool judged() const { return m_judged; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // 期望 takes one of the words expectWord() gives (or the Chinese word in any language);
    // 测试文本 and 期望匹配 any text (an empty 期望匹配 asks for no particular match).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The word 期望 shows for an expectation, in the window's language: "应匹配", "不应匹配".
    static QString expectWord(TestCase::Expect expect);

    // The expression and options the cases are judged against.
    void setExpression(const QString& expression, const MatchOptions& options);
    QString expression() const { return m_expression; }
    MatchOptions options() const { return m_options; }

    // The cases and title of `set` (its expression and options are not taken: see setExpression).
    void setTestSet(const TestSet& set);
    // The title and cases with the current expression and options, as a file saves them.
    TestSet testSet() const;

    void appendCase(const TestCase& testCase);
    // All at once: one insertion and one judgement, however many.
    void appendCases(const QList<TestCase>& cases);
    void removeCase(int row);
    void setCase(int row, const TestCase& testCase);
    const TestCase& testCase(int row) const { return m_cases[row]; }

    const TestSetResults& results() const { return m_results; }
    // "测试：12/13 通过" (testSummaryCaption).
    QString summaryCaption() const { return testSummaryCaption(m_results); }

signals:
    // After every new judgement: of all cases or of one.
    void resultsChanged();
    // The cases, the expression or the options changed while the model does not judge itself.
    void judgementNeeded();
    // A case was added, removed or edited (not raised by setTestSet).
    void casesEdited();

private:
    void judgeAll();
    void judgeRow(int row);
    void judgeLater();

    QString m_title;
    QString m_expression;
    MatchOptions m_options;
    QList<TestCase> m_cases;
    TestSetResults m_results;
    bool m_judgesItself = true;
    bool m_judged = true;
};
