/*
 * Compiles an expression into a flat list of instructions for tracing, each tied to the token of
 * the expression it acts for. compile() first lets RegexEngine judge the expression, then parses
 * it and hands the tree to a builder that walks it once, depth first. Alternations, loops,
 * lookaheads and sets live in side tables, and instructions refer to them by index. Jump targets
 * that lie ahead are filled in once the nested code has been added.
 */
#include "TraceProgram.h"

#include "CaseFolding.h"
#include "PatternAst.h"
#include "PatternTranslator.h"
#include "RegexEngine.h"

#include <map>
#include <string>

namespace Tracing {

using Pattern::Node;
using Op = Instruction::Op;

// Serves one program and is then dropped. It holds the program by reference, so pattern and
// ignoreCase must be set there before build() reads them.
class ProgramBuilder
{
public:
    explicit ProgramBuilder(TraceProgram& program) : m_program(program) {}

    // Token 0 has to be the whole expression: Match refers to it by that number, so nothing may
    // add a token earlier.
    void build(const Node& root)
    {
        token(0, static_cast<int>(m_program.m_pattern.size()));
        compileNode(root);
        add(Op::Match, 0, 0);
    }

private:
    int token(int from, int to)
    {
        m_program.m_tokens.push_back({from, to});
        return static_cast<int>(m_program.m_tokens.size()) - 1;
    }

    // Where a construct begins in the expression: a Repeat's own position is its quantifier.
    static int sourceStart(const Node& n)
    {
        // For "a+" the Repeat's position is 1, at the "+"; going down to its child gives 0. It
        // recurses in case the child is a Repeat too.
        return n.kind == Node::Kind::Repeat ? sourceStart(*n.children.front()) : n.position;
    }

    int add(Op op, int a, int tokenIndex)
    {
        m_program.m_instructions.push_back({op, a, tokenIndex});
        return static_cast<int>(m_program.m_instructions.size()) - 1;
    }

    // The index the next instruction will get, used as the target for jumps to what follows.
    int here() const { return static_cast<int>(m_program.m_instructions.size()); }

    // Classes with the same members share one set: a set is 8 KiB.
    int set(const std::u16string& key, const auto& make)
    {
        // The size before the push is the index the new set will have. A known key keeps its old
        // index, and `make` is not called.
        const auto [it, added] = m_setIndex.try_emplace(key, static_cast<int>(m_program.m_sets.size()));
        if (added)
            m_program.m_sets.push_back(make());
        return it->second;
    }

    // The key spells out the items in order behind a mark that keeps [a] and [^a] apart.
    // ignoreCase is not part of it, since it is the same for the whole program.
    int classSet(const Node& n)
    {
        std::u16string key(1, n.negated ? u'^' : u'[');
        for (const Pattern::ClassItem& item : n.items)
            key += {item.from, item.to, item.escape};
        return set(key, [&] { return Pattern::classUnits(n, m_program.m_ignoreCase); });
    }

