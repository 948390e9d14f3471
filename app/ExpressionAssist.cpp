#include "ExpressionAssist.h"

#include "BracketPairs.h"
#include "ColourScheme.h"
#include "EditBox.h"
#include "ExplanationText.h"

#include <QEvent>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>

using namespace Explain;

ExpressionAssist::ExpressionAssist(EditBox* box, const QString& title)
    : QObject(box), m_box(box), m_title(title)
{
    // contentsChange comes before the document's layout hears of the edit, so the colours set
    // here are laid out with the edited text, in the same pass.
    connect(box->document(), &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) {
                // What was on screen, moved by the edit. An edit elsewhere (a paste that scrolls the
                // box) is coloured once the box is laid out and shows it (refreshMarks).
                if (position <= m_shownTo)
                    m_shownTo = std::max(m_shownFrom, m_shownTo + std::min(added - removed, ColourMargin));
                recolour();
            });
    // What scrolls into view is coloured once it is there.
    connect(box->verticalScrollBar(), &QScrollBar::valueChanged, this, &ExpressionAssist::scheduleMarks);
    connect(box, &EditBox::errorMarkChanged, this, [this] {
        const bool marked = m_box->errorPosition() >= 0;
        if ((marked && !m_analysis->rejected()) || (!marked && m_engineRejected))
            recolour();
    });
    connect(box, &QPlainTextEdit::cursorPositionChanged, this, &ExpressionAssist::scheduleMarks);
    // The viewport goes before this object (it is the box's older child) and is sent events
    // while the box is already half destroyed: the filter goes while the box is whole.
    box->viewport()->installEventFilter(this);
    connect(box, &EditBox::aboutToBeDestroyed, this, [this] {
        m_box->viewport()->removeEventFilter(this);
        disconnect(m_box->document(), nullptr, this, nullptr);
        disconnect(m_box->verticalScrollBar(), nullptr, this, nullptr);
    });
    box->viewport()->setMouseTracking(true);
    recolour();
}

void ExpressionAssist::setOptions(ExplainOptions options)
{
    if (options.ignoreCase == m_options.ignoreCase && options.multiline == m_options.multiline)
        return;
    m_options = options;
    recolour();
}

void ExpressionAssist::recolour()
{
    auto analysis = std::make_shared<ExpressionAnalysis>(ExpressionAnalysis::of(m_box->text(), m_options));
    // The engine may reject what its parser reads (a count beyond its limits): the box's error
    // mark, set from the run, says where.
    m_engineRejected = m_box->errorPosition() >= 0 && !analysis->rejected();
    if (m_engineRejected)
        analysis->rejectFrom(m_box->errorPosition(), m_box->errorMessage());
    m_analysis = std::move(analysis);
    applyColours(colouredRange());
    m_analysisNews = true;
    scheduleMarks();
}

QPair<int, int> ExpressionAssist::colouredRange() const
{
    // A long expression is coloured only around what is on screen: every format range splits
    // the text layout's items, and laying out tens of thousands of them costs a 64 KiB
    // expression ten times what its text alone costs, on every key.
    const int length = m_box->document()->characterCount();
    if (length <= WholeUpTo)
        return {0, length};
    return {std::max(0, m_shownFrom - ColourMargin), std::min(length, m_shownTo + ColourMargin)};
}

void ExpressionAssist::updateShownRange()
{
    // A box out of sight is not laid out: it keeps what it showed last, and is looked at again
    // when it shows.
    if (!m_box->isVisible())
        return;
    const QPair<int, int> shown = m_box->shownRange();
    m_shownFrom = shown.first;
    m_shownTo = shown.second;
}

void ExpressionAssist::scheduleMarks()
{
    // The marks are the box's extra selections, whose cursors belong to the document. Made or
    // dropped from inside the document's own signals they can outlive its bookkeeping (a
    // document being cleared puts back the cursors it had before its signals ran), so they
    // are set once the document is done, from the event loop.
    if (m_marksScheduled)
        return;
    m_marksScheduled = true;
    QMetaObject::invokeMethod(this, &ExpressionAssist::refreshMarks, Qt::QueuedConnection);
}

void ExpressionAssist::refreshMarks()
{
    m_marksScheduled = false;
    // Laid out now: colour what came into view, if it is not coloured yet.
    updateShownRange();
    const QPair<int, int> wanted = colouredRange();
    if (wanted.first < m_coloured.first || wanted.second > m_coloured.second)
        applyColours(wanted);
    updateBracketMarks();
    if (m_analysisNews) {
        m_analysisNews = false;
        m_referenceMarks.clear();
        showMarks();
        emit analysisChanged();
    } else {
        showMarks();
    }
}

