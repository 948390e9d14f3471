#include "SearchRun.h"

namespace {

SearchOutcome noMatchOutcome(const RegexStatus& failure)
{
    SearchOutcome out;
    out.colour = SearchOutcome::Red;
    switch (failure.kind) {
    case RegexFailure::Syntax:
        out.caption = QStringLiteral("搜索结果 - 表达式错误：") + DescribeRejection(failure);
        break;
    case RegexFailure::Budget:
        out.caption = QStringLiteral("搜索结果 - 匹配超时：表达式过于复杂");
        break;
    case RegexFailure::None:
    case RegexFailure::Engine:
        out.caption = QStringLiteral("搜索结果 - 完全没有匹配项目");
        break;
    }
    return out;
}

} // namespace

QString SubMatchColumnTitle(int j)
{
    return QStringLiteral("子匹配文本 (") + QString::number(j) + QLatin1Char(')');
}

SearchOutcome SearchRun(RegexRunner& runner, const SearchInputs& inputs, SearchResultModel& list)
{
    list.deleteColumnsFrom(2);
    list.deleteAllRows();

    runner.Create(inputs.pattern, inputs.ignoreCase, inputs.multiline, inputs.global);
    const int matchCount = runner.Execute(inputs.text);
    if (matchCount == 0)
        return noMatchOutcome(runner.LastFailure());

    SearchOutcome out;
    out.colour = SearchOutcome::Black;
    const int subMatchCount = runner.SubMatchCount();
    out.caption = QStringLiteral("搜索结果 - 匹配数量:") + QString::number(runner.MatchCount()) +
                  QStringLiteral(",子匹配数量:") + QString::number(subMatchCount);

    // Every match has the same number of sub-matches, so the first match makes the columns
    // and every later one would only write the same titles again: once per column is enough.
    for (int j = 1; j <= subMatchCount; ++j) {
        if (list.columnCount() < j + 2)
            list.appendColumn(SubMatchColumnTitle(j));
        else
            list.setColumnTitle(j + 1, SubMatchColumnTitle(j));
    }
    list.setMatches(runner.Matches());
    out.fitColumnWidths = true;
    return out;
}
