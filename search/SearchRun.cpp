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

// The titles of the sub-match columns of a run with `subMatchCount` sub-matches.
QStringList subMatchTitles(int subMatchCount)
{
    QStringList titles;
    titles.reserve(subMatchCount);
    for (int j = 1; j <= subMatchCount; ++j)
        titles.append(subMatchColumnTitle(j));
    return titles;
}

QString countsText(int matchCount, int subMatchCount)
{
    return QCoreApplication::translate("SearchRun", "匹配数量:%1,子匹配数量:%2")
        .arg(matchCount)
        .arg(subMatchCount);
}

} // namespace

// The former rows and sub-match columns give way to the run's in one step of the list (see
// SearchResultModel::showResult): the columns that stay are kept, not taken down and made again.
SearchOutcome showSearch(const RegexRunner& runner, SearchResultModel& list)
{
    if (runner.MatchCount() == 0) {
        list.showResult(nullptr, {});
        const RunCaption nothing{QCoreApplication::translate("SearchRun", "搜索结果 - 完全没有匹配项目"),
                                 true};
        return {failureCaption(title(), runner.LastFailure()).value_or(nothing), false};
    }
    const int subMatchCount = runner.SubMatchCount();
    list.showResult(runner.Matches(), subMatchTitles(subMatchCount));
    return {{title() + QStringLiteral(" - ") + countsText(runner.MatchCount(), subMatchCount), false}, true};
}

LineSearch executeLineSearch(const SearchInputs& inputs, const RegexEngineFactory& factory,
                             RunControl* control)
{
    return LineSearch::run(inputs.pattern, inputs.options, inputs.text, factory, control);
}

SearchOutcome showLineSearch(const LineSearch& search, SearchResultModel& list)
{
    if (search.matchCount() == 0) {
        list.showResult(nullptr, {});
        const RunCaption nothing{QCoreApplication::translate("SearchRun", "搜索结果 - 逐行:完全没有匹配项目"),
                                 true};
        return {failureCaption(title(), search.status()).value_or(nothing), false};
    }
    const int subMatchCount = search.matches()->groupCount();
    list.showResult(search.matches(), subMatchTitles(subMatchCount), search.lineFirstMatches());
    //: %1 lines matched out of %2 lines, then the counts of matches and sub-matches.
    const QString caption =
        QCoreApplication::translate("SearchRun", "搜索结果 - 逐行:匹配行数:%1/%2,%3")
            .arg(QString::number(search.matchedLineCount()), QString::number(search.lineCount()),
                 countsText(search.matchCount(), subMatchCount));
    return {{caption, false}, true};
}
