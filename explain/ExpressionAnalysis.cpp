/*
 * Turns the callbacks of one parse into a flat token list in source order and a tree of
 * explanation lines, which refer to each other by index. The builder keeps a stack of frames:
 * opening a group pushes one, atoms and quantifiers work on the top one, and closing pops it and
 * hangs its lines under the group. When the parse is over, finish folds up whatever a fault left
 * open, hands over the top-level lines and then marks the rejected part. rejectFrom can also be
 * called on a finished analysis; the first rejection stands.
 */
#include "ExpressionAnalysis.h"

#include <algorithm>

namespace Explain {

namespace {

// Characters that stand for themselves and read well together as one run of text. A "{", "}"
// or "]" outside its construct is a literal only by the dialect's leniency: it keeps a line
// of its own that says so.
bool joinsRun(char16_t c)
{
    return c != u'{' && c != u'}' && c != u']' && c != u'\\';
}

GroupKind groupKindOf(const Pattern::Node& group)
{
    switch (group.kind) {
    case Pattern::Node::Kind::Capture:
        return GroupKind::Capture;
    case Pattern::Node::Kind::Lookahead:
        return group.negated ? GroupKind::NegativeLookahead : GroupKind::Lookahead;
    default:
        return GroupKind::NonCapture;
    }
}

} // namespace

// Builds the tokens and the explanation lines from the parser's reports. Each open group (and
// the whole expression) is a frame collecting the lines of its current alternative; a "|"
// closes that alternative into a branch line.
class AnalysisBuilder final : public Pattern::ParseListener
{
public:
    // m_p refers to the analysis's own pattern and m_n is its length at this moment, so the
    // pattern must be stored before the builder is made, and the analysis must outlive the
    // builder. The bottom frame has line -1, the same value that a top-level line has as its
    // parent.
    explicit AnalysisBuilder(ExpressionAnalysis& a) : m_a(a), m_p(a.m_pattern), m_n(int(a.m_pattern.size()))
    {
        m_frames.push_back(Frame{-1, 0, {}, {}});
    }

    void atom(const Pattern::Node& node, int end) override
    {
        using K = Pattern::Node::Kind;
        using L = ExplanationLine::Kind;
        const int start = node.position;
        // Both "[...]" and "\d" arrive as Class nodes; the source character tells them apart. A
        // bracketed class already got its token in classOpened, so pushing one here would list it
        // twice.
        if (node.kind == K::Class && m_p.at(start) == u'[') {
            closeClass(node, end);
            return;
        }
        Token t;
        t.begin = start;
        t.end = end;
        ExplanationLine line;
        switch (node.kind) {
        case K::Char:
            if (m_p.at(start) != u'\\') {
                t.kind = TokenKind::Literal;
                // When extendRun returns true it has already stored the token, so "abc" ends as
                // three tokens that share one line.
                if (extendRun(t))
                    return;
                line.kind = L::Literal;
            } else {
                t.kind = TokenKind::Escape;
                line.kind = L::Escape;
            }
            line.unit = node.ch;
            break;
        case K::Class:
            t.kind = TokenKind::ClassEscape;
            line.kind = L::ClassEscape;
            line.unit = node.items.front().escape;
            break;
        case K::Dot:
            t.kind = TokenKind::Dot;
            line.kind = L::Dot;
            break;
        case K::LineStart:
        case K::LineEnd:
            t.kind = TokenKind::Anchor;
            line.kind = node.kind == K::LineStart ? L::LineStart : L::LineEnd;
            break;
        case K::WordBoundary:
        case K::NotWordBoundary:
            t.kind = TokenKind::Boundary;
            line.kind = node.kind == K::WordBoundary ? L::WordBoundary : L::NotWordBoundary;
            break;
        case K::Backref:
            t.kind = TokenKind::BackReference;
            t.number = node.index;
            line.kind = L::BackReference;
            line.number = node.index;
            // m_closed is indexed by group number and grows when a capture closes, so a number
            // beyond its size has not closed either. In "(a\1)" it is still empty at the
            // reference, which gives true; in "(a)\1" it has size 2 with entry 1 set, which gives
            // false.
            line.referenceEmpty =
                std::size_t(node.index) >= m_closed.size() || !m_closed[std::size_t(node.index)];
            break;
        default:
            return; // the parser reports no other node as an atom
        }
        addLeaf(t, line);
    }

