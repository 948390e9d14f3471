// Works out from an analysed tree where a match can begin (see StartPlan in
// PatternTranslator.h). Every answer errs towards admitting more start positions: a unit the
// plan leaves out must be one no match can begin with.
#include "PatternTranslator.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Pattern {
namespace {

// Adds to `set` the units that can be the first one `n` consumes. Returns whether `n` can
// consume nothing, so that what follows it may supply the first unit.
bool addFirst(const Node& n, bool ignoreCase, CharSet& set)
{
    switch (n.kind) {
    case Node::Kind::Empty:
    case Node::Kind::LineStart:
    case Node::Kind::LineEnd:
    case Node::Kind::WordBoundary:
    case Node::Kind::NotWordBoundary:
    case Node::Kind::Lookahead: // looks, consumes nothing
        return true;
    case Node::Kind::Char:
    case Node::Kind::Class:
    case Node::Kind::Dot:
        set.addSet(*unitSet(n, ignoreCase));
        return false;
    case Node::Kind::Backref:
        if (n.zeroWidth)
            return true;
        set.addRange(0, 0xffff); // whatever the group captured
        return true;
    case Node::Kind::Group:
    case Node::Kind::Capture:
        return addFirst(*n.children[0], ignoreCase, set);
    case Node::Kind::Alternation: {
        bool empty = false;
        for (const auto& c : n.children)
            empty = addFirst(*c, ignoreCase, set) || empty;
        return empty;
    }
    case Node::Kind::Sequence:
        for (const auto& c : n.children)
            if (!addFirst(*c, ignoreCase, set))
                return false;
        return true;
    case Node::Kind::Repeat:
        if (n.max == 0)
            return true;
        return addFirst(*n.children[0], ignoreCase, set) || n.min == 0;
    }
    return true;
}

int saturatedAdd(int a, int b)
{
    return a > Infinity - b ? Infinity : a + b;
}

// The fewest units a match of `n` consumes.
int minLength(const Node& n)
{
    switch (n.kind) {
    case Node::Kind::Char:
    case Node::Kind::Class:
    case Node::Kind::Dot:
        return 1;
    case Node::Kind::Group:
    case Node::Kind::Capture:
        return minLength(*n.children[0]);
    case Node::Kind::Alternation: {
        int least = Infinity;
        for (const auto& c : n.children)
            least = std::min(least, minLength(*c));
        return least;
    }
    case Node::Kind::Sequence: {
        int sum = 0;
        for (const auto& c : n.children)
            sum = saturatedAdd(sum, minLength(*c));
        return sum;
    }
    case Node::Kind::Repeat: {
        const int one = minLength(*n.children[0]);
        if (one == 0 || n.min == 0)
            return 0;
        return one > Infinity / n.min ? Infinity : one * n.min;
    }
    default:
        return 0; // anchors, lookaheads, backreferences (the group may be empty)
    }
}

// Appends to `out` the text every match of `n` begins with. Returns whether `n` always
// matches exactly that text, so that what follows continues the prefix.
bool addPrefix(const Node& n, QString& out)
{
    switch (n.kind) {
    case Node::Kind::Char:
        out += QChar(n.ch);
        return true;
    case Node::Kind::Group:
    case Node::Kind::Capture:
        return addPrefix(*n.children[0], out);
    case Node::Kind::Sequence:
        for (const auto& c : n.children)
            if (!addPrefix(*c, out))
                return false;
        return true;
    case Node::Kind::Repeat:
        // x{n} and x{n,m} with n > 0 begin with x; only a fixed count continues the prefix.
        if (n.min == 0)
            return false;
        if (n.min == n.max && n.min <= 16) {
            for (int i = 0; i < n.min; ++i)
                if (!addPrefix(*n.children[0], out))
                    return false;
            return true;
        }
        addPrefix(*n.children[0], out);
        return false;
    default:
        return false;
    }
}

// A unit that every match of `n` consumes (the last such one found), or 0 when none is known.
void findRequired(const Node& n, char16_t& unit)
{
    switch (n.kind) {
    case Node::Kind::Char:
        unit = n.ch;
        break;
    case Node::Kind::Group:
    case Node::Kind::Capture:
        findRequired(*n.children[0], unit);
        break;
    case Node::Kind::Sequence:
        for (const auto& c : n.children)
            findRequired(*c, unit);
        break;
    case Node::Kind::Repeat:
        if (n.min > 0)
            findRequired(*n.children[0], unit);
        break;
    default:
        break;
    }
}

bool refersToAny(const Node& n, const std::vector<int>& groups)
{
    if (n.kind == Node::Kind::Backref && std::find(groups.begin(), groups.end(), n.index) != groups.end())
        return true;
    for (const auto& c : n.children)
        if (refersToAny(*c, groups))
            return true;
    return false;
}

// The leading run of StartPlan::runStartsOnly: the first item of the expression, through
// groups and sequences, is one unit repeated at least once and without an upper bound; what
// follows it cannot match the empty string and begins with none of its units; and no
// backreference names a group around it. Sets the plan's fields when it is.
void planLeadingRun(const Node& root, bool ignoreCase, StartPlan& plan)
{
    std::vector<int> around;
    std::vector<const Node*> after; // what follows the run, innermost first
    const Node* n = &root;
    for (;;) {
        if (n->kind == Node::Kind::Capture) {
            around.push_back(n->index);
            n = n->children[0].get();
        } else if (n->kind == Node::Kind::Group) {
            n = n->children[0].get();
        } else if (n->kind == Node::Kind::Sequence && !n->children.empty()) {
            std::vector<const Node*> rest;
            for (std::size_t i = 1; i < n->children.size(); ++i)
                rest.push_back(n->children[i].get());
            after.insert(after.begin(), rest.begin(), rest.end());
            n = n->children[0].get();
        } else {
            break;
        }
    }
    // From one unit earlier the run can end wherever it could before, and one unit sooner.
    if (n->kind != Node::Kind::Repeat || n->min < 1 || n->max != Infinity)
        return;
    std::optional<CharSet> units = unitSet(*n->children[0], ignoreCase);
    if (!units || refersToAny(root, around))
        return;
    CharSet follow;
    bool nullable = true;
    for (const Node* a : after) {
        if (!addFirst(*a, ignoreCase, follow)) {
            nullable = false;
            break;
        }
    }
    if (nullable || follow.intersects(*units))
        return;
    plan.runStartsOnly = true;
    plan.runMin = n->min;
    plan.runFollow = std::move(follow);
}

} // namespace

StartPlan planStart(const Node& root, bool ignoreCase)
{
    StartPlan plan;
    if (addFirst(root, ignoreCase, plan.first) || plan.first.isFull())
        return plan;
    plan.scan = true;
    planLeadingRun(root, ignoreCase, plan);
    plan.minLength = minLength(root);
    addPrefix(root, plan.prefix);
    char16_t required = 0;
    findRequired(root, required);
    // A required unit inside the prefix is found by the prefix search already.
    if (required && !plan.prefix.contains(QChar(required)))
        plan.required = QString(QChar(required));
    return plan;
}

} // namespace Pattern
