/*
 * Describes where a match lies, as a tooltip or a caption, and limits how much text a result cell
 * shows. Places are worked out on request by walking the subject text, not stored. The delegate
 * reaches the matches through the index's model, and an empty description means there is nothing
 * to show.
 */
#include "MatchDetails.h"

#include "InvisibleCharacters.h"
#include "MatchCollection.h"
#include "SearchResultModel.h"
#include "TextPosition.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <utility>

namespace {

// Where match `row` begins and ends in its text, in one walk over the text up to its end.
std::pair<TextPosition, TextPosition> matchPlace(const MatchCollection& matches, int row)
{
    // One cursor answers both, the start first, since a match never ends before it starts.
    TextPositionCursor cursor(matches.subject());
    const TextPosition start = cursor.at(matches.start(row));
    return {start, cursor.at(matches.end(row))};
}

} // namespace

QString matchDetailsText(const MatchCollection& matches, int row)
{
    if (row < 0 || row >= matches.count())
        return QString();
    // The length is a difference of character positions, so it counts in the same unit as the
    // start: from 5 to 8 gives 3.
    const auto [start, end] = matchPlace(matches, row);
    return QCoreApplication::translate("MatchDetails", "起始位置 %1，长度 %2，行号 %3，列号 %4")
        .arg(start.character)
        .arg(end.character - start.character)
        .arg(start.line)
        .arg(start.column);
}

QString matchDetailsCaption(const MatchCollection& matches, int row)
{
    if (row < 0 || row >= matches.count())
        return QString();
    const auto [start, end] = matchPlace(matches, row);
    return QCoreApplication::translate("MatchDetails", "第%1项：第%2行第%3列，起%4，长%5")
        .arg(row + 1)
        .arg(start.line)
        .arg(start.column)
        .arg(start.character)
        .arg(end.character - start.character);
}

QString ResultCellDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    // Cutting first bounds the text to be escaped; the second cut is needed because escapes can
    // make it longer again.
    const QString text = shownCellText(FirstCellSelectionDelegate::displayText(value, locale));
    return m_showInvisible ? shownCellText(escapeInvisibleCharacters(text)) : text;
}

QString ResultCellDelegate::shownCellText(const QString& text)
{
    if (text.size() <= MaxShownUnits)
        return text;
    // If the last unit kept is the first half of a surrogate pair, it goes too, or half a
    // character would stand before the ellipsis. The result has at most MaxShownUnits + 1 units.
    qsizetype cut = MaxShownUnits;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

QString ResultCellDelegate::toolTipOf(const QModelIndex& index)
{
    // The cast gives null for an invalid index or another kind of model.
    const auto* model = qobject_cast<const SearchResultModel*>(index.model());
    if (!model || !model->matches())
        return QString();
    return matchDetailsText(*model->matches(), index.row());
}

bool ResultCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!event || event->type() != QEvent::ToolTip)
        return FirstCellSelectionDelegate::helpEvent(event, view, option, index);
    const QString text = toolTipOf(index);
    if (text.isEmpty())
        return FirstCellSelectionDelegate::helpEvent(event, view, option, index);
    // The cell's rectangle makes the tip vanish once the mouse leaves that cell.
    QToolTip::showText(event->globalPos(), text, view, option.rect);
    return true;
}
