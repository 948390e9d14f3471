#include "BoxText.h"

#include "SoftBreaks.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cstdint>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {

// The character a stand-in holds, in the stand-in's character format.
constexpr int HeldCharacter = QTextFormat::UserProperty + 0x2029;

constexpr char16_t ParagraphSeparator = 0x2029;
constexpr char16_t ParagraphStandIn = 0x2028;
constexpr char16_t NonCharacterStandIn = 0xFDEF;

bool isHeld(char16_t c)
{
    return c == ParagraphSeparator || c == 0xFDD0 || c == 0xFDD1;
}

char16_t standInFor(char16_t held)
{
    return held == ParagraphSeparator ? ParagraphStandIn : NonCharacterStandIn;
}

bool isStandIn(char16_t c)
{
    return c == ParagraphStandIn || c == NonCharacterStandIn;
}

bool holdsHeld(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return isHeld(c.unicode()); });
}

// The whole text replaced in one edit, so that the box raises its text-changed signal once, for
// the whole new text (and keeps one undo step when the document keeps a history); the caret at
// the start.
void replaceWholeText(QPlainTextEdit* box, const QString& text)
{
    QTextCursor cursor(box->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    insertBoxText(cursor, text);
    cursor.endEditBlock();
    box->moveCursor(QTextCursor::Start);
}

// `text`, the document's raw characters from `offset` on, with its block ends as LF and each
// stand-in as what it holds.
QString mapRawText(const QTextDocument* document, QString text, int offset)
{
    bool standIns = false;
    for (QChar& c : text) {
        if (c.unicode() == ParagraphSeparator)
            c = u'\n';
        else if (isStandIn(c.unicode()))
            standIns = true;
    }
    if (!standIns)
        return text;
    // A character typed after a stand-in takes its format, so a character is a stand-in only
    // when it is the stand-in of what its format holds.
    const qsizetype end = offset + text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isStandIn(text[i].unicode()))
            continue;
        const QTextBlock block = document->findBlock(int(offset + i));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QVariant held = fragment.charFormat().property(HeldCharacter);
            if (!held.isValid())
                continue;
            const auto heldCharacter = char16_t(held.toInt());
            const qsizetype fragmentEnd = std::min<qsizetype>(fragment.position() + fragment.length(), end);
            for (qsizetype k = std::max<qsizetype>(fragment.position(), offset); k < fragmentEnd; ++k) {
                if (text[k - offset].unicode() == standInFor(heldCharacter))
                    text[k - offset] = QChar(heldCharacter);
            }
        }
        i = block.position() + block.length() - 1 - offset; // the block's end: on to the next block
    }
    return text;
}

// Asks for the whole 2 MiB pages inside `bytes` bytes at `at` to be backed by huge pages: one
// fault each instead of 512. Only advice; without it the pages come as usual.
void adviseHugePages([[maybe_unused]] const void* at, [[maybe_unused]] std::size_t bytes)
{
#ifdef Q_OS_LINUX
    constexpr std::uintptr_t Huge = std::uintptr_t(1) << 21;
    const auto begin = reinterpret_cast<std::uintptr_t>(at);
    const std::uintptr_t first = (begin + Huge - 1) & ~(Huge - 1);
    const std::uintptr_t last = (begin + bytes) & ~(Huge - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

} // namespace

// `text`, read from the document at `offset`, without the soft breaks among its characters.
QString withoutSoftBreaks(const QTextDocument* document, QString text, int offset)
{
    const SoftBreaks* soft = SoftBreaks::of(document);
    if (!soft || soft->breaks().empty())
        return text;
    const std::vector<int>& breaks = soft->breaks();
    const qsizetype end = offset + text.size();
    auto it = std::lower_bound(breaks.begin(), breaks.end(), offset);
    if (it == breaks.end() || *it >= end)
        return text;
    QChar* units = text.data();
    qsizetype kept = *it - offset;
    for (qsizetype i = kept; i < text.size(); ++i) {
        if (it != breaks.end() && *it == offset + i) {
            ++it;
            continue;
        }
        units[kept++] = units[i];
    }
    text.truncate(kept);
    return text;
}

QString readBoxText(const QTextDocument* document)
{
    return withoutSoftBreaks(document, mapRawText(document, document->toRawText(), 0), 0);
}

QString readBoxText(const QTextDocument* document, int from, int length)
{
    if (length <= 0)
        return {};
    // A cursor's selected text is the document's raw characters, with U+2029 at block ends.
    QTextCursor cursor(const_cast<QTextDocument*>(document));
    cursor.setPosition(from);
    cursor.setPosition(from + length, QTextCursor::KeepAnchor);
    return withoutSoftBreaks(document, mapRawText(document, cursor.selectedText(), from), from);
}

QString boxTextOf(const QString& text)
{
    if (!text.contains(u'\r'))
        return text;
    QString lf = text;
    lf.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lf.replace(u'\r', u'\n');
    return lf;
}

qsizetype longestLine(QStringView text)
{
    qsizetype longest = 0;
    qsizetype start = 0;
    const qsizetype n = text.size();
    const char16_t* units = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = units[i];
        if (c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029) {
            longest = std::max(longest, i - start);
            start = i + 1;
        }
    }
    return std::max(longest, n - start);
}

