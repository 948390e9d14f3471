#pragma once

#include <QFont>
#include <QString>
#include <QTextOption>

#include <atomic>
#include <functional>
#include <memory>

class QTextDocument;

// A box's document built away from the interface thread. QPlainTextEdit::setPlainText makes one
// text block per line, and the box makes a QTextLayout for every block the first time it lays the
// document out: for a text of 100 MB in 1.3 million lines that is seconds on the thread that
// does it. A document built on a worker, its blocks' layouts made there too, is taken by the box
// (EditBox::adoptDocument) in a fraction of that time.

// A text of this many UTF-16 units or more goes into a box through a document built on a worker.
inline constexpr qsizetype BuildAwayFromUnits = qsizetype(1) << 20;

// What a box's new document takes over from its present one besides the text.
struct BoxDocumentSetup
{
    QFont font;
    QTextOption option;
    qreal margin = 4;
    bool undoRedo = true;
    bool cutsLongLines = false; // SoftBreaks

    static BoxDocumentSetup of(const QTextDocument* document);
};

struct BuiltBoxDocument
{
    std::unique_ptr<QTextDocument> document;
    QString text; // the document's text as readBoxText gives it (boxTextOf the text put in)
};

// Builds, on the calling thread, a plain-text document that holds `text` as setBoxText puts it in
// a box: the wrap mode fitWrapToText chooses, an empty undo history, not modified. The text goes
// in by pieces of about PieceUnits units, never splitting a CR LF or a surrogate pair;
// `cancelled` is read between pieces and an empty result comes back once it is raised.
// `progress(done, total)` is told after each piece, in units of the text. The document comes
// back without a thread: the box's thread takes it (adoptDocument), and whichever thread drops
// it unused may delete it.
inline constexpr qsizetype PieceUnits = qsizetype(1) << 20;
BuiltBoxDocument buildBoxDocument(const QString& text, const BoxDocumentSetup& setup,
                                  const std::atomic<bool>& cancelled,
                                  const std::function<void(qint64 done, qint64 total)>& progress = {});

// Frees a document nothing uses any more (one a box gave back) on a worker of the global pool,
// which the application waits for before it ends: freeing 100 MB of blocks takes a while.
void disposeOfDocument(std::unique_ptr<QTextDocument> document);