    void classOpened(int position) override
    {
        Token t;
        t.begin = position;
        t.end = m_n; // until the class closes
        t.kind = TokenKind::Class;
        // The token is stored at the "[" so that a class cut off by a fault still has one. Its
        // line waits for closeClass, or for stopAtFault when the parse ends inside the class.
        m_openClass = static_cast<int>(m_a.m_tokens.size());
        m_a.m_tokens.push_back(t);
    }

    void groupOpened(const Pattern::Node& group, int end) override
    {
        Token t;
        t.begin = group.position;
        t.end = end;
        t.kind = TokenKind::GroupOpen;
        t.group = groupKindOf(group);
        // Taken before this group's own frame is pushed, with the root frame counted: in "((a))"
        // the outer parentheses get 1 and the inner ones 2.
        t.depth = static_cast<int>(m_frames.size());
        t.number = group.kind == Pattern::Node::Kind::Capture ? group.index : 0;

        ExplanationLine line;
        line.kind = ExplanationLine::Kind::Group;
        line.group = t.group;
        line.number = t.number;
        line.begin = group.position;
        line.end = end;
        // The parent's items do not list this line yet; groupClosed or stopAtFault adds it when
        // the group's frame is popped.
        const int index = addLine(line, t);
        if (t.number > 0) {
            // Numbers skipped by the resize hold -1, which captureLine returns as "none".
            if (m_a.m_captureLines.size() < std::size_t(t.number))
                m_a.m_captureLines.resize(std::size_t(t.number), -1);
            m_a.m_captureLines[std::size_t(t.number) - 1] = index;
        }
        m_frames.push_back(Frame{index, end, {}, {}});
    }

    void groupClosed(const Pattern::Node& group, int position) override
    {
        Frame frame = std::move(m_frames.back());
        m_frames.pop_back();
        ExplanationLine& line = m_a.m_lines[std::size_t(frame.line)];
        const int open = line.firstToken;

        Token t;
        t.begin = position;
        t.end = position + 1;
        t.kind = TokenKind::GroupClose;
        t.group = line.group;
        t.depth = m_a.m_tokens[std::size_t(open)].depth;
        t.number = line.number;
        t.partner = open;
        t.line = frame.line;
        const int close = static_cast<int>(m_a.m_tokens.size());
        m_a.m_tokens.push_back(t);
        m_a.m_tokens[std::size_t(open)].partner = close;

        // The line is completed before closeFrame runs, because closeFrame may append a branch to
        // m_lines and so invalidate the `line` reference.
        line.end = position + 1;
        line.lastToken = close;
        closeFrame(frame, position);
        // The group is now the last item of its parent's current alternative, which is where
        // quantifier() looks for the operand in "(a)+".
        m_frames.back().items.push_back(frame.line);
        if (group.kind == Pattern::Node::Kind::Capture) {
            if (m_closed.size() <= std::size_t(group.index))
                m_closed.resize(std::size_t(group.index) + 1, false);
            m_closed[std::size_t(group.index)] = true;
        }
    }

    void alternative(int position) override
    {
        Token t;
        t.begin = position;
        t.end = position + 1;
        t.kind = TokenKind::Alternation;
        // The surrounding group's frame is already on the stack, hence the -1: a "|" gets the same
        // depth as the parentheses around it, and 0 at the top level.
        t.depth = static_cast<int>(m_frames.size()) - 1;
        m_a.m_tokens.push_back(t);
        Frame& frame = m_frames.back();
        // For "a|b" this makes a branch from 0 to 1, and the next alternative begins at 2. The
        // last alternative has no "|" behind it and is left to closeFrame. An empty alternative
        // still becomes a branch, without children.
        makeBranch(frame, position);
        frame.branchBegin = position + 1;
    }

