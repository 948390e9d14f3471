#include "EditBox.h"

#include "BoxDocument.h"
#include "BoxText.h"
#include "LineSearch.h"
#include "MatchCollection.h"
#include "MatchHighlight.h"
#include "SoftBreaks.h"
#include "ThreadHandOver.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The first local file among the dropped URLs; empty when there is none.
QString droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return QString();
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return QString();
}

} // namespace

EditBox::EditBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setTabChangesFocus(true);

    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Text, QColor(0x80, 0x00, 0x00));
        p.setColor(group, QPalette::Base, QColor(0xFF, 0xFF, 0xFF));
        p.setColor(group, QPalette::WindowText, QColor(0x80, 0x80, 0x80)); // the border
    }
    // The selection looks the same with and without the focus.
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);

    m_softBreaks = SoftBreaks::attach(document(), false);
    watchDocument();
}

void EditBox::setCutsLongLines(bool cuts)
{
    SoftBreaks::attach(document(), cuts);
}

const SoftBreaks& EditBox::softBreaks() const
{
    // Every document of a box has its index: the box attaches one to its own and to each it adopts.
    return *m_softBreaks;
}

int EditBox::textPosition(int documentPosition) const
{
    return softBreaks().textPosition(documentPosition);
}

int EditBox::documentPosition(int textPosition) const
{
    return softBreaks().documentPosition(textPosition);
}

int EditBox::textLength() const
{
    return document()->characterCount() - 1 - int(softBreaks().breaks().size());
}

void EditBox::watchDocument()
{
    // An edit moves the text under an error mark: the mark goes, and the next run sets it again.
    connect(document(), &QTextDocument::contentsChange, this, [this] { clearErrorMark(); });
    // contentsChange() comes before contentsChanged(), which textChanged() follows, so the kept
    // text follows an edit before any text-changed rule can read it. Format changes raise
    // contentsChange() too, and a stand-in's format is part of the text.
    // The index of soft breaks hears of each edit first and tells it in the text's positions.
    connect(m_softBreaks, &SoftBreaks::textEdited, this, &EditBox::followEdit);
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (m_text && m_textSize != textLength())
            forgetText();
    });
}

void EditBox::followEdit(int from, int removed, int added)
{
    ++m_edited;
    if (!m_text)
        return;
    const qsizetype before = m_textSize;
    const qsizetype after = textLength();
    const qsizetype removedHere = std::min<qsizetype>(removed, before - from);
    const qsizetype addedHere = std::min<qsizetype>(added, after - from);
    if (from < 0 || removedHere < 0 || addedHere < 0 || before - removedHere + addedHere != after) {
        forgetText();
        return;
    }
    // Reading the edited stretch costs what it holds, where reading the whole text again costs
    // the whole text on every key. The stretch in the document runs from before a soft break at
    // its start to before one at its end; the breaks inside are left out as it is read.
    const int documentFrom = documentPosition(int(from));
    const int documentTo = documentPosition(int(from + addedHere));
    QString addedText = readBoxText(document(), documentFrom, documentTo - documentFrom);
    m_textSize = after;
    ++m_textVersion;
    // A large text shared with a run or a shown result would be copied here, on every key: the
    // edit waits beside it instead, for the next run to make the text whole on its worker.
    if (!m_edits.empty() || (!m_text->isDetached() && m_text->size() >= HugeCopyFromUnits)) {
        m_edits.push_back({from, removedHere, std::move(addedText), m_textVersion});
        if (m_edits.size() > MostPendingEdits && m_versionMadeApart == 0)
            makeTextWholeApart();
        return;
    }
    editKeptText(*m_text, from, removedHere, addedText);
    m_keptVersion = m_textVersion;
}

void EditBox::forgetText()
{
    m_text.reset();
    m_edits.clear();
    m_keptVersion = ++m_textVersion;
}

