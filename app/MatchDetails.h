#pragma once

#include "ReportList.h"

#include <QString>

class MatchCollection;

// Where match `row` (0-based) lies in the text it was found in, counted in characters as the
// export counts them (TextPosition): "起始位置 12，长度 3，行号 2，列号 5". Empty for a row
// outside the collection.
QString matchDetailsText(const MatchCollection& matches, int row);

// The same, short enough for the result header: "第2项：第2行第5列，起12，长3".
QString matchDetailsCaption(const MatchCollection& matches, int row);

// The cells of the search's result table: the row's match details as the tooltip of each of its
// cells and, on request, the invisible characters of the texts written out as escapes
// (escapeInvisibleCharacters). Only what is shown changes: the model, and so every copy of the
// rows, keeps the texts as they are.
class ResultCellDelegate : public FirstCellSelectionDelegate
{
    Q_OBJECT

public:
    using FirstCellSelectionDelegate::FirstCellSelectionDelegate;

    void setShowInvisibleCharacters(bool show) { m_showInvisible = show; }
    bool showsInvisibleCharacters() const { return m_showInvisible; }

    QString displayText(const QVariant& value, const QLocale& locale) const override;

    // What a cell shows of a text: all of it up to MaxShownUnits UTF-16 units, otherwise that
    // many followed by "…" (a surrogate pair is never split). The view lays out, paints and
    // measures what a cell shows, and a cell of a million characters would hold the window for
    // seconds each time; no column is ever as wide as this many characters.
    static constexpr qsizetype MaxShownUnits = 4096;
    static QString shownCellText(const QString& text);
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The tooltip of a cell of the search's result model; empty for any other model.
    static QString toolTipOf(const QModelIndex& index);

private:
    bool m_showInvisible = false;
};
