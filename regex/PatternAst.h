#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The syntax tree of an expression of the dialect (ECMAScript 5 with Annex B, no u flag).
namespace Pattern {

// Counts at or above this value are unbounded (an iteration consumes at least one unit or is
// rejected, and no subject is that long).
inline constexpr int Infinity = 0x7fffffff;

// One member of a character class: a unit range or a class escape (\d \D \w \W \s \S).
struct ClassItem
{
    char16_t from = 0;
    char16_t to = 0;
    char16_t escape = 0; // 0, or the escape letter
};

struct Node
{
    enum class Kind
    {
        Empty,
        Char,  // `ch`
        Class, // `items`, `negated`; also \d and the like outside classes
        Dot,
        LineStart,       // ^
        LineEnd,         // $
        WordBoundary,    // \b
        NotWordBoundary, // \B
        Lookahead,       // (?= ) or, with `negated`, (?! ); one child
        Group,           // (?: ); one child
        Capture,         // ( ); `index`; one child
        Backref,         // \N; `index`
        Alternation,     // children
        Sequence,        // children
        Repeat,          // one child; `min`, `max`, `greedy`
    };

    explicit Node(Kind k, int p = 0) : kind(k), position(p) {}

    Kind kind;
    int position = 0; // offset of the construct in the expression
    // Offset just past the construct (a group with its ")", a Repeat with its lazy "?"); a
    // Repeat's own range [position, end) is its quantifier alone.
    int end = 0;
    char16_t ch = 0;
    bool negated = false;
    int index = 0;
    int min = 0;
    int max = 0;
    bool greedy = true;
    std::vector<ClassItem> items;
    std::vector<std::unique_ptr<Node>> children;

    // Filled in by analysis.
    bool nullable = false;  // can match the empty string
    bool zeroWidth = false; // never consumes anything
    bool hasCapture = false;
    bool backtracks = false; // holds alternation, a repeat of more than one or a backreference
};

// A rejected expression: where, and what is wrong there, worded to follow the place (see
// RegexStatus::message).
struct SyntaxError
{
    int position = 0;
    QString message;
};

struct Tree
{
    std::unique_ptr<Node> root;
    int captureCount = 0;
    std::vector<int> captureEnd; // [n]: offset of the ")" that closes group n (index 0 unused)
};

// Parses `pattern`; on failure gives the first error with its 0-based position.
struct ParseResult
{
    Tree tree;
    std::optional<SyntaxError> error;
};

// Told of each piece of an expression as parse() reads it, in source order. A failed parse
// stops at its fault, so every piece before the fault has been reported. The nodes passed are
// only valid during the call.
class ParseListener
{
public:
    virtual ~ParseListener() = default;
    // A construct without parts (Char, Class, Dot, LineStart, LineEnd, WordBoundary,
    // NotWordBoundary, Backref) from node.position to `end`.
    virtual void atom(const Node& node, int end) = 0;
    // The "[" of a class; its atom() follows once the class is closed.
    virtual void classOpened(int position) = 0;
    // "(", "(?:", "(?=" or "(?!" of a Capture, Group or Lookahead, from group.position to `end`.
    virtual void groupOpened(const Node& group, int end) = 0;
    // The ")" at `position` that closes `group`.
    virtual void groupClosed(const Node& group, int position) = 0;
    // A "|" between two alternatives.
    virtual void alternative(int position) = 0;
    // A quantifier, with its "?" when lazy, from repeat.position to `end`; it applies to the
    // atom or group reported last.
    virtual void quantifier(const Node& repeat, int end) = 0;
};

ParseResult parse(const QString& pattern, ParseListener* listener = nullptr);

// Parses `pattern` for `listener` alone: the same reports and the same fault as parse(), without
// the cost of building and freeing a tree.
std::optional<SyntaxError> read(const QString& pattern, ParseListener& listener);

// The deepest nesting of parentheses accepted.
inline constexpr int MaxNesting = 900;

} // namespace Pattern
