#include "BoxDocument.h"

#include "BoxText.h"
#include "SoftBreaks.h"
#include "ThreadHandOver.h"

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QThreadPool>

BoxDocumentSetup BoxDocumentSetup::of(const QTextDocument* document)
{
    const SoftBreaks* soft = SoftBreaks::of(document);
    return {document->defaultFont(), document->defaultTextOption(), document->documentMargin(),
            document->isUndoRedoEnabled(), soft && soft->cuts()};
}

namespace {

// Where the piece that starts at `start` ends: after the last LF within PieceUnits when there is
// one, otherwise at PieceUnits moved back off a CR LF or a surrogate pair it would split.
qsizetype pieceEnd(QStringView text, qsizetype start)
{
    const qsizetype limit = std::min(text.size(), start + PieceUnits);
    if (limit == text.size())
        return limit;
    const qsizetype lastLf = text.sliced(start, limit - start).lastIndexOf(u'\n');
    if (lastLf >= 0)
        return start + lastLf + 1;
    qsizetype end = limit;
    while (end > start + 1 && ((text[end - 1] == u'\r' && text[end] == u'\n') ||
                               (text[end - 1].isHighSurrogate() && text[end].isLowSurrogate())))
        --end;
    return end;
}

} // namespace

BuiltBoxDocument buildBoxDocument(const QString& text, const BoxDocumentSetup& setup,
                                  const std::atomic<bool>& cancelled,
                                  const std::function<void(qint64, qint64)>& progress)
{
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    document->setDocumentLayout(new QPlainTextDocumentLayout(document.get()));
    document->setDefaultFont(setup.font);
    QTextOption option = setup.option;
    option.setWrapMode(wrapModeForText(text));
    document->setDefaultTextOption(option);
    document->setDocumentMargin(setup.margin);
    SoftBreaks::attach(document.get(), setup.cutsLongLines);

    QTextCursor cursor(document.get());
    for (qsizetype start = 0; start < text.size();) {
        if (cancelled.load(std::memory_order_relaxed))
            return {};
        const qsizetype end = pieceEnd(text, start);
        cursor.movePosition(QTextCursor::End);
        insertBoxText(cursor, text.sliced(start, end - start));
        start = end;
        if (progress)
            progress(start, text.size());
    }
    // The box makes a layout for every block when it first lays the document out; made here,
    // the box only clears them.
    int made = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        block.layout();
        if (++made % 65536 == 0 && cancelled.load(std::memory_order_relaxed))
            return {};
    }
    document->setUndoRedoEnabled(setup.undoRedo);
    document->setModified(false);
    document->moveToThread(nullptr);
    return {std::move(document), boxTextOf(text)};
}

void disposeOfDocument(std::unique_ptr<QTextDocument> document)
{
    if (!document)
        return;
    // Out of every thread's event handling, so that another thread may delete it.
    QTextDocument* gone = document.release();
    gone->moveToThread(nullptr);
    startOnPool(*QThreadPool::globalInstance(), [gone] { delete gone; });
}