    void quantifier(const Pattern::Node& repeat, int end) override
    {
        Token t;
        t.begin = repeat.position;
        t.end = end;
        t.kind = repeat.greedy ? TokenKind::Quantifier : TokenKind::LazyQuantifier;
        Frame& frame = m_frames.back();
        // Relies on the parser reporting the operand before its quantifier; calling back() on an
        // empty list is undefined.
        int operand = frame.items.back();
        // A one-character run has equal first and last tokens and takes the quantifier itself. For
        // "abc+" the run is cut to "ab" and the operand becomes the new line for "c".
        if (m_a.m_lines[std::size_t(operand)].kind == ExplanationLine::Kind::Literal &&
            m_a.m_lines[std::size_t(operand)].firstToken != m_a.m_lines[std::size_t(operand)].lastToken)
            operand = splitLastCharacter(operand);
        t.line = operand;
        const int index = static_cast<int>(m_a.m_tokens.size());
        m_a.m_tokens.push_back(t);

        // Looked up after the split, since splitLastCharacter appends to m_lines and could
        // invalidate a reference taken earlier.
        ExplanationLine& line = m_a.m_lines[std::size_t(operand)];
        line.quantified = true;
        line.min = repeat.min;
        line.max = repeat.max;
        line.greedy = repeat.greedy;
        line.quantifierToken = index;
        // The source range grows over the quantifier while lastToken stays on the construct: for
        // "a+" the end becomes 2, but lastToken is still the "a".
        line.end = end;
    }

    void finish(const std::optional<Pattern::SyntaxError>& error)
    {
        // Groups left open must be folded into their parents first, so that the root frame is the
        // only one left to close.
        if (error)
            stopAtFault(error->position);
        closeFrame(m_frames.front(), m_n);
        m_a.m_topLines = std::move(m_frames.front().children);
        m_frames.clear();
        // Must follow the handover of the top lines: rejectFrom takes its row from their count and
        // appends its own line after them.
        if (error)
            m_a.rejectFrom(error->position, error->message);
    }

private:
    struct Frame
    {
        int line;                  // the group's line; -1 for the whole expression
        int branchBegin;           // where the current alternative starts
        std::vector<int> items;    // lines of the current alternative
        std::vector<int> branches; // branch lines closed so far
        // Filled by closeFrame for the root frame alone; a group's children go straight into its
        // line.
        std::vector<int> children = {};
    };

    int addLine(ExplanationLine line, Token& t)
    {
        // Both indices are taken before either push, so that the token and the line can name each
        // other.
        const int index = static_cast<int>(m_a.m_lines.size());
        const int token = static_cast<int>(m_a.m_tokens.size());
        line.firstToken = line.lastToken = token;
        t.line = index;
        m_a.m_tokens.push_back(t);
        m_a.m_lines.push_back(std::move(line));
        return index;
    }

    void addLeaf(Token& t, ExplanationLine line)
    {
        line.begin = t.begin;
        line.end = t.end;
        m_frames.back().items.push_back(addLine(std::move(line), t));
    }