void EditBox::makeTextWhole() const
{
    if (m_edits.empty())
        return;
    for (const KeptTextEdit& edit : m_edits)
        editKeptText(*m_text, edit.from, edit.removed, edit.added);
    m_edits.clear();
    m_keptVersion = m_textVersion;
}

BoxTextSnapshot EditBox::textSnapshot() const
{
    const QString kept = m_text ? *m_text : text();
    return {kept, m_edits, m_textVersion};
}

QString wholeText(const BoxTextSnapshot& snapshot, const QPointer<EditBox>& box)
{
    QString whole = snapshot.whole();
    if (!snapshot.edits.empty()) {
        postTo(box, [box, version = snapshot.version, whole] {
            if (box)
                box->offerText(version, whole);
        });
    }
    return whole;
}

void EditBox::makeTextWholeApart()
{
    m_versionMadeApart = m_textVersion;
    startOnPool(*QThreadPool::globalInstance(),
                [snapshot = textSnapshot(), box = QPointer<EditBox>(this)] { wholeText(snapshot, box); });
}

void EditBox::offerText(quint64 version, const QString& whole)
{
    if (version >= m_versionMadeApart)
        m_versionMadeApart = 0;
    if (!m_text || version <= m_keptVersion || version > m_textVersion)
        return;
    // The edits up to `version` are in `whole`; those made since wait on.
    const auto later = std::find_if(m_edits.begin(), m_edits.end(),
                                    [version](const KeptTextEdit& edit) { return edit.version > version; });
    m_edits.erase(m_edits.begin(), later);
    m_text = whole;
    m_keptVersion = version;
}

std::unique_ptr<QTextDocument> EditBox::adoptDocument(BuiltBoxDocument built)
{
    std::unique_ptr<QTextDocument> former(document());
    former->disconnect(this);
    m_softBreaks->disconnect(this);
    // Not the box's any more: setDocument() would delete it here.
    former->setParent(nullptr);
    // A document without a thread may be taken by the thread that wants it.
    built.document->moveToThread(thread());
    // What the box's document took while the other was built (invisible characters shown)
    // goes over.
    const QTextOption shown = document()->defaultTextOption();
    QTextOption option = built.document->defaultTextOption();
    if (option.flags() != shown.flags() || option.tabStopDistance() != shown.tabStopDistance()) {
        option.setFlags(shown.flags());
        option.setTabStopDistance(shown.tabStopDistance());
        built.document->setDefaultTextOption(option);
    }
    built.document->setParent(this);
    m_softBreaks = SoftBreaks::attach(built.document.get(), m_softBreaks->cuts());
    // Kept before the box says its text changed, so that whoever reads it then gets it at once.
    forgetText();
    m_text = std::move(built.text);
    m_textSize = m_text->size();
    clearErrorMark();
    m_longLines.forgetDocument();
    // The box gives a document its own wrap mode: the one the built document was made with.
    setWordWrapMode(built.document->defaultTextOption().wrapMode());
    setDocument(built.document.release());
    watchDocument();
    emit documentReplaced();
    return former;
}

EditBox::~EditBox()
{
    emit aboutToBeDestroyed();
}

QString EditBox::text() const
{
    if (!m_text) {
        m_text = readBoxText(document());
        m_textSize = m_text->size();
        m_keptVersion = m_textVersion;
        ++m_wholeReads;
    }
    makeTextWhole();
    return *m_text;
}

QString EditBox::selectedText() const
{
    const QTextCursor cursor = textCursor();
    const int start = textPosition(cursor.selectionStart());
    return text().sliced(start, textPosition(cursor.selectionEnd()) - start);
}

void EditBox::setReadOnlyBox(bool readOnly)
{
    setReadOnly(readOnly);
    if (readOnly)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void EditBox::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QTextCursor cursor = textCursor();
    const QString text = source->text();
    fitWrapToText(this, text, cursor.selectionStart());
    // One undo step of its own, as the paste of QPlainTextEdit is.
    cursor.beginEditBlock();
    insertBoxText(cursor, text);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

QMimeData* EditBox::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    data->setText(selectedText());
    return data;
}

