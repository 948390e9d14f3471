/*
 * Keeps two lists side by side, the cases and their results, and shows them as one editable table,
 * looking up both by the same row number. Cell edits are tried on a copy in setData() and stored
 * through setCase(); other changes come in through setExpression(), setTestSet(), appendCases()
 * and removeCase(). After a change the model either runs the expression at once, or judgeLater()
 * keeps the old results, marks them as waiting and asks for a run whose results applyResults()
 * puts in place. The result list needs an entry for every row a view may read.
 */
#include "TestSetModel.h"

namespace {

// The Chinese word is taken in any language, so that an editor that offers it still works.
bool isExpectWord(const QString& text, TestCase::Expect expect)
{
    const char* source = expect == TestCase::Expect::Match ? "应匹配" : "不应匹配";
    return text == TestSetModel::expectWord(expect) || text == QString::fromUtf8(source);
}

// The reason comes first, then the note, and empty ones are skipped: a passing case without a note
// gives an empty string and so no tooltip.
QString tooltipOf(const TestCase& testCase, const CaseResult& result)
{
    QStringList lines;
    if (!result.reason.isEmpty())
        lines << result.reason;
    if (!testCase.note.isEmpty())
        lines << testCase.note;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString TestSetModel::expectWord(TestCase::Expect expect)
{
    return expect == TestCase::Expect::Match ? tr("应匹配") : tr("不应匹配");
}

TestSetModel::TestSetModel(QObject* parent) : QAbstractTableModel(parent)
{
    // There are no cases yet, so this run yields no case results, only the status of the starting
    // expression.
    judgeAll();
}

int TestSetModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_cases.size());
}

int TestSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TestSetModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TestCase& testCase = m_cases[index.row()];
    const CaseResult& result = m_results.cases[index.row()];
    // While a run is awaited the stored result may belong to a former text or expression, so
    // verdict and actual match are held back. The note comes from the case itself and can still be
    // shown.
    const bool waiting = !m_judged;
    if (role == VerdictRole)
        return waiting ? QVariant() : QVariant(static_cast<int>(result.verdict));
    if (role == Qt::ToolTipRole)
        return waiting ? testCase.note : tooltipOf(testCase, result);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case VerdictColumn:
        return waiting ? QStringLiteral("…") : verdictText(result.verdict);
    case ExpectColumn:
        return expectWord(testCase.expect);
    case TextColumn:
        return testCase.text;
    case ExpectedMatchColumn:
        // No expected match and an expected empty match both show as an empty cell.
        return testCase.match.value_or(QString());
    case ActualMatchColumn:
        if (waiting)
            return QStringLiteral("…");
        // An expression can match the empty string. That shows as an empty cell, so finding
        // nothing needs words of its own.
        return result.outcome.matched ? result.outcome.match : tr("（没有匹配）");
    default:
        return {};
    }
}

QVariant TestSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case VerdictColumn:
        return tr("结果");
    case ExpectColumn:
        return tr("期望");
    case TextColumn:
        return tr("测试文本");
    case ExpectedMatchColumn:
        return tr("期望匹配");
    case ActualMatchColumn:
        return tr("实际匹配");
    default:
        return {};
    }
}

Qt::ItemFlags TestSetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return flags;
    // An expected match has a meaning only for a case that must match; setData() refuses it for
    // the others as well.
    const bool editable =
        index.column() == ExpectColumn || index.column() == TextColumn ||
        (index.column() == ExpectedMatchColumn && m_cases[index.row()].expect == TestCase::Expect::Match);
    return editable ? flags | Qt::ItemIsEditable : flags;
}

bool TestSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    // Working on a copy means that a refused value leaves the stored case and its verdict
    // untouched.
    TestCase edited = m_cases[index.row()];
    const QString text = value.toString();
    switch (index.column()) {
    case ExpectColumn:
        if (isExpectWord(text, TestCase::Expect::Match)) {
            edited.expect = TestCase::Expect::Match;
        } else if (isExpectWord(text, TestCase::Expect::NoMatch)) {
            edited.expect = TestCase::Expect::NoMatch;
            // What a case that must not match could never use.
            edited.match.reset();
            edited.subMatches.reset();
        } else {
            return false;
        }
        break;
    case TextColumn:
        edited.text = text;
        break;
    case ExpectedMatchColumn:
        if (edited.expect != TestCase::Expect::Match)
            return false;
        edited.match = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
        break;
    default:
        return false;
    }
    setCase(index.row(), edited);
    return true;
}