    // Appends a literal to the run of literals just before it, when there is one.
    bool extendRun(Token& t)
    {
        const std::vector<int>& items = m_frames.back().items;
        // A frame's items are empty right after "(" or "|", so a run cannot reach back across
        // either.
        if (!joinsRun(m_p.at(t.begin).unicode()) || items.empty())
            return false;
        ExplanationLine& run = m_a.m_lines[std::size_t(items.back())];
        // A quantified line takes no more characters, so "a+b" starts a new line at "b". Testing
        // the run's last character as well means that when "{" is read as a literal, "a{b" gives
        // three lines: the "b" may not join the "{".
        if (run.kind != ExplanationLine::Kind::Literal || run.quantified || run.end != t.begin ||
            !joinsRun(m_p.at(run.end - 1).unicode()))
            return false;
        t.line = items.back();
        run.end = t.end;
        run.lastToken = static_cast<int>(m_a.m_tokens.size());
        m_a.m_tokens.push_back(t);
        return true;
    }

    // A quantifier applies to the last character of a run only: that character becomes a line
    // of its own.
    int splitLastCharacter(int runIndex)
    {
        // Needs a run of at least two tokens, which are consecutive in the list. With "abc" in
        // tokens 0 to 2, the run keeps tokens 0 and 1 and ends at 2, and the new line takes token
        // 2 with the range 2 to 3.
        ExplanationLine& run = m_a.m_lines[std::size_t(runIndex)];
        const int last = run.lastToken;
        run.lastToken = last - 1;
        run.end = m_a.m_tokens[std::size_t(last - 1)].end;

        ExplanationLine single;
        single.kind = ExplanationLine::Kind::Literal;
        single.unit = m_p.at(m_a.m_tokens[std::size_t(last)].begin).unicode();
        single.begin = m_a.m_tokens[std::size_t(last)].begin;
        single.end = m_a.m_tokens[std::size_t(last)].end;
        single.firstToken = single.lastToken = last;
        // The new line is appended, not inserted, so indices held elsewhere stay valid. Source
        // order is therefore found in the children lists, not in m_lines.
        const int index = static_cast<int>(m_a.m_lines.size());
        m_a.m_lines.push_back(single);
        m_a.m_tokens[std::size_t(last)].line = index;
        m_frames.back().items.push_back(index);
        return index;
    }

    void closeClass(const Pattern::Node& node, int end)
    {
        Token& t = m_a.m_tokens[std::size_t(m_openClass)];
        t.end = end;
        ExplanationLine line;
        line.kind = ExplanationLine::Kind::Class;
        line.negated = node.negated;
        line.begin = t.begin;
        line.end = end;
        // The members of all closed classes share one vector, and a line keeps just its slice:
        // after a class with three members, the next one has firstItem 3.
        line.firstItem = static_cast<int>(m_a.m_classItems.size());
        line.itemCount = static_cast<int>(node.items.size());
        line.firstToken = line.lastToken = m_openClass;
        m_a.m_classItems.insert(m_a.m_classItems.end(), node.items.begin(), node.items.end());
        t.line = static_cast<int>(m_a.m_lines.size());
        m_a.m_lines.push_back(std::move(line));
        m_frames.back().items.push_back(t.line);
        m_openClass = -1;
    }

    void makeBranch(Frame& frame, int end)
    {
        ExplanationLine branch;
        branch.kind = ExplanationLine::Kind::Branch;
        branch.begin = frame.branchBegin;
        branch.end = end;
        const int index = static_cast<int>(m_a.m_lines.size());
        m_a.m_lines.push_back(std::move(branch));
        // The children are adopted before the list is moved into the branch, as the move empties
        // it. The branch's own parent and row are set later, when closeFrame adopts the branches.
        adopt(index, frame.items);
        m_a.m_lines[std::size_t(index)].children = std::move(frame.items);
        frame.items.clear();
        frame.branches.push_back(index);
    }

    // The children of a frame: its branches when it has a "|", else the lines of its one
    // alternative.
    void closeFrame(Frame& frame, int end)
    {
        // Closes the alternative after the last "|". "(a|b)" thus gets two branches, while "(ab)"
        // gets none and holds its lines directly.
        if (!frame.branches.empty())
            makeBranch(frame, end);
        std::vector<int>& children = frame.branches.empty() ? frame.items : frame.branches;
        // For the root frame this passes -1, so its children are marked as top-level lines.
        adopt(frame.line, children);
        if (frame.line >= 0)
            m_a.m_lines[std::size_t(frame.line)].children = std::move(children);
        else
            frame.children = std::move(children);
    }