void EditBox::keyPressEvent(QKeyEvent* event)
{
    // Esc belongs to the window, which closes on it.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                       !(event->modifiers() & ~Qt::KeypadModifier);
    if (enter && !isReadOnly() && softBreaks().cuts()) {
        // Qt would give the line break the format of the character before it, which at a piece's
        // start is a soft break's: the line break would be another.
        QTextCursor cursor = textCursor();
        cursor.beginEditBlock();
        insertBoxText(cursor, QStringLiteral("\n"));
        cursor.endEditBlock();
        setTextCursor(cursor);
        ensureCursorVisible();
        event->accept();
        return;
    }
    if (softBreaks().breaks().empty()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    keyPressAtSoftBreaks(event);
}

void EditBox::keyPressAtSoftBreaks(QKeyEvent* event)
{
    // The two sides of a soft break are one place in the text: keys that delete or move by a
    // character act on the text, never on the break alone.
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection() && !isReadOnly()) {
        const bool backward = event == QKeySequence::Backspace || event->key() == Qt::Key_Backspace ||
                              event == QKeySequence::DeleteStartOfWord;
        const bool forward = event == QKeySequence::Delete || event == QKeySequence::DeleteEndOfWord;
        if (backward && cursor.atBlockStart() && SoftBreaks::isSoft(cursor.block())) {
            cursor.movePosition(QTextCursor::PreviousCharacter);
            setTextCursor(cursor);
        } else if (forward && cursor.atBlockEnd() && SoftBreaks::isSoft(cursor.block().next())) {
            cursor.movePosition(QTextCursor::NextCharacter);
            setTextCursor(cursor);
        }
    }
    const int documentBefore = textCursor().position();
    const int textBefore = textPosition(documentBefore);
    QPlainTextEdit::keyPressEvent(event);
    // A move that only crossed a soft break goes on, as far again.
    const bool horizontal = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    const int documentAfter = textCursor().position();
    if (horizontal && documentAfter != documentBefore && textPosition(documentAfter) == textBefore)
        QPlainTextEdit::keyPressEvent(event);
}

void EditBox::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    emit gotFocus();
}

void EditBox::paintEvent(QPaintEvent* event)
{
    keepLongLineLayouts();
    // The viewport has its base filled already: the match backgrounds go on it first, and the
    // text (and the selection) is painted over them; the error mark goes over the text.
    if (m_matches)
        paintMatches(event->rect());
    QPlainTextEdit::paintEvent(event);
    if (!softBreaks().breaks().empty() && showsInvisibleCharacters())
        hideSoftBreakMarks(event->rect());
    if (m_lines)
        paintLineMarks(event->rect());
    if (m_errorPosition >= 0)
        paintErrorMark(event->rect());
}

void EditBox::keepLongLineLayouts()
{
    // The blocks the paint will reach, placed as QPlainTextEdit places them; a long block keeps
    // its layout before blockBoundingRect() lays it out.
    std::vector<QTextBlock> shown;
    const int viewportBottom = viewport()->height();
    qreal top = contentOffset().y();
    for (QTextBlock block = firstVisibleBlock(); block.isValid() && top <= viewportBottom;
         block = block.next()) {
        if (block.isVisible() && block.length() > LongLineUnits) {
            m_longLines.keep(block);
            shown.push_back(block);
        }
        top += blockBoundingRect(block).height();
    }
    m_longLines.letGoOfOthers(shown);
}

