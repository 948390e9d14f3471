#include "SyntaxReferenceView.h"

#include "AppGlobals.h"
#include "FitColumnWidths.h"
#include "InsertIntoTarget.h"
#include "MainLayout.h"
#include "MainWindow.h"
#include "ReferenceTexts.h"
#include "ReportList.h"
#include "SymbolBar.h"
#include "SymbolButton.h"
#include "SyntaxPage.h"
#include "TextSplit.h"

#include <QFontMetrics>
#include <QStandardItemModel>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int TooltipWrapWidth = 400;

// The tooltip of a description whose advance in the tooltip font is `advance`
// (QFontMetricsF::horizontalAdvance; QFontMetrics rounds it the same way).
QString tooltipWithAdvance(const QString& description, qreal advance)
{
    if (description.isEmpty())
        return {};
    // A table of fixed width makes the rich-text tooltip wrap there; a text that fits on one
    // line gets a table just as wide as the text.
    const int natural = qRound(advance) + 1;
    const int width = std::min(natural, TooltipWrapWidth);
    return QStringLiteral(
               "<table width=\"%1\" cellspacing=\"0\" cellpadding=\"0\"><tr><td>%2</td></tr></table>")
        .arg(width)
        .arg(description.toHtmlEscaped());
}

} // namespace

QString symbolTooltip(const QString& description)
{
    if (description.isEmpty())
        return {};
    return tooltipWithAdvance(description, QFontMetricsF(QToolTip::font()).horizontalAdvance(description));
}

void BuildSyntaxReference(MainWindow& window)
{
    // Each explanation is measured once: for its button's tooltip and, when the list shows the
    // tooltip font, for fitting the list's explanation column.
    const QFontMetricsF tooltipMetrics(QToolTip::font());
    ReportList* list = window.syntaxPage().syntaxList();
    QStandardItemModel* model = window.syntaxPage().syntaxModel();
    const SymbolButton& templateButton = *window.symbolBar().templateButton();
    const bool listInTooltipFont = list->font() == QToolTip::font();
    // Rows the list already had are not measured here (a negative advance: unknown).
    QList<qreal> advances(model->rowCount(), -1.0);
    const QList<TablePair> lines = parseTableText(SyntaxTableText());
    int x = SymbolBarFirstLeft;
    for (int i = 1; i <= lines.size(); ++i) {
        const QString& symbol = lines.at(i - 1).first;
        const QString& description = lines.at(i - 1).second;

        const qreal advance = description.isEmpty() ? 0 : tooltipMetrics.horizontalAdvance(description);
        const QString tooltip = tooltipWithAdvance(description, advance);
        auto* symbolItem = new QStandardItem(symbol);
        auto* descriptionItem = new QStandardItem(description);
        symbolItem->setToolTip(tooltip);
        descriptionItem->setToolTip(tooltip);
        model->appendRow({symbolItem, descriptionItem});
        globals().SyntaxEntries.append(SyntaxEntry{symbol, description});

        SymbolButton* button = copySymbolButton(templateButton);
        button->setText(symbol);
        advances.append(advance);
        button->setToolTip(tooltip);
        button->setEntry(i);
        button->resize(symbolButtonWidth(symbol), button->height());
        button->setVisible(true);
        button->move(x, button->y());
        x += button->width();
        QObject::connect(button, &QAbstractButton::clicked, &window,
                         [button] { onSymbolButtonClicked(button); });
    }
    if (listInTooltipFont)
        FitColumnWidths(list, 1, advances);
    else
        FitColumnWidths(list);
}

void onSymbolButtonClicked(SymbolButton* source)
{
    if (!source)
        return;
    const int i = source->entry();
    const QList<SyntaxEntry>& entries = globals().SyntaxEntries;
    if (i >= 1 && i <= entries.size())
        source->setToolTip(symbolTooltip(entries.at(i - 1).description));
    InsertIntoTarget(source->text());
}