QTextOption::WrapMode wrapModeForText(QStringView text)
{
    return longestLine(text) > LongLineUnits ? QTextOption::WrapAnywhere
                                             : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

void fitWrapToText(QPlainTextEdit* box, QStringView text, int at)
{
    bool longLine = wrapModeForText(text) == QTextOption::WrapAnywhere;
    if (!longLine && at >= 0) {
        // The inserted text's first line joins the line it goes into (its last line too: the
        // longer of them is enough to know).
        const QTextBlock block = box->document()->findBlock(at);
        longLine = block.isValid() && block.length() + longestLine(text) > LongLineUnits;
    }
    const QTextOption::WrapMode wanted =
        longLine ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    // An insertion without a long line keeps whatever the box does now.
    if (box->wordWrapMode() == wanted || (!longLine && at >= 0))
        return;
    box->setWordWrapMode(wanted);
}

void setBoxText(QPlainTextEdit* box, const QString& text)
{
    fitWrapToText(box, text, -1);
    const SoftBreaks* soft = SoftBreaks::of(box->document());
    const bool cut = soft && soft->cuts() && longestLine(text) > SoftPieceUnits;
    if (!holdsHeld(text) && !cut) {
        box->setPlainText(text);
        return;
    }
    QTextDocument* document = box->document();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    replaceWholeText(box, text);
    document->setUndoRedoEnabled(undo);
}

void replaceBoxText(QPlainTextEdit* box, const QString& text)
{
    fitWrapToText(box, text, -1);
    QTextDocument* document = box->document();
    if (!document->isUndoRedoEnabled()) {
        setBoxText(box, text);
        return;
    }
    replaceWholeText(box, text);
}

namespace {

// Inserts `text` with `plain` for its characters; the characters a document cannot hold go in as
// their stand-ins.
void insertRuns(QTextCursor& cursor, QStringView text, const QTextCharFormat& plain)
{
    qsizetype start = 0;
    while (start < text.size()) {
        const char16_t first = text[start].unicode();
        qsizetype end = start + 1;
        if (isHeld(first)) {
            while (end < text.size() && text[end].unicode() == first)
                ++end;
            QTextCharFormat format = plain;
            format.setProperty(HeldCharacter, int(first));
            cursor.insertText(QString(end - start, QChar(standInFor(first))), format);
        } else {
            while (end < text.size() && !isHeld(text[end].unicode()))
                ++end;
            cursor.insertText(text.sliced(start, end - start).toString(), plain);
        }
        start = end;
    }
}

} // namespace

void insertBoxText(QTextCursor& cursor, const QString& text)
{
    // The format insertText() would use, without a stand-in's mark.
    QTextCharFormat plain = cursor.charFormat();
    plain.clearProperty(QTextFormat::ObjectType);
    plain.clearProperty(HeldCharacter);
    plain = SoftBreaks::hardened(plain);
    const SoftBreaks* soft = SoftBreaks::of(cursor.document());
    const bool cuts = soft && soft->cuts();
    if (!cuts && !holdsHeld(text)) {
        cursor.insertText(text, plain);
        return;
    }
    cursor.beginEditBlock();
    if (!cuts) {
        insertRuns(cursor, text, plain);
        cursor.endEditBlock();
        return;
    }
    cursor.removeSelectedText();
    SoftBreaks::insertCut(cursor, text, [&](QStringView run) { insertRuns(cursor, run, plain); });
    cursor.endEditBlock();
}

QString BoxTextSnapshot::whole() const
{
    QString text = base;
    for (const KeptTextEdit& edit : edits)
        editKeptText(text, edit.from, edit.removed, edit.added);
    return text;
}

void editKeptText(QString& text, qsizetype from, qsizetype removed, QStringView added)
{
    if (text.isDetached() || text.size() < HugeCopyFromUnits) {
        text.replace(from, removed, added.constData(), added.size());
        return;
    }
    QString edited;
    edited.reserve(text.size() - removed + added.size());
    adviseHugePages(edited.constData(), std::size_t(edited.capacity()) * sizeof(QChar));
    const QStringView kept(text);
    edited.append(kept.left(from));
    edited.append(added);
    edited.append(kept.mid(from + removed));
    text = std::move(edited);
}
