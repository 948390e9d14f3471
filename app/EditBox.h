#pragma once

#include "BoxText.h"
#include "LongLineLayouts.h"
#include "WheelNotches.h"

#include <QPlainTextEdit>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class LineSearch;
class MatchCollection;
class SoftBreaks;
struct BuiltBoxDocument;

// The multi-line text boxes of the form: text wraps at the box's width, a vertical scroll bar
// and no horizontal one, dark red (#800000) on white, a one-pixel border, no length limit, and
// the selection stays visible while another component has the focus. Enter inserts a line
// break; Tab moves the focus and Esc goes on to the window, so an editable box claims only
// Enter. gotFocus() is raised when the box receives the keyboard focus.
//
// A box can show the matches of a run over its text and the place where an expression was
// rejected. Both are painted over the viewport and never touch the document: no format, no
// text-changed event, no undo step, no modified flag.
class EditBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    // The backgrounds of the matches, alternating so that adjacent matches stay apart, and the
    // bar that marks a match of zero length.
    static constexpr QRgb MatchColour = 0xFFF1B0;
    static constexpr QRgb OtherMatchColour = 0xC6E4FF;
    static constexpr QRgb EmptyMatchColour = 0xE06C00;
    static constexpr QRgb ErrorColour = 0xFF0000;

    explicit EditBox(QWidget* parent = nullptr);
    ~EditBox() override;

    // The box's whole text exactly as the user typed, pasted or loaded it (readBoxText), kept
    // between reads until the box's content changes: a run that reads a large box it did not
    // change costs nothing for it. The text of the selection, from the same.
    QString text() const;
    QString selectedText() const;
    // How often text() read the whole document; an edit is followed by reading what it touched.
    int wholeReads() const { return m_wholeReads; }
    // The text as a run takes it, to make whole on its worker: while the kept text is large and
    // shared with a run or a shown result, edits are kept beside it rather than copying it here
    // (BoxTextSnapshot). A run that made it whole offers the result back (offerText, from any
    // thread through the box's queue), and the box takes it as its kept text, with the edits made
    // since still waiting beside it; an offer older than the kept text is dropped.
    BoxTextSnapshot textSnapshot() const;
    void offerText(quint64 version, const QString& whole);
    // How many edits wait beside the kept text; for inspection.
    int pendingEdits() const { return int(m_edits.size()); }

    // Shows `built`, a document made on a worker (buildBoxDocument), in place of the box's
    // document, as setBoxText() would show its text: the caret at the start, no undo history,
    // text-changed raised once with text() already the new text. Returns the former document,
    // which the box no longer uses, for the caller to dispose of (away from the interface
    // thread when it is large). Those who watch the document hear documentReplaced().
    std::unique_ptr<QTextDocument> adoptDocument(BuiltBoxDocument built);

    // The positions of the first and the last character on screen; the blocks on screen are
    // laid out for it first (as the next paint would).
    QPair<int, int> shownRange() const;

    // A box that cuts long lines holds each line longer than SoftPieceUnits as several blocks of
    // its document (SoftBreaks); its text is unchanged, and so is every position in it. Every
    // position a box's document or cursor gives is a document position: textPosition() gives the
    // text's, documentPosition() the other way. The same in a box that does not cut.
    void setCutsLongLines(bool cuts);
    int textPosition(int documentPosition) const;
    int documentPosition(int textPosition) const;
    // The length of text(), without reading it.
    int textLength() const;

    // Read-only boxes take no typing but still select and copy with mouse and keyboard.
    void setReadOnlyBox(bool readOnly);

    // Shows every match of `matches`, whose offsets are positions in this box's text as the
    // run read it. Only the matches on the visible lines are ever looked at, so the cost of a
    // paint does not grow with the number of matches. Later edits do not move the marks; marks
    // past the end of the text are never painted.
    void setMatchHighlights(std::shared_ptr<const MatchCollection> matches);
    void clearMatchHighlights() { setMatchHighlights(nullptr); }
    std::shared_ptr<const MatchCollection> matchHighlights() const { return m_matches; }
    // Whether highlights are shown and the text has not been edited since they were set.
    bool highlightsFitText() const { return m_matches && m_matchesEdits == m_edited; }
    // Every highlighted match as (start, end), in order; for inspection.
    QList<QPair<int, int>> highlightedRanges() const;
    // How many long lines keep their layouts between paints (only those on screen); for inspection.
    int keptLongLineLayouts() const { return m_longLines.keptCount(); }

    // What a paint of the viewport area `area` draws for the matches: one rectangle per match
    // and visual line, in viewport coordinates, with the match's index. A match of zero length
    // gives a thin bar.
    struct MatchMark
    {
        QRectF rect;
        int match = 0;
        bool empty = false;
    };
    QList<MatchMark> matchMarks(const QRect& area) const;

    // The per-line mode's verdicts: a bar at the left edge of every line of the text, green for a
    // line that matched and red for one that did not, from a run over the text as it was then
    // (edits do not move the bars; the next run replaces them). Only the lines on screen are
    // ever looked at. nullptr clears them.
    static constexpr QRgb MatchedLineColour = 0x2E9E44;
    static constexpr QRgb UnmatchedLineColour = 0xD9534F;
    void setLineMarks(std::shared_ptr<const LineSearch> lines);
    std::shared_ptr<const LineSearch> lineMarks() const { return m_lines; }
    // What a paint of the viewport area `area` draws for the line verdicts: one bar per visual
    // line, in viewport coordinates, with the line of the text it belongs to.
    struct LineMark
    {
        QRectF rect;
        int line = 0;
        bool matched = false;
    };
    QList<LineMark> lineMarkRects(const QRect& area) const;

    // Underlines the character at `position` of the text (the place after the last character
    // when it is the text's length) with a red wavy line and puts `message` in the tooltip.
    // The mark goes with clearErrorMark() and with any edit of the text, which moves the place
    // it pointed at.
    void setErrorMark(int position, const QString& message);
    void clearErrorMark();
    int errorPosition() const { return m_errorPosition; }
    const QString& errorMessage() const { return m_errorMessage; }
    // The viewport rectangle the wavy line is drawn in; empty without a mark.
    QRectF errorMarkRect() const;

    // A box that takes files: a local file dropped on it is not inserted as its name but raises
    // fileDropped(), for the page to open. Off by default: the file's name goes in as text.
    void setAcceptsFiles(bool accepts) { m_acceptsFiles = accepts; }
    // Spaces, tabs and line ends drawn as marks; the text itself does not change.
    void setShowInvisibleCharacters(bool show);
    bool showsInvisibleCharacters() const;
    // Entries of the window added below the box's standard context menu.
    void setContextActions(const QList<QAction*>& actions) { m_contextActions = actions; }
    QList<QAction*> contextActions() const { return m_contextActions; }