void ExpressionAssist::applyColours(QPair<int, int> span)
{
    m_coloured = span;
    QList<QTextLayout::FormatRange> ranges = formatRanges(*m_analysis);
    if (span.first > 0 || span.second < m_box->document()->characterCount()) {
        QList<QTextLayout::FormatRange> inSpan;
        for (const QTextLayout::FormatRange& r : ranges) {
            const int from = std::max(r.start, span.first);
            const int to = std::min(r.start + r.length, span.second);
            if (from < to)
                inSpan.append({from, to - from, r.format});
        }
        ranges = std::move(inSpan);
    }
    QTextDocument* document = m_box->document();
    qsizetype first = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const int begin = block.position();
        const int end = begin + block.length();
        while (first < ranges.size() && ranges[first].start + ranges[first].length <= begin)
            ++first;
        QList<QTextLayout::FormatRange> inBlock;
        for (qsizetype i = first; i < ranges.size() && ranges[i].start < end; ++i) {
            const int from = std::max(ranges[i].start, begin);
            const int to = std::min(ranges[i].start + ranges[i].length, end);
            inBlock.append({from - begin, to - from, ranges[i].format});
        }
        block.layout()->setFormats(inBlock);
    }
    // Lays the blocks out again with their formats (bold changes widths). Unlike an edit this
    // raises no contentsChange or contentsChanged, and it records nothing for undo.
    document->markContentsDirty(0, document->characterCount());
}

QTextEdit::ExtraSelection ExpressionAssist::markOf(int begin, int end, const QTextCharFormat& format) const
{
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(m_box->document());
    mark.cursor.setPosition(begin);
    mark.cursor.setPosition(end, QTextCursor::KeepAnchor);
    mark.format = format;
    return mark;
}

void ExpressionAssist::updateBracketMarks()
{
    m_bracketMarks.clear();
    const BracketMark bracket = bracketBeside(*m_analysis, m_box->textCursor().position());
    if (bracket.position < 0)
        return;
    if (bracket.unmatched) {
        m_bracketMarks.append(
            markOf(bracket.position, bracket.position + 1, toFormat(unmatchedBracketStyle())));
        return;
    }
    if (bracket.partner < 0)
        return;
    // A light background keeps every token colour readable; the underline makes the pair stand
    // out in a long expression.
    QTextCharFormat pair;
    pair.setBackground(bracketPairBackground());
    pair.setFontUnderline(true);
    for (int position : {bracket.position, bracket.partner})
        m_bracketMarks.append(markOf(position, position + 1, pair));
}

void ExpressionAssist::markReferencedGroup(int token)
{
    m_referenceMarks.clear();
    if (token >= 0) {
        const Token& t = m_analysis->tokens()[std::size_t(token)];
        const int line = t.kind == TokenKind::BackReference ? m_analysis->captureLine(t.number) : -1;
        if (line >= 0) {
            const ExplanationLine& group = m_analysis->lines()[std::size_t(line)];
            const int begin = m_analysis->tokens()[std::size_t(group.firstToken)].begin;
            const int end = m_analysis->tokens()[std::size_t(group.lastToken)].end;
            QTextCharFormat referenced;
            referenced.setBackground(referencedGroupBackground());
            m_referenceMarks.append(markOf(begin, end, referenced));
        }
    }
    showMarks();
}

void ExpressionAssist::showMarks()
{
    m_box->setExtraSelections(marks());
}

int ExpressionAssist::characterAt(const QPoint& point) const
{
    const QTextCursor nearest = m_box->cursorForPosition(point);
    const QString& text = m_analysis->pattern();
    // The caret position nearest the point lies on one side of the character under it.
    for (int offset : {nearest.position() - 1, nearest.position()}) {
        if (offset < 0 || offset >= text.size() || text[offset] == u'\n')
            continue;
        QTextCursor before(m_box->document());
        before.setPosition(offset);
        QTextCursor after(m_box->document());
        after.setPosition(offset + 1);
        const QRect left = m_box->cursorRect(before);
        const QRect right = m_box->cursorRect(after);
        if (left.top() != right.top())
            continue; // the character ends a visual line: take its left edge to the point
        const QRect cell(QPoint(left.left(), left.top()), QPoint(right.left(), left.bottom()));
        if (cell.contains(point))
            return offset;
    }
    return -1;
}

QString ExpressionAssist::tipAt(int offset) const
{
    const int token = offset >= 0 ? m_analysis->tokenAt(offset) : -1;
    return token >= 0 ? tokenTip(*m_analysis, token) : QString();
}

bool ExpressionAssist::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box->viewport())
        return false;
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        const int offset = characterAt(help->pos());
        const QString tip = tipAt(offset);
        if (tip.isEmpty()) {
            markReferencedGroup(-1);
            return false; // the box's own tooltip (the engine's message after a rejection)
        }
        markReferencedGroup(m_analysis->tokenAt(offset));
        QToolTip::showText(help->globalPos(), tip, m_box->viewport());
        return true;
    }
    case QEvent::MouseMove: {
        if (m_referenceMarks.isEmpty())
            return false;
        const int offset = characterAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        const int token = offset >= 0 ? m_analysis->tokenAt(offset) : -1;
        if (token < 0 || m_analysis->tokens()[std::size_t(token)].kind != TokenKind::BackReference)
            markReferencedGroup(-1);
        return false;
    }
    case QEvent::Show:
        scheduleMarks();
        return false;
    case QEvent::Leave:
        if (!m_referenceMarks.isEmpty())
            markReferencedGroup(-1);
        return false;
    default:
        return false;
    }
}