    void adopt(int parent, const std::vector<int>& children)
    {
        for (std::size_t row = 0; row < children.size(); ++row) {
            ExplanationLine& child = m_a.m_lines[std::size_t(children[row])];
            child.parent = parent;
            child.row = static_cast<int>(row);
        }
    }

    // The parse stopped at `fault`: a class or groups still open end there. They are unmatched
    // when the expression ran out before their "]" or ")"; a ")" at the fault with nothing open
    // closes nothing.
    void stopAtFault(int fault)
    {
        // A fault at or past the end means the text ran out; a fault before it means the parser
        // objected to something while the construct was still open.
        const bool ranOut = fault >= m_n;
        if (m_openClass >= 0) {
            Token& t = m_a.m_tokens[std::size_t(m_openClass)];
            // The token covers at least its "[", even if the fault lies at that very place. In
            // "[ab" with the fault at 3 it covers 0 to 3 and is unmatched.
            t.end = std::max(fault, t.begin + 1);
            t.unmatched = ranOut;
            ExplanationLine line;
            // No node was delivered for this class, so the line has no members and itemCount stays
            // 0.
            line.kind = ExplanationLine::Kind::Class;
            line.begin = t.begin;
            line.end = t.end;
            line.firstToken = line.lastToken = m_openClass;
            line.unclosed = true;
            t.line = static_cast<int>(m_a.m_lines.size());
            m_a.m_lines.push_back(std::move(line));
            m_frames.back().items.push_back(t.line);
            m_openClass = -1;
        } else if (!ranOut && m_frames.size() == 1 && m_p.at(fault) == u')') {
            // This token gets no explanation line here. rejectFrom recognises it by its position
            // and its unmatched flag and leaves its kind alone.
            Token t;
            t.begin = fault;
            t.end = fault + 1;
            t.kind = TokenKind::GroupClose;
            t.unmatched = true;
            m_a.m_tokens.push_back(t);
        }
        // Works from the innermost group outwards, so that each one is complete before it joins
        // its parent's items. This mirrors groupClosed, but without a closing token or an entry in
        // m_closed.
        while (m_frames.size() > 1) {
            Frame frame = std::move(m_frames.back());
            m_frames.pop_back();
            ExplanationLine& line = m_a.m_lines[std::size_t(frame.line)];
            line.unclosed = true;
            // The end was set to that of the group's opening part, and the range must not shrink
            // below it.
            line.end = std::max(fault, line.end);
            line.lastToken = static_cast<int>(m_a.m_tokens.size()) - 1;
            m_a.m_tokens[std::size_t(line.firstToken)].unmatched = ranOut;
            closeFrame(frame, fault);
            m_frames.back().items.push_back(frame.line);
        }
    }

