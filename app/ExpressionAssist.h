#pragma once

#include "ExpressionAnalysis.h"

#include <QObject>
#include <QTextEdit>

#include <memory>

class EditBox;

// What an expression box shows of its expression as the engine's parser reads it: the colours
// of its tokens, the partner of a bracket beside the caret (or the mark of one without a
// partner), and on hover a one-line explanation of the token under the mouse, with the group
// a back-reference refers to marked.
//
// The colours live in the text layouts of the box's document, not in the document: they raise
// no text-changed event, take no undo step and leave the modified flag alone, so that
// colouring never starts a preview. The marks are the box's extra selections.
class ExpressionAssist : public QObject
{
    Q_OBJECT

public:
    // `title` names the box for the explanation window: "正则搜索 · 正则表达式".
    ExpressionAssist(EditBox* box, const QString& title);

    EditBox* box() const { return m_box; }
    const QString& title() const { return m_title; }

    // The expression as last read: after every edit of the box, every change of the options and
    // every rejection the engine reported in the box's error mark. analysisChanged() tells of
    // it from the event loop, once the edit is over.
    const std::shared_ptr<const Explain::ExpressionAnalysis>& analysis() const { return m_analysis; }

    // The switches that change what an expression means (the explanation's texts; the colours
    // do not depend on them).
    void setOptions(Explain::ExplainOptions options);

    // The text the box shows as the tooltip of the character at `offset`: the explanation of
    // its token, or nothing when no token holds it.
    QString tipAt(int offset) const;
    // The character of the box's text under viewport point `point`; -1 when none is.
    int characterAt(const QPoint& point) const;

    // The marks shown now: the bracket pair or lone bracket beside the caret, and the group a
    // hovered back-reference refers to. They follow an edit or a move of the caret from the
    // event loop.
    QList<QTextEdit::ExtraSelection> marks() const { return m_bracketMarks + m_referenceMarks; }

signals:
    // analysis() changed.
    void analysisChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads the expression again and colours it; the marks and analysisChanged() follow from
    // the event loop (scheduleMarks), once the edit that set this off is over.
    void recolour();
    void scheduleMarks();
    void refreshMarks();
    // Colours the characters in [span.first, span.second) and takes the colours off the rest.
    void applyColours(QPair<int, int> span);
    QPair<int, int> colouredRange() const;
    void updateShownRange();
    void updateBracketMarks();
    void markReferencedGroup(int token);
    void showMarks();
    QTextEdit::ExtraSelection markOf(int begin, int end, const QTextCharFormat& format) const;

    EditBox* m_box;
    QString m_title;
    Explain::ExplainOptions m_options;
    std::shared_ptr<const Explain::ExpressionAnalysis> m_analysis;
    bool m_engineRejected = false; // the parser took it, the engine's run did not
    // An expression up to this many characters is coloured whole; a longer one only within
    // ColourMargin characters of what is on screen.
    static constexpr int WholeUpTo = 4096;
    static constexpr int ColourMargin = 1024;
    int m_shownFrom = 0; // the characters on screen, as far as known
    int m_shownTo = 0;
    QPair<int, int> m_coloured{0, 0};
    bool m_marksScheduled = false;
    bool m_analysisNews = false; // analysisChanged() is still to be told
    QList<QTextEdit::ExtraSelection> m_bracketMarks;
    QList<QTextEdit::ExtraSelection> m_referenceMarks;
};