void EditBox::hideSoftBreakMarks(const QRect& area)
{
    QPainter painter(viewport());
    painter.setClipRect(area);
    const QTextCursor cursor = textCursor();
    const qreal markWidth = fontMetrics().horizontalAdvance(QChar(0xB6)) + 1;
    const int viewportBottom = viewport()->height();
    QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid() && offset.y() <= viewportBottom;
         block = block.next()) {
        const QRectF bounds = blockBoundingRect(block).translated(offset);
        const QPointF origin = offset + block.layout()->position();
        offset.ry() += bounds.height();
        const QTextLayout* layout = block.layout();
        if (!block.isVisible() || layout->lineCount() == 0 || !SoftBreaks::isSoft(block.next()))
            continue;
        const QTextLine line = layout->lineAt(layout->lineCount() - 1);
        const QRectF mark(origin.x() + line.cursorToX(line.textStart() + line.textLength()),
                          origin.y() + line.y(), markWidth, line.height());
        // The selection's colour where the selection runs on over the break.
        const int end = block.position() + block.length() - 1;
        const bool selected = cursor.selectionStart() <= end && cursor.selectionEnd() > end;
        painter.fillRect(mark, palette().color(selected ? QPalette::Highlight : QPalette::Base));
    }
}

void EditBox::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    // The window zooms every box and the table together, so the box does not zoom itself.
    const int steps = m_wheelNotches.add(event);
    if (steps != 0)
        emit zoomRequested(steps);
    event->accept();
}

void EditBox::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (!m_contextActions.isEmpty()) {
        menu->addSeparator();
        menu->addActions(m_contextActions);
    }
    menu->exec(event->globalPos());
}

void EditBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_acceptsFiles && !isReadOnly() && !droppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dragEnterEvent(event);
}

void EditBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_acceptsFiles && !isReadOnly() && !droppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dragMoveEvent(event);
}

void EditBox::dropEvent(QDropEvent* event)
{
    const QString path = m_acceptsFiles && !isReadOnly() ? droppedFile(event->mimeData()) : QString();
    if (path.isEmpty()) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    emit fileDropped(path);
}

void EditBox::setShowInvisibleCharacters(bool show)
{
    QTextOption option = document()->defaultTextOption();
    const QTextOption::Flags marks =
        QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators;
    option.setFlags(show ? option.flags() | marks : option.flags() & ~marks);
    document()->setDefaultTextOption(option);
}

bool EditBox::showsInvisibleCharacters() const
{
    return document()->defaultTextOption().flags().testFlag(QTextOption::ShowTabsAndSpaces);
}

void EditBox::setMatchHighlights(std::shared_ptr<const MatchCollection> matches)
{
    if (!matches && !m_matches)
        return;
    m_matches = std::move(matches);
    m_matchesEdits = m_edited;
    viewport()->update();
}

QList<QPair<int, int>> EditBox::highlightedRanges() const
{
    QList<QPair<int, int>> ranges;
    if (!m_matches)
        return ranges;
    ranges.reserve(m_matches->count());
    for (int i = 0; i < m_matches->count(); ++i)
        ranges.append({m_matches->start(i), m_matches->end(i)});
    return ranges;
}