void TestSetModel::setExpression(const QString& expression, const MatchOptions& options)
{
    m_expression = expression;
    m_options = options;
    judgeAll();
    // Without rows, index(0, 0) would be invalid and there is no range to announce.
    if (!m_cases.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void TestSetModel::setTestSet(const TestSet& set)
{
    beginResetModel();
    m_title = set.title;
    m_cases = set.cases;
    // Judged before endResetModel(), so that views reading the new rows find results that go with
    // them.
    judgeAll();
    endResetModel();
}

TestSet TestSetModel::testSet() const
{
    return {m_title, m_expression, m_options, m_cases};
}

void TestSetModel::appendCase(const TestCase& testCase)
{
    appendCases({testCase});
}

void TestSetModel::appendCases(const QList<TestCase>& cases)
{
    if (cases.isEmpty())
        return;
    const int first = rowCount();
    // The last row is inclusive: two cases added to three take rows 3 to 4.
    beginInsertRows({}, first, first + int(cases.size()) - 1);
    m_cases.append(cases);
    if (m_judgesItself) {
        // Only the added cases are run; the earlier rows keep their results. The new ones are
        // appended before endInsertRows(), after which views may read the rows.
        const TestSetResults added = runTestCases(cases, m_expression, m_options);
        m_results.cases.append(added.cases);
        if (!added.failure.ok())
            m_results.failure = added.failure;
    }
    endInsertRows();
    if (m_judgesItself)
        emit resultsChanged();
    else
        judgeLater();
    emit casesEdited();
}

void TestSetModel::removeCase(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    m_cases.removeAt(row);
    // Taking the same row out of both lists keeps every later case next to its own result, without
    // a new run.
    m_results.cases.removeAt(row);
    endRemoveRows();
    // A run under way judges the former cases, whose results will not be taken.
    if (!m_judged)
        judgeLater();
    // The remaining verdicts stand, but the counts in summaryCaption() have changed.
    emit resultsChanged();
    emit casesEdited();
}

void TestSetModel::setCase(int row, const TestCase& testCase)
{
    if (row < 0 || row >= rowCount())
        return;
    m_cases[row] = testCase;
    judgeRow(row);
    // The whole row is announced, since editing one cell can also change the verdict, the actual
    // match and whether 期望匹配 can be edited.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    emit casesEdited();
}

void TestSetModel::applyResults(const TestSetResults& results)
{
    // A run begun before a row was added or removed brings another count, say 3 results for 4
    // cases, and its rows would no longer line up. It is dropped and m_judged stays as it was, so
    // waiting rows go on waiting.
    if (results.cases.size() != m_cases.size())
        return;
    m_results = results;
    m_judged = true;
    if (!m_cases.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    emit resultsChanged();
}

void TestSetModel::judgeLater()
{
    // The rows keep their former results until the new ones come, shown as waiting.
    while (m_results.cases.size() < m_cases.size())
        m_results.cases.append(CaseResult());
    // The padding above is needed even though these rows show as waiting, because data() looks up
    // the result before it tests m_judged. With 5 cases and 3 results, two default entries are
    // added.
    m_judged = false;
    if (!m_cases.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    emit judgementNeeded();
}

void TestSetModel::judgeAll()
{
    if (!m_judgesItself) {
        judgeLater();
        return;
    }
    m_results = runTestCases(m_cases, m_expression, m_options);
    emit resultsChanged();
}

// One case on its own: the others keep their verdicts, which nothing has changed.
void TestSetModel::judgeRow(int row)
{
    // applyResults() takes only a full list, so here an edit of one row sets all rows waiting.
    if (!m_judgesItself) {
        judgeLater();
        return;
    }
    const TestSetResults one = runTestCases({m_cases[row]}, m_expression, m_options);
    // runTestCases() returns one result per case, so front() exists.
    m_results.cases[row] = one.cases.front();
    if (!one.failure.ok())
        m_results.failure = one.failure;
    emit resultsChanged();
}
