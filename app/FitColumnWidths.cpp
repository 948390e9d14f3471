#include "FitColumnWidths.h"

#include "ColumnFit.h"
#include "ColumnSurvey.h"
#include "ResultFollower.h"
#include "SearchResultModel.h"
#include "TextAdvances.h"
#include "ThreadHandOver.h"

#include <QHeaderView>
#include <QSet>
#include <QTableView>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <semaphore>
#include <vector>

namespace {

// From this many rows, the sums of a result list's group column are shared with a worker of the
// global pool, in pieces of SurveyPiece rows that each thread takes in turn.
constexpr int SharedFrom = 16384;
constexpr int SurveyPiece = 2048;

// The text of group `group` of match `row`; empty for a group that took no part.
QStringView groupText(const MatchCollection& matches, int row, int group)
{
    const int start = matches.start(row, group);
    return start < 0 ? QStringView()
                     : QStringView(matches.subject().constData() + start, matches.end(row, group) - start);
}

// surveyGroupRows over the first `rows` rows of every group, shared with a worker of the global
// pool when they are many. A worker that starts only once this thread has taken every piece
// does nothing, so a busy pool never holds the fit back.
GroupSurveys surveyGroupColumns(const MatchCollection& matches, int rows, TextAdvances& advances)
{
    // The first piece of every group is read here first, measuring what the tables lack, so
    // that the pieces summed from the tables alone seldom find something missing and the rows
    // left for later stay few.
    for (int group = 0; group <= matches.groupCount(); ++group) {
        for (int row = 0; row < std::min(rows, SurveyPiece); ++row)
            advances.oneLine(groupText(matches, row, group));
    }
    struct Shared
    {
        Shared(const MatchCollection& m, int r, TextAdvances::Snapshot t)
            : matches(m), rows(r), tables(std::move(t)), groups(m.groupCount() + 1),
              piecesPerGroup((r + SurveyPiece - 1) / SurveyPiece)
        {
        }
        const MatchCollection& matches;
        const int rows;
        const TextAdvances::Snapshot tables;
        const int groups;
        const qint64 piecesPerGroup;
        std::atomic<qint64> nextPiece{0};
        std::atomic<bool> claimed{false};
        std::binary_semaphore finished{0}; // a standard one, which ThreadSanitizer follows
        GroupSurveys theirs;

        GroupSurveys empty() const { return GroupSurveys(groups); }
        void work(GroupSurveys& into)
        {
            const qint64 pieces = piecesPerGroup * groups;
            for (qint64 piece = nextPiece++; piece < pieces; piece = nextPiece++) {
                const int group = static_cast<int>(piece / piecesPerGroup);
                const int first = static_cast<int>(piece % piecesPerGroup) * SurveyPiece;
                const int last = std::min(rows, first + SurveyPiece);
                surveyGroupRows([this](int row, int g) { return groupText(matches, row, g); }, group, tables,
                                first, last, into.surveys[group], into.later[group]);
            }
        }
    };
    // The worker reads the collection and the table only once it has claimed its share, and then
    // this thread waits for it; a worker that comes too late touches nothing but `shared`.
    auto shared = std::make_shared<Shared>(matches, rows, advances.snapshot());
    GroupSurveys own = shared->empty();
    if (rows < SharedFrom) {
        shared->work(own);
        return own;
    }
    shared->theirs = shared->empty();
    startOnPool(*QThreadPool::globalInstance(), [shared] {
        if (shared->claimed.exchange(true))
            return;
        shared->work(shared->theirs);
        shared->finished.release();
    });
    shared->work(own);
    if (shared->claimed.exchange(true))
        shared->finished.acquire();
    for (int group = 0; group < shared->groups; ++group) {
        own.surveys[group].merge(std::move(shared->theirs.surveys[group]));
        std::vector<int>& later = own.later[group];
        later.insert(later.end(), shared->theirs.later[group].begin(), shared->theirs.later[group].end());
    }
    return own;
}

// The group surveys of a long result list whose rows all show: `followed` where given (made
// while the run went on), or made into `made`; nothing for other lists.
const GroupSurveys* surveyResultList(QTableView* list, const GroupSurveys* followed,
                                     std::optional<GroupSurveys>& made)
{
    const auto* results = qobject_cast<const SearchResultModel*>(list->model());
    if (!results || !results->matches() || results->matchRows() <= MeasuredUpTo ||
        list->verticalHeader()->hiddenSectionCount() > 0)
        return nullptr;
    if (followed)
        return followed;
    made = surveyGroupColumns(*results->matches(), results->matchRows(), TextAdvances::of(list->font()));
    return &*made;
}

// The width of the widest cell of a column, as the view sizes a cell (with the grid line).
// `surveyed` holds the first pass over the result list's group columns, where made.
int widestCell(QTableView* list, int column, const GroupSurveys* surveyed)
{
    QAbstractItemModel* model = list->model();
    const auto* results = qobject_cast<const SearchResultModel*>(model);
    // A result list counts the rows the view has not been given yet too.
    const int rows = results ? results->matchRows() : model->rowCount();
    if (rows <= MeasuredUpTo && rows == model->rowCount())
        return static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(column);

    TextAdvances& advances = TextAdvances::of(list->font());
    const QHeaderView* vertical = list->verticalHeader();
    const int grid = list->showGrid() ? 1 : 0;
    const auto measured = [&](int row) {
        const QModelIndex index = results ? results->cellIndex(row, column) : model->index(row, column);
        return list->sizeHintForIndex(index).width() + grid;
    };
    // The result list's cells are read straight from the subject and its numbers written into a
    // small buffer; the cells of other lists are read through data().
    QString made;
    char16_t number[16];
    const MatchCollection* matches = results ? results->matches().get() : nullptr;
    const int group = column - 1;
    const bool groupCell = matches && group >= 0 && group <= matches->groupCount();
    const auto estimate = [&](int row) {
        if (groupCell)
            return advances.oneLine(groupText(*matches, row, group));
        if (results && column > 0)
            return TextAdvances::Width{true, 0, 0}; // a column past the groups: empty cells
        if (results) {
            // "(" + row number + ")", written backwards into a buffer of its own.
            char16_t* end = number + std::size(number);
            char16_t* at = end;
            *--at = u')';
            for (int n = row + 1; n > 0; n /= 10)
                *--at = static_cast<char16_t>(u'0' + n % 10);
            *--at = u'(';
            return advances.oneLine(QStringView(at, end));
        }
        const QModelIndex index = model->index(row, column);
        if (index.data(Qt::FontRole).isValid())
            return TextAdvances::Width{}; // drawn in a font of its own
        made = index.data(Qt::DisplayRole).toString();
        return advances.oneLine(made);
    };

    // A group's cells are sized by their text alone: a text measured once is not measured again.
    // A result often repeats a few texts over thousands of rows, each of which may be drawn as
    // wide as the top when its sum has slack, or be one that a sum cannot tell.
    QSet<QStringView> measuredTexts;
    const auto measuredBefore = [&](int row) {
        if (!groupCell)
            return false;
        const QStringView text = groupText(*matches, row, group);
        if (measuredTexts.contains(text))
            return true;
        measuredTexts.insert(text);
        return false;
    };

    // First pass: the cells a sum cannot tell are measured, the others offered to the survey.
    Survey survey;
    int widest = 0;
    const auto offer = [&](int first, int last, const TextAdvances::Width& w) {
        if (!w.known) {
            for (int row = first; row <= last; ++row) {
                if (!measuredBefore(row))
                    widest = std::max(widest, measured(row));
            }
            return;
        }
        survey.offer(first, last, w);
    };
    const bool someHidden = vertical->hiddenSectionCount() > 0;
    if (results && column == 0 && !someHidden && advances.digitsAlike(u'(', u')')) {
        // Row numbers of one digit count all sum alike: one estimate per count.
        for (int first = 0; first < rows;) {
            qint64 next = 10; // the least number with more digits than first + 1
            while (next <= first + 1)
                next *= 10;
            const int last = static_cast<int>(std::min<qint64>(rows, next - 1) - 1);
            offer(first, last, estimate(first));
            first = last + 1;
        }
    } else if (groupCell && !someHidden && surveyed) {
        // Summed from the tables as they stand, on two threads where the rows are many; the rows
        // that need something measured first are summed here afterwards.
        survey = surveyed->surveys[group];
        for (const int row : surveyed->later[group])
            offer(row, row, estimate(row));
    } else {
        for (int row = 0; row < rows; ++row) {
            if (!someHidden || !vertical->isSectionHidden(row))
                offer(row, row, estimate(row));
        }
    }
    if (survey.topRow < 0)
        return widest;

    // The top cell is measured; what the view adds to a text's width (margins, grid) is the
    // same on every row and is taken from it against its text's least width, so that it is never
    // taken too small. A candidate is measured only where its text's largest width plus that
    // could still be wider than the widest so far; a cell dropped in the first pass rounds to no
    // more than the top's least width, so it never could.
    const int topWidth = measured(survey.topRow);
    widest = std::max(widest, topWidth);
    const int added = topWidth - static_cast<int>(survey.topLeastRounded);
    measuredBefore(survey.topRow);
    for (const Survey::Candidate& candidate : survey.candidates) {
        const int most = static_cast<int>(std::ceil(candidate.most)) + added;
        for (int row = candidate.first; row <= candidate.last && most > widest; ++row) {
            if (row != survey.topRow && !measuredBefore(row))
                widest = std::max(widest, measured(row));
        }
    }
    return widest;
}

void fitToContent(QTableView* list, int column, const GroupSurveys* surveyed)
{
    // As resizeColumnToContents sizes a column: its widest cell, and its header when shown.
    int width = widestCell(list, column, surveyed);
    QHeaderView* header = list->horizontalHeader();
    if (!header->isHidden())
        width = std::max(width, header->sectionSizeHint(column));
    header->resizeSection(column, width);
}

// A column sized to its header is still as wide as its widest cell: its cells are no longer
// than the title in bytes, but may be drawn wider ("(10)" under "序号", "abcd" under a title of
// two Chinese characters), and a cell the rule means to show whole is never cut.
void fitToHeader(QTableView* list, int column, const GroupSurveys* surveyed)
{
    QHeaderView* header = list->horizontalHeader();
    header->resizeSection(column,
                          std::max(header->sectionSizeHint(column), widestCell(list, column, surveyed)));
}

// The widest cell of a column whose text advances are known: a cell's size is its text's
// natural width plus the same margins on every row, so only rows whose advance comes within a
// little of the largest can hold the widest cell; those are measured by the view itself.
void fitToMeasuredContent(QTableView* list, int column, const QList<qreal>& advances)
{
    constexpr qreal Slack = 2.0;
    QAbstractItemModel* model = list->model();
    const int rows = model->rowCount();
    qreal widest = 0;
    for (int row = 0; row < rows && row < advances.size(); ++row)
        widest = std::max(widest, advances[row]);
    const auto plainLine = [](const QString& text) {
        if (text.isEmpty())
            return true;
        if (text.front().isSpace() || text.back().isSpace())
            return false;
        return !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')) &&
               !text.contains(QChar::LineSeparator) && !text.contains(QChar::ParagraphSeparator);
    };
    const int grid = list->showGrid() ? 1 : 0;
    int width = 0;
    const QHeaderView* vertical = list->verticalHeader();
    const bool someHidden = vertical->hiddenSectionCount() > 0;
    for (int row = 0; row < rows; ++row) {
        if (someHidden && vertical->isSectionHidden(row))
            continue;
        const QModelIndex index = model->index(row, column);
        const bool known =
            row < advances.size() && advances[row] >= 0 && plainLine(index.data(Qt::DisplayRole).toString());
        if (known && advances[row] < widest - Slack)
            continue;
        width = std::max(width, list->sizeHintForIndex(index).width() + grid);
    }
    QHeaderView* header = list->horizontalHeader();
    if (!header->isHidden())
        width = std::max(width, header->sectionSizeHint(column));
    header->resizeSection(column, width);
}

void fitColumns(QTableView* list, int measuredColumn, const QList<qreal>& advances,
                const GroupSurveys* followed)
{
    if (!list || !list->model() || list->model()->rowCount() <= 0)
        return;
    // Under a shown header both fits give a column the larger of its title's width and its
    // widest cell's, so the rule's decision, which reads every cell, is made only where it
    // changes a width: without a header, and for the column whose advances are given.
    const bool headerShown = !list->horizontalHeader()->isHidden();
    const bool advancesUsed = measuredColumn >= 0 && list->model()->rowCount() <= MeasuredUpTo;
    std::optional<GroupSurveys> made;
    const GroupSurveys* surveyed = surveyResultList(list, followed, made);
    if (headerShown && !advancesUsed) {
        for (int k = 0; k < list->model()->columnCount(); ++k)
            fitToHeader(list, k, surveyed);
        return;
    }
    const QList<ColumnWidthCode> codes = decideColumnWidths(*list->model());
    for (int k = 0; k < codes.size(); ++k) {
        if (codes[k] == ColumnWidthCode::FitContent && k == measuredColumn && advancesUsed)
            fitToMeasuredContent(list, k, advances);
        else if (codes[k] == ColumnWidthCode::FitContent)
            fitToContent(list, k, surveyed);
        else
            fitToHeader(list, k, surveyed);
    }
}

} // namespace

void FitColumnWidths(QTableView* list)
{
    fitColumns(list, -1, {}, nullptr);
}

void FitColumnWidths(QTableView* list, int measuredColumn, const QList<qreal>& advances)
{
    fitColumns(list, measuredColumn, advances, nullptr);
}

void FitColumnWidths(QTableView* list, const ResultFollower& followed)
{
    const auto* results = list ? qobject_cast<const SearchResultModel*>(list->model()) : nullptr;
    const GroupSurveys* surveys =
        results && results->matches() ? followed.surveysOf(*results->matches(), list->font()) : nullptr;
    fitColumns(list, -1, {}, surveys);
}
