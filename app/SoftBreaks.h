#pragma once

#include <QObject>
#include <QTextFormat>

#include <functional>
#include <vector>

class QTextBlock;
class QTextCursor;
class QTextDocument;

// Long lines held in a box's document as several blocks. Qt lays a block out whole, and again
// after every edit in it: for a line of a million characters that is over a hundred milliseconds
// a key, and seconds for a saved text of tens of megabytes on one line. A document that cuts its
// lines holds every line it takes that is longer than SoftPieceUnits as blocks of SoftPieceUnits
// (the last one shorter). The block ends between them, the soft breaks, are not part of the
// box's text: readBoxText leaves them out, and positions are mapped between the text and the
// document (textPosition, documentPosition). A soft break carries a mark in its character format,
// so that undo and redo bring it back as what it was.
//
// SoftBreaks is the document's index of its soft breaks, a child of the document that follows
// every edit of it. Every box document has one; one that does not cut never has a soft break,
// and its positions are the text's.
inline constexpr int SoftPieceUnits = 16384;

class SoftBreaks : public QObject
{
    Q_OBJECT

public:
    // The index of `document`, made when it has none; `cuts` says whether text put in from now on
    // has its long lines cut. The index reads the soft breaks already in the document.
    static SoftBreaks* attach(QTextDocument* document, bool cuts);
    // The document's index; nullptr when it has none.
    static SoftBreaks* of(const QTextDocument* document);

    bool cuts() const { return m_cuts; }
    // The document positions of the soft breaks (each the position of a block's end), in order.
    const std::vector<int>& breaks() const { return m_breaks; }

    // The text position of a document position: the two sides of a soft break are one place.
    int textPosition(int documentPosition) const;
    // The document position of a text position; at a soft break, the end of the block before it.
    int documentPosition(int textPosition) const;

    // Whether `block` begins after a soft break.
    static bool isSoft(const QTextBlock& block);
    // Inserts `text` at `cursor` (without a selection) in a document that cuts: the lines it
    // makes longer than SoftPieceUnits go in by pieces, with soft breaks between them, never
    // parting a surrogate pair or a character from a combining mark or joiner after it.
    // `insertRun(run)` inserts a stretch of the text as QTextCursor::insertText() would, line
    // breaks and all, with a format without the mark of a soft break; the soft breaks are the only block ends
    // put in here.
    static void insertCut(QTextCursor& cursor, QStringView text,
                          const std::function<void(QStringView)>& insertRun);
    // `format` without the mark of a soft break. Characters typed at a piece's start take the
    // format of the break before them, and a line break put in with that format would be another
    // soft break: what goes in goes in with this.
    static QTextCharFormat hardened(QTextCharFormat format);

signals:
    // Every edit of the document, as an edit of the text: `removed` units at `from` replaced by
    // `added` (what the document's contentsChange says, less the soft breaks).
    void textEdited(int from, int removed, int added);

private:
    SoftBreaks(QTextDocument* document, bool cuts);
    void follow(int from, int removed, int added);
    void readAll();
    int documentSize() const;

    QTextDocument* m_document;
    bool m_cuts;
    std::vector<int> m_breaks;
    int m_size = 0; // the document's size in units (without the end of its last block)
};
