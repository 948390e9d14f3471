#include "SoftBreaks.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>

namespace {

// The mark of a soft break, in the character format of its block end (which a QTextBlock reads
// as the character format of the block after it). A mark on the character itself goes where the
// character goes: an edit that joins two blocks removes the block end with its mark, where a block
// format would pass from one block to the other.
constexpr int SoftMark = QTextFormat::UserProperty + 0x50F7;

// How far a cut point may move back to keep a character whole.
constexpr int MostCutShift = 32;

// Whether a block may begin with `c` without parting it from what comes before: not the second
// half of a surrogate pair, a combining mark, a variation selector or a zero-width joiner.
bool beginsCleanly(QChar c, QChar before)
{
    return !c.isLowSurrogate() && !c.isMark() && c.unicode() != 0x200D && before.unicode() != 0x200D;
}

} // namespace

SoftBreaks::SoftBreaks(QTextDocument* document, bool cuts)
    : QObject(document), m_document(document), m_cuts(cuts)
{
    readAll();
    connect(document, &QTextDocument::contentsChange, this, &SoftBreaks::follow);
}

SoftBreaks* SoftBreaks::attach(QTextDocument* document, bool cuts)
{
    if (SoftBreaks* index = of(document)) {
        index->m_cuts = cuts;
        return index;
    }
    return new SoftBreaks(document, cuts);
}

SoftBreaks* SoftBreaks::of(const QTextDocument* document)
{
    return document ? document->findChild<SoftBreaks*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

int SoftBreaks::documentSize() const
{
    return m_document->characterCount() - 1;
}

void SoftBreaks::readAll()
{
    m_breaks.clear();
    m_size = documentSize();
    // Only a document that cuts ever gets a soft break.
    if (!m_cuts)
        return;
    for (QTextBlock block = m_document->begin().next(); block.isValid(); block = block.next()) {
        if (isSoft(block))
            m_breaks.push_back(block.position() - 1);
    }
}

int SoftBreaks::textPosition(int documentPosition) const
{
    const auto before = std::lower_bound(m_breaks.begin(), m_breaks.end(), documentPosition);
    return documentPosition - int(before - m_breaks.begin());
}

int SoftBreaks::documentPosition(int textPosition) const
{
    // The k-th break (from 0) stands at text position breaks[k] - k, which never decreases with
    // k: count the breaks that stand before `textPosition`.
    int lo = 0;
    int hi = int(m_breaks.size());
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (m_breaks[std::size_t(mid)] - mid < textPosition)
            lo = mid + 1;
        else
            hi = mid;
    }
    return textPosition + lo;
}

bool SoftBreaks::isSoft(const QTextBlock& block)
{
    return block.isValid() && block.position() > 0 && block.charFormat().boolProperty(SoftMark);
}

void SoftBreaks::follow(int from, int removed, int added)
{
    const int size = documentSize();
    // The document may count the end of its last block in an edit that reaches it.
    const int removedHere = std::clamp(removed, 0, std::max(0, m_size - from));
    const int addedHere = std::clamp(added, 0, std::max(0, size - from));
    if (from < 0 || from > m_size || m_size - removedHere + addedHere != size) {
        const int textBefore = m_size - int(m_breaks.size());
        readAll();
        emit textEdited(0, textBefore, m_size - int(m_breaks.size()));
        return;
    }
    const auto first = std::lower_bound(m_breaks.begin(), m_breaks.end(), from);
    const auto last = std::lower_bound(first, m_breaks.end(), from + removedHere);
    const int textFrom = from - int(first - m_breaks.begin());
    const int softRemoved = int(last - first);
    const auto at = m_breaks.erase(first, last);
    const std::size_t atIndex = std::size_t(at - m_breaks.begin());
    for (auto it = at; it != m_breaks.end(); ++it)
        *it += addedHere - removedHere;

    // The soft breaks the edit brought in (a cut, an undo, a redo): the ends just before the
    // blocks that begin inside the added stretch.
    std::vector<int> brought;
    if (m_cuts && addedHere > 0) {
        for (QTextBlock block = m_document->findBlock(from).next();
             block.isValid() && block.position() <= from + addedHere; block = block.next()) {
            if (isSoft(block))
                brought.push_back(block.position() - 1);
        }
        m_breaks.insert(m_breaks.begin() + std::ptrdiff_t(atIndex), brought.begin(), brought.end());
    }
    m_size = size;
    emit textEdited(textFrom, removedHere - softRemoved, addedHere - int(brought.size()));
}

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// Where a line of `line` units that starts `before` units into its block ends, counted from the
// line's start, when it runs on past the block's room: `room` moved back off a character it would
// part.
qsizetype cleanCut(QStringView line, qsizetype room)
{
    qsizetype cut = room;
    while (cut > 1 && room - cut < MostCutShift && !beginsCleanly(line[cut], line[cut - 1]))
        --cut;
    return beginsCleanly(line[cut], line[cut - 1]) ? cut : room;
}

} // namespace

void SoftBreaks::insertCut(QTextCursor& cursor, QStringView text,
                           const std::function<void(QStringView)>& insertRun)
{
    QTextCharFormat softFormat;
    softFormat.setProperty(SoftMark, true);
    auto softBreak = [&] { cursor.insertBlock(cursor.blockFormat(), softFormat); };

    cursor.beginEditBlock();
    qsizetype before = cursor.positionInBlock();
    const qsizetype after = cursor.block().length() - 1 - before;
    // The text's last line joins what follows the caret in its block. When that would make the
    // block too long, the two are parted first, so that every step of the edit lies within the
    // text put in: undo and redo put the caret where the edit began and ended.
    const qsizetype lastBreak = [&] {
        for (qsizetype i = text.size() - 1; i >= 0; --i) {
            if (isLineBreak(text[i]))
                return i;
        }
        return qsizetype(-1);
    }();
    const qsizetype lastLine = lastBreak < 0 ? before + text.size() : text.size() - lastBreak - 1;
    if (after > 0 && lastLine + after > SoftPieceUnits) {
        softBreak();
        cursor.movePosition(QTextCursor::PreviousCharacter);
    }

    // Lines that fit go in together; a line too long for its block goes in by pieces, with a soft
    // break before each piece after the first.
    qsizetype batchStart = 0;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineBreak(text[i]))
            continue;
        const qsizetype lineLength = i - lineStart;
        const qsizetype lineBefore = lineStart == 0 ? before : 0;
        if (lineBefore + lineLength > SoftPieceUnits) {
            insertRun(text.sliced(batchStart, lineStart - batchStart));
            QStringView rest = text.sliced(lineStart, lineLength);
            qsizetype filled = lineBefore;
            while (!rest.isEmpty()) {
                if (filled >= SoftPieceUnits) {
                    softBreak();
                    filled = 0;
                }
                const qsizetype room = SoftPieceUnits - filled;
                const qsizetype take = rest.size() <= room ? rest.size() : cleanCut(rest, room);
                insertRun(rest.first(take));
                filled += take;
                rest = rest.sliced(take);
                if (!rest.isEmpty())
                    filled = SoftPieceUnits;
            }
            batchStart = i;
        }
        if (i < text.size() && text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        lineStart = i + 1;
    }
    if (batchStart < text.size())
        insertRun(text.sliced(batchStart));
    cursor.endEditBlock();
}

QTextCharFormat SoftBreaks::hardened(QTextCharFormat format)
{
    format.clearProperty(SoftMark);
    return format;
}
