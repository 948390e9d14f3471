#pragma once

#include "ExpressionTokens.h"
#include "PatternAst.h"

#include <QString>

#include <vector>

namespace Explain {

// One line of the explanation tree: one construct of the expression with its source range.
struct ExplanationLine
{
    enum class Kind : std::uint8_t
    {
        Literal,     // a run of characters that stand for themselves, "abc"
        Escape,      // one escaped character
        ClassEscape, // \d and the like
        Class,       // [...]
        Dot,
        LineStart,       // ^
        LineEnd,         // $
        WordBoundary,    // \b
        NotWordBoundary, // \B
        BackReference,
        Group,    // any kind of group; its lines are its children
        Branch,   // one alternative of a group or of the whole expression
        Rejected, // the engine's fault and the rest of the expression
    };

    Kind kind = Kind::Literal;
    GroupKind group = GroupKind::None;
    int begin = 0; // source range, with the quantifier that applies to the construct
    int end = 0;
    int firstToken = -1; // the construct's tokens (for a group: its "(")
    int lastToken = -1;  // without the quantifier (for a group: its ")", or its last token when unclosed)

    char16_t unit = 0; // Escape: the character it stands for
    bool negated = false;
    int number = 0; // Group: capture number (0 for other groups); BackReference: the group referred to
    // BackReference: the group has not closed before the reference, so it always matches
    // the empty string.
    bool referenceEmpty = false;
    int firstItem = 0; // Class: its members in ExpressionAnalysis::classItems()
    int itemCount = 0;

    bool quantified = false;
    int min = 1;
    int max = 1; // Pattern::Infinity for no upper bound
    bool greedy = true;
    int quantifierToken = -1;

    bool unclosed = false; // Group: the expression ended or was rejected before its ")"

    int parent = -1; // -1 for a top-level line
    int row = 0;     // index among its parent's children (or among the top-level lines)
    std::vector<int> children;
};

// What the user's switches change in the meaning of an expression.
struct ExplainOptions
{
    bool ignoreCase = false;
    bool multiline = false;
};

// An expression read by the engine's own parser: its tokens, which tile the whole text in
// source order, and its explanation tree. A rejected expression keeps everything read before
// the fault; the fault and the rest form the rejected part.
class ExpressionAnalysis
{
public:
    static ExpressionAnalysis of(const QString& pattern, ExplainOptions options = {});

    // The engine may reject an expression that its parser accepts (a count beyond its limits,
    // an expression too large to compile): marks the rejected part from `position` (-1: no
    // particular place) with the engine's message.
    void rejectFrom(int position, const QString& message);

    const QString& pattern() const { return m_pattern; }
    const ExplainOptions& options() const { return m_options; }
    const std::vector<Token>& tokens() const { return m_tokens; }
    const std::vector<ExplanationLine>& lines() const { return m_lines; }
    const std::vector<int>& topLines() const { return m_topLines; }
    const std::vector<Pattern::ClassItem>& classItems() const { return m_classItems; }

    bool rejected() const { return m_rejected; }
    int rejectionPosition() const { return m_rejectionPosition; } // -1 when none or unknown
    const QString& rejectionMessage() const { return m_rejectionMessage; }

    int captureCount() const { return static_cast<int>(m_captureLines.size()); }
    // The line of capturing group n (from 1); -1 when there is none.
    int captureLine(int n) const;

    // The token that holds the character at `offset`; -1 when none.
    int tokenAt(int offset) const;

private:
    friend class AnalysisBuilder;

    QString m_pattern;
    ExplainOptions m_options;
    std::vector<Token> m_tokens;
    std::vector<ExplanationLine> m_lines;
    std::vector<int> m_topLines;
    std::vector<Pattern::ClassItem> m_classItems;
    std::vector<int> m_captureLines; // [n - 1]: the line of group n
    bool m_rejected = false;
    int m_rejectionPosition = -1;
    QString m_rejectionMessage;
};

} // namespace Explain