QList<EditBox::MatchMark> EditBox::matchMarks(const QRect& area) const
{
    QList<MatchMark> marks;
    if (!m_matches || m_matches->count() == 0)
        return marks;
    const MatchCollection& matches = *m_matches;
    const qreal lineBreakWidth = fontMetrics().horizontalAdvance(QLatin1Char(' '));
    const int viewportBottom = viewport()->height();

    // The blocks from the first visible one down, placed as QPlainTextEdit places them when
    // it paints; within a block only the lines that meet the area, found by binary search.
    QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        if (offset.y() > area.bottom() || offset.y() > viewportBottom)
            break;
        const QRectF bounds = blockBoundingRect(block).translated(offset);
        const QPointF origin = offset + block.layout()->position();
        offset.ry() += bounds.height();
        const QTextLayout* layout = block.layout();
        if (!block.isVisible() || bounds.bottom() < area.top() || layout->lineCount() == 0)
            continue;

        int lo = 0;
        int hi = layout->lineCount();
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            const QTextLine line = layout->lineAt(mid);
            if (origin.y() + line.y() + line.height() < area.top())
                lo = mid + 1;
            else
                hi = mid;
        }

        const int blockStart = textPosition(block.position());
        // A block that ends at a soft break ends inside a line of the text.
        const bool followedByBlock = block.next().isValid() && !SoftBreaks::isSoft(block.next());
        const bool endsLine = followedByBlock || !block.next().isValid();
        for (int n = lo; n < layout->lineCount(); ++n) {
            const QTextLine line = layout->lineAt(n);
            const qreal top = origin.y() + line.y();
            if (top > area.bottom())
                break;
            // The stretch of the line; the last line of a block also holds the place of the
            // line break (or of the text's end), where a match of zero length can sit.
            const int lineStart = blockStart + line.textStart();
            const int lineEnd = lineStart + line.textLength();
            const bool lastLine = n == layout->lineCount() - 1;
            const MatchIndexRange range =
                matchesMeeting(matches, lineStart, lastLine && endsLine ? lineEnd + 1 : lineEnd);
            for (int i = range.first; i < range.last; ++i) {
                const int start = matches.start(i);
                const int end = matches.end(i);
                MatchMark mark;
                mark.match = i;
                if (start == end) {
                    const qreal x = line.cursorToX(start - blockStart);
                    mark.rect = QRectF(origin.x() + x - 1, top, 2, line.height());
                    mark.empty = true;
                } else {
                    const qreal x1 = line.cursorToX(std::max(start, lineStart) - blockStart);
                    qreal x2 = line.cursorToX(std::min(end, lineEnd) - blockStart);
                    // A match that goes on past the line break shows it as a space.
                    if (lastLine && end > lineEnd && followedByBlock)
                        x2 += lineBreakWidth;
                    // One pixel short of the line's height: the same colour on two lines
                    // does not run together.
                    mark.rect = QRectF(origin.x() + std::min(x1, x2), top, std::abs(x2 - x1),
                                       std::max<qreal>(1, line.height() - 1));
                }
                marks.append(mark);
            }
        }
    }
    return marks;
}

void EditBox::paintMatches(const QRect& area)
{
    const QList<MatchMark> marks = matchMarks(area);
    if (marks.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setClipRect(area);
    const QColor colours[2] = {QColor(MatchColour), QColor(OtherMatchColour)};
    const QColor emptyColour(EmptyMatchColour);
    for (const MatchMark& mark : marks)
        painter.fillRect(mark.rect, mark.empty ? emptyColour : colours[mark.match & 1]);
}

void EditBox::setLineMarks(std::shared_ptr<const LineSearch> lines)
{
    if (!lines && !m_lines)
        return;
    m_lines = std::move(lines);
    viewport()->update();
}

void EditBox::forEachShownLine(const QRect& area, const std::function<void(int, const QRectF&)>& visit) const
{
    const int viewportBottom = viewport()->height();
    QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        if (offset.y() > area.bottom() || offset.y() > viewportBottom)
            break;
        const QRectF bounds = blockBoundingRect(block).translated(offset);
        const QPointF origin = offset + block.layout()->position();
        offset.ry() += bounds.height();
        const QTextLayout* layout = block.layout();
        if (!block.isVisible() || bounds.bottom() < area.top())
            continue;
        for (int n = 0; n < layout->lineCount(); ++n) {
            const QTextLine line = layout->lineAt(n);
            const QRectF rect(origin.x() + line.x(), origin.y() + line.y(), line.width(), line.height());
            if (rect.top() > area.bottom())
                break;
            if (rect.bottom() >= area.top())
                visit(textPosition(block.position()) + line.textStart(), rect);
        }
    }
}

