// Recognises the expressions that the matcher can run from a literal search (see LiteralPlan
// in PatternTranslator.h). Only shapes whose matches are fully determined by the literal
// search, or that PCRE2 then confirms, are accepted; anything else gets Kind::None.
#include "PatternTranslator.h"

#include "CaseFolding.h"
#include "SubjectRanges.h"

#include <optional>

namespace Pattern {
namespace {

constexpr std::size_t MaxSetLiterals = 64;

bool holdsLineTerminator(const CharSet& set)
{
    return set.contains(u'\n') || set.contains(u'\r') || set.contains(0x2028) || set.contains(0x2029);
}

// Whether the text a node consumes can never contain a line terminator.
bool consumesNoTerminator(const Node& n, bool ignoreCase)
{
    switch (n.kind) {
    case Node::Kind::Empty:
    case Node::Kind::LineStart:
    case Node::Kind::LineEnd:
    case Node::Kind::WordBoundary:
    case Node::Kind::NotWordBoundary:
    case Node::Kind::Lookahead: // what it looks at is not part of the match
    case Node::Kind::Dot:
        return true;
    case Node::Kind::Char:
        if (!ignoreCase)
            return !isLineTerminator(n.ch);
        for (char16_t e : CaseFolding::equivalents(n.ch))
            if (isLineTerminator(e))
                return false;
        return true;
    case Node::Kind::Class:
        return !holdsLineTerminator(classUnits(n, ignoreCase));
    case Node::Kind::Backref:
        return n.zeroWidth; // the referenced text may hold anything
    case Node::Kind::Group:
    case Node::Kind::Capture:
    case Node::Kind::Repeat:
    case Node::Kind::Alternation:
    case Node::Kind::Sequence:
        for (const auto& c : n.children)
            if (!consumesNoTerminator(*c, ignoreCase))
                return false;
        return true;
    }
    return false;
}

// The node inside any chain of groups, capturing or not.
const Node& unwrapGroups(const Node& n)
{
    const Node* at = &n;
    while (at->kind == Node::Kind::Group || at->kind == Node::Kind::Capture)
        at = at->children[0].get();
    return *at;
}

// The text of a node that matches exactly one fixed string of at least one unit: a
// character, or a sequence of such nodes, or either inside groups.
std::optional<QString> literalText(const Node& node)
{
    const Node& n = unwrapGroups(node);
    if (n.kind == Node::Kind::Char)
        return QString(QChar(n.ch));
    if (n.kind != Node::Kind::Sequence || n.children.empty())
        return std::nullopt;
    QString text;
    for (const auto& c : n.children) {
        std::optional<QString> part = literalText(*c);
        if (!part)
            return std::nullopt;
        text += *part;
    }
    return text;
}

std::optional<std::vector<QString>> literalSet(const Node& root)
{
    const Node& n = unwrapGroups(root);
    if (n.kind != Node::Kind::Alternation || n.children.size() < 2 || n.children.size() > MaxSetLiterals)
        return std::nullopt;
    std::vector<QString> literals;
    for (const auto& c : n.children) {
        // A group inside one alternative would take part in some matches only.
        if (c->hasCapture)
            return std::nullopt;
        std::optional<QString> text = literalText(*c);
        if (!text)
            return std::nullopt;
        literals.push_back(std::move(*text));
    }
    return literals;
}

// Multiline: the longest literal that the expression requires after a leading ^, with nothing
// before it that can consume a line terminator.
std::optional<QString> lineLiteral(const Node& root, bool ignoreCase)
{
    const Node& body = unwrapGroups(root);
    std::vector<const Node*> elements;
    if (body.kind == Node::Kind::Sequence) {
        for (const auto& c : body.children)
            elements.push_back(c.get());
    } else {
        elements.push_back(&body);
    }
    if (elements.empty() || elements[0]->kind != Node::Kind::LineStart)
        return std::nullopt;
    QString best;
    QString run;
    for (std::size_t i = 1; i < elements.size(); ++i) {
        if (std::optional<QString> text = literalText(*elements[i])) {
            run += *text;
            if (run.size() > best.size())
                best = run;
        } else {
            run.clear();
        }
        // A literal further on only counts if nothing up to it can cross a line.
        if (!consumesNoTerminator(*elements[i], ignoreCase))
            break;
    }
    if (best.isEmpty())
        return std::nullopt;
    return best;
}

// The units of an expression that is one unit repeated greedily once or more, in groups or not.
std::optional<CharSet> classRun(const Node& root, bool ignoreCase)
{
    const Node& n = unwrapGroups(root);
    if (n.kind != Node::Kind::Repeat || n.min != 1 || n.max != Infinity || !n.greedy)
        return std::nullopt;
    // A group inside the loop would capture the last unit only.
    return unitSet(*n.children[0], ignoreCase);
}

} // namespace

LiteralPlan planLiterals(const Node& root, bool ignoreCase, bool multiline)
{
    LiteralPlan plan;
    if (std::optional<std::vector<QString>> set = literalSet(root)) {
        plan.kind = LiteralPlan::Kind::LiteralSet;
        plan.literals = std::move(*set);
    } else if (std::optional<CharSet> units = classRun(root, ignoreCase)) {
        plan.kind = LiteralPlan::Kind::ClassRun;
        plan.units = std::move(*units);
    } else if (multiline) {
        if (std::optional<QString> literal = lineLiteral(root, ignoreCase)) {
            plan.kind = LiteralPlan::Kind::LineLiteral;
            plan.literals = {std::move(*literal)};
        }
    }
    return plan;
}

} // namespace Pattern