    ExpressionAnalysis& m_a;
    const QString& m_p;
    const int m_n;
    std::vector<Frame> m_frames;
    std::vector<bool> m_closed; // [n]: capturing group n has closed
    int m_openClass = -1;       // the token of a class whose "]" has not come yet
};

ExpressionAnalysis ExpressionAnalysis::of(const QString& pattern, ExplainOptions options)
{
    ExpressionAnalysis a;
    a.m_pattern = pattern;
    a.m_options = options;
    // Hardly ever more than one token and one line per character; untouched pages cost nothing.
    a.m_tokens.reserve(std::size_t(pattern.size()));
    a.m_lines.reserve(std::size_t(pattern.size()));
    AnalysisBuilder builder(a);
    // The argument is evaluated first, so the callbacks have all run before finish starts. finish
    // clears the frames, which makes the builder good for one parse.
    builder.finish(Pattern::read(a.m_pattern, builder));
    return a;
}

void ExpressionAnalysis::rejectFrom(int position, const QString& message)
{
    if (m_rejected)
        return; // the parser's own fault comes first and is the one the engine reports
    const int n = static_cast<int>(m_pattern.size());
    m_rejected = true;
    m_rejectionPosition = position >= 0 ? std::min(position, n) : -1;
    m_rejectionMessage = message;

    ExplanationLine line;
    line.kind = ExplanationLine::Kind::Rejected;
    // Without a known place the line is an empty range at the end of the text, the tokens keep
    // their kinds and firstToken stays -1.
    line.begin = m_rejectionPosition >= 0 ? m_rejectionPosition : n;
    line.end = n;
    line.row = static_cast<int>(m_topLines.size());
    const int lineIndex = static_cast<int>(m_lines.size());

    if (m_rejectionPosition >= 0) {
        // Tokens read before the engine objected keep their kind; a stray ")" at the place
        // stays an unmatched parenthesis. Everything else from the place on is one rejected
        // part. Tokens the parser read there keep their place in the list.
        const int begin =
            (m_rejectionPosition < n && m_pattern.at(m_rejectionPosition) == u')' && !m_tokens.empty() &&
             m_tokens.back().begin == m_rejectionPosition && m_tokens.back().unmatched)
                ? m_rejectionPosition + 1
                : m_rejectionPosition;
        // Set when at least one token belongs to the rejected part. For "ab)" rejected at 2 the
        // kept ")" reaches the end, so the line is left without tokens.
        bool tail = false;
        for (Token& t : m_tokens) {
            // A token that starts before the place keeps its kind even if it extends past it. For
            // "a{5000}b" rejected at 1, the quantifier and the "b" are both marked and no token is
            // added, because the text is already covered.
            if (t.begin >= begin) {
                t.kind = TokenKind::Rejected;
                t.line = lineIndex;
                tail = true;
            }
        }
        const int covered = m_tokens.empty() ? 0 : m_tokens.back().end;
        // Adds one token for text the parser did not reach. For "ab)c" rejected at 2, the ")" is
        // kept, `begin` is 3 and the new token covers 3 to 4; the line itself still starts at 2.
        if (covered < n && begin < n) {
            Token t;
            t.begin = std::max(begin, covered);
            t.end = n;
            t.kind = TokenKind::Rejected;
            t.line = lineIndex;
            m_tokens.push_back(t);
            tail = true;
        }
        if (tail) {
            // The binary search depends on the tokens being sorted by where they begin.
            line.firstToken =
                static_cast<int>(std::lower_bound(m_tokens.begin(), m_tokens.end(), begin,
                                                  [](const Token& t, int at) { return t.begin < at; }) -
                                 m_tokens.begin());
            line.lastToken = static_cast<int>(m_tokens.size()) - 1;
        }
    }
    m_lines.push_back(std::move(line));
    m_topLines.push_back(lineIndex);
}

int ExpressionAnalysis::captureLine(int n) const
{
    // Group numbers start at 1, so 0 and negative numbers are refused before the conversion to an
    // unsigned index.
    if (n < 1 || std::size_t(n) > m_captureLines.size())
        return -1;
    return m_captureLines[std::size_t(n) - 1];
}

int ExpressionAnalysis::tokenAt(int offset) const
{
    // Finds the first token that begins after `offset` and steps back to the last one that begins
    // at or before it. With tokens 0 to 1 and 1 to 7, offset 4 gives index 1. Ends are exclusive,
    // so offset 7 gives -1, as does a negative offset.
    auto it = std::upper_bound(m_tokens.begin(), m_tokens.end(), offset,
                               [](int at, const Token& t) { return at < t.begin; });
    if (it == m_tokens.begin())
        return -1;
    --it;
    return offset < it->end ? static_cast<int>(it - m_tokens.begin()) : -1;
}

} // namespace Explain