QList<EditBox::LineMark> EditBox::lineMarkRects(const QRect& area) const
{
    QList<LineMark> marks;
    if (!m_lines || m_lines->lineCount() == 0)
        return marks;
    const LineSearch& lines = *m_lines;
    // Inside the document's margin, left of the text.
    const qreal width = std::clamp(document()->documentMargin() - 1, 2.0, 4.0);
    forEachShownLine(area, [&](int lineStart, const QRectF& rect) {
        const int line = lines.lineAt(lineStart);
        marks.append({QRectF(0, rect.top(), width, rect.height()), line, lines.lineMatched(line)});
    });
    return marks;
}

void EditBox::paintLineMarks(const QRect& area)
{
    const QList<LineMark> marks = lineMarkRects(area);
    if (marks.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setClipRect(area);
    for (const LineMark& mark : marks)
        painter.fillRect(mark.rect, QColor(mark.matched ? MatchedLineColour : UnmatchedLineColour));
}

QPair<int, int> EditBox::shownRange() const
{
    const QRect area = viewport()->rect();
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
        if (blockBoundingGeometry(b).translated(contentOffset()).top() > area.bottom())
            break;
        layout->blockBoundingRect(b); // lays the block out when it is not yet
    }
    int from = cursorForPosition(area.topLeft()).position();
    int to = cursorForPosition(area.bottomRight()).position();
    if (to < from)
        std::swap(from, to);
    return {textPosition(from), textPosition(to)};
}

void EditBox::setErrorMark(int position, const QString& message)
{
    if (m_errorPosition < 0)
        m_toolTipWithoutMark = toolTip();
    m_errorPosition = std::max(position, 0);
    m_errorMessage = message;
    setToolTip(message);
    viewport()->update();
    emit errorMarkChanged();
}

void EditBox::clearErrorMark()
{
    if (m_errorPosition < 0)
        return;
    m_errorPosition = -1;
    m_errorMessage.clear();
    setToolTip(m_toolTipWithoutMark);
    viewport()->update();
    emit errorMarkChanged();
}

QRectF EditBox::errorMarkRect() const
{
    if (m_errorPosition < 0)
        return {};
    const QTextDocument* doc = document();
    const int position = documentPosition(std::min(m_errorPosition, textLength()));
    const QTextBlock block = doc->findBlock(position);
    if (!block.isValid() || !block.isVisible() || block.layout()->lineCount() == 0)
        return {};
    const QTextLayout* layout = block.layout();
    const int inBlock = position - block.position();
    const QTextLine line = layout->lineForTextPosition(inBlock);
    if (!line.isValid())
        return {};
    const QPointF origin =
        blockBoundingGeometry(block).translated(contentOffset()).topLeft() + layout->position();
    const qreal x1 = line.cursorToX(inBlock);
    // The character's width; after the last character of a line, the width of a space.
    qreal x2 = inBlock < line.textStart() + line.textLength() ? line.cursorToX(inBlock + 1) : x1;
    if (x2 <= x1)
        x2 = x1 + fontMetrics().horizontalAdvance(QLatin1Char(' '));
    // At least two waves, so that a mark under a narrow character still reads as one.
    x2 = std::max(x2, x1 + 8);
    const qreal bottom = origin.y() + line.y() + line.height();
    return QRectF(origin.x() + x1, bottom - 4, x2 - x1, 4);
}

void EditBox::paintErrorMark(const QRect& area)
{
    const QRectF rect = errorMarkRect();
    if (rect.isEmpty() || !rect.intersects(area))
        return;
    // A wave of period 4 between the top and the bottom of the rectangle.
    QPainterPath wave;
    const qreal top = rect.top() + 0.5;
    const qreal bottom = rect.bottom() - 0.5;
    wave.moveTo(rect.left(), bottom);
    bool up = true;
    for (qreal x = rect.left(); x < rect.right(); x += 2) {
        wave.lineTo(std::min(x + 2, rect.right()), up ? top : bottom);
        up = !up;
    }
    QPainter painter(viewport());
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(ErrorColour), 1));
    painter.drawPath(wave);
}