signals:
    void gotFocus();
    // adoptDocument() put another document in the box: whoever watches document() watches the
    // new one from now on.
    void documentReplaced();
    // A local file was dropped on a box that takes files.
    void fileDropped(const QString& path);
    // Ctrl and the wheel: `steps` notches up (positive, larger) or down (negative, smaller).
    void zoomRequested(int steps);
    // The error mark was set, moved or cleared.
    void errorMarkChanged();
    // The box is about to go, while it is still whole: its viewport and document are destroyed
    // after this, and what watches them must let go first.
    void aboutToBeDestroyed();

protected:
    // Text comes in and goes out exactly as it is (BoxText): a paste or a drop inserts every
    // character of it, a copy or a drag gives every character of the selection.
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Keeps the error mark and the kept text in step with the document's edits.
    void watchDocument();
    void followEdit(int from, int removed, int added);
    void forgetText();
    // Makes the edits waiting beside the kept text (a copy of it when it is shared).
    void makeTextWhole() const;
    // More edits than this waiting are made whole on a worker, which offers the text back: each
    // run would make them all again. Making them here would copy the whole text on a key.
    static constexpr std::size_t MostPendingEdits = 64;
    void makeTextWholeApart();
    void paintMatches(const QRect& area);
    void paintLineMarks(const QRect& area);
    // Calls `visit(lineStart, rect)` for every visual line on screen that meets `area`: the
    // position of its first character and its rectangle in viewport coordinates.
    void forEachShownLine(const QRect& area, const std::function<void(int, const QRectF&)>& visit) const;
    void paintErrorMark(const QRect& area);
    // Before a paint: the long lines on screen keep what Qt computed to draw them (LongLineLayouts).
    void keepLongLineLayouts();
    const SoftBreaks& softBreaks() const;
    void keyPressAtSoftBreaks(QKeyEvent* event);
    // With invisible characters shown, Qt ends every block with a paragraph mark: the ones at
    // soft breaks are painted over.
    void hideSoftBreakMarks(const QRect& area);

    std::shared_ptr<const MatchCollection> m_matches;
    quint64 m_edited = 0;       // edits of the text so far
    quint64 m_matchesEdits = 0; // m_edited when the highlights were set
    std::shared_ptr<const LineSearch> m_lines;
    int m_errorPosition = -1;
    QString m_errorMessage;
    QString m_toolTipWithoutMark;
    mutable std::optional<QString> m_text;
    mutable std::vector<KeptTextEdit> m_edits; // made after m_text, in order
    mutable qsizetype m_textSize = 0;          // the size of m_text with m_edits made
    quint64 m_textVersion = 0;                 // changes with every change of the text kept
    mutable quint64 m_keptVersion = 0;         // the version m_text itself is
    quint64 m_versionMadeApart = 0;            // the version a worker makes whole; 0: none
    mutable int m_wholeReads = 0;
    bool m_acceptsFiles = false;
    WheelNotches m_wheelNotches; // Ctrl+wheel turns, gathered into zoom steps
    QList<QAction*> m_contextActions;
    LongLineLayouts m_longLines;
    SoftBreaks* m_softBreaks = nullptr; // the index of the box's document, its child
};

// On a run's worker: the text of `snapshot` made whole. When edits were waiting beside the box's
// kept text, the whole text is offered back to `box` (EditBox::offerText) through its queue.
QString wholeText(const BoxTextSnapshot& snapshot, const QPointer<EditBox>& box);