    void compileNode(const Node& n)
    {
        // A Repeat makes its own token for the quantifier below; the 0 is only a filler that its
        // case does not read.
        const int atomToken = n.kind == Node::Kind::Repeat ? 0 : token(n.position, n.end);
        switch (n.kind) {
        case Node::Kind::Empty:
            break;
        case Node::Kind::Char:
            // Folded once here, so it can only equal a text unit folded by the same function.
            add(Op::Unit, m_program.m_ignoreCase ? CaseFolding::canonical(n.ch) : n.ch, atomToken);
            break;
        case Node::Kind::Class:
            add(Op::Set, classSet(n), atomToken);
            break;
        case Node::Kind::Dot:
            // The key cannot be a class's: theirs are one unit longer than a multiple of three.
            add(Op::Set, set(u"..", [] { return CharSet::dotUnits(); }), atomToken);
            break;
        case Node::Kind::LineStart:
            add(Op::LineStart, 0, atomToken);
            break;
        case Node::Kind::LineEnd:
            add(Op::LineEnd, 0, atomToken);
            break;
        case Node::Kind::WordBoundary:
            add(Op::WordBoundary, 0, atomToken);
            break;
        case Node::Kind::NotWordBoundary:
            add(Op::NotWordBoundary, 0, atomToken);
            break;
        case Node::Kind::Backref:
            add(Op::Backref, n.index, atomToken);
            break;
        case Node::Kind::Group:
            // The opening token covers the three units of "(?:", the closing one just the ")": for
            // "(?:ab)" at 0 they are 0 to 3 and 5 to 6.
            add(Op::GroupOpen, 0, token(n.position, n.position + 3));
            compileNode(*n.children.front());
            add(Op::GroupClose, 0, token(n.end - 1, n.end));
            break;
        case Node::Kind::Capture:
            add(Op::CaptureOpen, n.index, token(n.position, n.position + 1));
            compileNode(*n.children.front());
            add(Op::CaptureClose, n.index, token(n.end - 1, n.end));
            break;
        case Node::Kind::Lookahead: {
            // The index is taken before the body is compiled, as nested lookaheads append to the
            // same table. In "(?=a)b" the lookahead fills instructions 0 to 2, so its exit is 3.
            const int index = static_cast<int>(m_program.m_lookaheads.size());
            m_program.m_lookaheads.push_back({n.negated, 0, atomToken});
            add(Op::LookStart, index, token(n.position, n.position + 3));
            compileNode(*n.children.front());
            add(Op::LookEnd, index, atomToken);
            m_program.m_lookaheads[std::size_t(index)].exit = here();
            break;
        }
        case Node::Kind::Sequence:
            for (const auto& child : n.children)
                compileNode(*child);
            break;
        case Node::Kind::Alternation: {
            const int index = static_cast<int>(m_program.m_alternations.size());
            m_program.m_alternations.emplace_back();
            add(Op::Alternation, index, atomToken);
            std::vector<int> jumps;
            for (const auto& child : n.children) {
                // Fetched anew for each alternative: a nested alternation in the previous one may
                // have grown the table and moved its elements.
                Alternation& alternation = m_program.m_alternations[std::size_t(index)];
                alternation.starts.push_back(here());
                alternation.tokens.push_back(token(sourceStart(*child), child->end));
                compileNode(*child);
                jumps.push_back(add(Op::Jump, 0, atomToken));
            }
            // All alternatives continue behind the last one, a place known only now. "a|b" gives
            // Alternation at 0, starts 1 and 3, and jumps at 2 and 4 that both lead to 5.
            for (int jump : jumps)
                m_program.m_instructions[std::size_t(jump)].a = here();
            break;
        }
        case Node::Kind::Repeat: {
            const int quantifier = token(n.position, n.end);
            const int index = static_cast<int>(m_program.m_loops.size());
            m_program.m_loops.push_back({n.min, n.max, n.greedy, 0, 0});
            add(Op::RepeatEnter, index, quantifier);
            // Loop::check points here, behind RepeatEnter, so going back for another iteration
            // does not enter the loop afresh. "a+" gives enter 0, check 1, body 2, next 3 and exit
            // 4.
            const int check = add(Op::RepeatCheck, index, quantifier);
            compileNode(*n.children.front());
            add(Op::RepeatNext, index, quantifier);
            // Taken only after the body, because a nested quantifier may reallocate m_loops and
            // leave an earlier reference dangling.
            Loop& loop = m_program.m_loops[std::size_t(index)];
            loop.check = check;
            loop.exit = here();
            break;
        }
        }
    }

    TraceProgram& m_program;
    std::map<std::u16string, int> m_setIndex;
};

// On failure the status tells why and no program is set, so callers have to look at the status
// first.
TraceProgram::Compiled TraceProgram::compile(const QString& pattern, bool ignoreCase, bool multiline)
{
    Compiled compiled;
    RegexEngine engine;
    engine.setIgnoreCase(ignoreCase);
    engine.setMultiline(multiline);
    engine.setPattern(pattern);
    compiled.status = engine.check();
    if (!compiled.status.ok())
        return compiled;
    Pattern::ParseResult parsed = Pattern::parse(pattern);
    if (parsed.error) { // the engine reads with the same parser: not expected
        compiled.status = {RegexFailure::Syntax, parsed.error->position, parsed.error->message};
        return compiled;
    }
    auto program = std::make_shared<TraceProgram>();
    program->m_pattern = pattern;
    program->m_ignoreCase = ignoreCase;
    program->m_multiline = multiline;
    program->m_groupCount = parsed.tree.captureCount;
    // Comes after the fields above, which the builder reads. multiline does not change the
    // instructions: ^ and $ compile alike either way.
    ProgramBuilder(*program).build(*parsed.tree.root);
    compiled.program = std::move(program);
    return compiled;
}

} // namespace Tracing
