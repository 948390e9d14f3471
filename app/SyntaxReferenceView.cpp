#include "SyntaxReferenceView.h"

#include "AppGlobals.h"
#include "FitColumnWidths.h"
#include "InsertIntoTarget.h"
#include "MainWindow.h"
#include "ReferenceTexts.h"
#include "SymbolBar.h"
#include "TextSplit.h"

#include <QFontMetrics>
#include <QStandardItemModel>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTooltipWrapWidth = 400;

} // namespace

QString SymbolTooltip(const QString& description)
{
    if (description.isEmpty())
        return {};
    // A table of fixed width makes the rich-text tooltip wrap there; a text that fits on one
    // line gets a table just as wide as the text.
    const int natural = QFontMetrics(QToolTip::font()).horizontalAdvance(description) + 1;
    const int width = std::min(natural, kTooltipWrapWidth);
    return QStringLiteral("<table width=\"%1\" cellspacing=\"0\" cellpadding=\"0\"><tr><td>%2</td></tr></table>")
        .arg(width)
        .arg(description.toHtmlEscaped());
}

void BuildSyntaxReference(MainWindow& window)
{
    const QList<TablePair> lines = ParseTableText(SyntaxTableText());
    int x = kSymbolBarFirstLeft;
    for (int i = 1; i <= lines.size(); ++i) {
        const QString& symbol = lines.at(i - 1).first;
        const QString& description = lines.at(i - 1).second;

        window.syntaxModel->appendRow({new QStandardItem(symbol), new QStandardItem(description)});
        Globals().SyntaxEntries.append(SyntaxEntry{symbol, description});

        SymbolButton* button = CopySymbolButton(*window.符_);
        button->setText(symbol);
        button->setToolTip(SymbolTooltip(description));
        button->setProperty(kSymbolTagProperty, QString::number(i));
        button->resize(SymbolButtonWidth(symbol), button->height());
        button->setVisible(true);
        button->move(x, button->y());
        x += button->width();
        QObject::connect(button, &QAbstractButton::clicked, &window,
                         [button] { OnSymbolButtonClicked(button); });
    }
    FitColumnWidths(window.语法);
}

void OnSymbolButtonClicked(QAbstractButton* source)
{
    if (!source)
        return;
    const double tag = source->property(kSymbolTagProperty).toString().toDouble();
    const qsizetype i = static_cast<qsizetype>(std::trunc(tag));
    const QList<SyntaxEntry>& entries = Globals().SyntaxEntries;
    if (i >= 1 && i <= entries.size())
        source->setToolTip(SymbolTooltip(entries.at(i - 1).description));
    InsertIntoTarget(source->text());
}
