#include "SearchRun.h"

#include <QCoreApplication>

namespace {

QString title()
{
    return QCoreApplication::translate("SearchRun", "搜索结果");
}

} // namespace

QString subMatchColumnTitle(int j)
{
    return QCoreApplication::translate("SearchRun", "子匹配文本 (%1)").arg(j);
}

SearchOutcome searchRun(RegexRunner& runner, const SearchInputs& inputs, SearchResultModel& list)
{
    // The former rows go before the run, so that two collections are never held at once.
    list.deleteColumnsFrom(2);
    list.deleteAllRows();
    executeSearch(runner, inputs);
    return showSearch(runner, list);
}

void executeSearch(RegexRunner& runner, const SearchInputs& inputs)
{
    runner.Create(inputs.pattern, inputs.options.ignoreCase, inputs.options.multiline, inputs.options.global);
    runner.Execute(inputs.text);
}

namespace {

// The sub-match columns of a run with `subMatchCount` sub-matches.
void makeSubMatchColumns(SearchResultModel& list, int subMatchCount)
{
    // Every match has the same number of sub-matches, so the first match makes the columns
    // and every later one would only write the same titles again: once per column is enough.
    for (int j = 1; j <= subMatchCount; ++j) {
        if (list.columnCount() < j + 2)
            list.appendColumn(subMatchColumnTitle(j));
        else
            list.setColumnTitle(j + 1, subMatchColumnTitle(j));
    }
}

QString countsText(int matchCount, int subMatchCount)
{
    return QCoreApplication::translate("SearchRun", "匹配数量:%1,子匹配数量:%2")
        .arg(matchCount)
        .arg(subMatchCount);
}

} // namespace

SearchOutcome showSearch(const RegexRunner& runner, SearchResultModel& list)
{
    list.deleteColumnsFrom(2);
    list.deleteAllRows();
    if (runner.MatchCount() == 0) {
        const RunCaption nothing{QCoreApplication::translate("SearchRun", "搜索结果 - 完全没有匹配项目"),
                                 true};
        return {failureCaption(title(), runner.LastFailure()).value_or(nothing), false};
    }
    const int subMatchCount = runner.SubMatchCount();
    makeSubMatchColumns(list, subMatchCount);
    list.setMatches(runner.Matches());
    return {{title() + QStringLiteral(" - ") + countsText(runner.MatchCount(), subMatchCount), false}, true};
}

LineSearch executeLineSearch(const SearchInputs& inputs, const RegexEngineFactory& factory,
                             RunControl* control)
{
    return LineSearch::run(inputs.pattern, inputs.options, inputs.text, factory, control);
}

SearchOutcome showLineSearch(const LineSearch& search, SearchResultModel& list)
{
    list.deleteColumnsFrom(2);
    list.deleteAllRows();
    if (search.matchCount() == 0) {
        const RunCaption nothing{QCoreApplication::translate("SearchRun", "搜索结果 - 逐行:完全没有匹配项目"),
                                 true};
        return {failureCaption(title(), search.status()).value_or(nothing), false};
    }
    const int subMatchCount = search.matches()->groupCount();
    makeSubMatchColumns(list, subMatchCount);
    list.setMatches(search.matches(), search.lineFirstMatches());
    //: %1 lines matched out of %2 lines, then the counts of matches and sub-matches.
    const QString caption =
        QCoreApplication::translate("SearchRun", "搜索结果 - 逐行:匹配行数:%1/%2,%3")
            .arg(QString::number(search.matchedLineCount()), QString::number(search.lineCount()),
                 countsText(search.matchCount(), subMatchCount));
    return {{caption, false}, true};
}
