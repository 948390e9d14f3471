// The step tracer's interpreter: a backtracking machine over a TraceProgram. Choices (the next
// alternative, a loop's exit or its next iteration, a lookahead's failure) are kept on a stack;
// registers (captures, loop counts) are restored through a trail of their earlier values, so
// that a lookahead can drop its choices and keep its captures, and a later backtrack still
// restores everything written since the choice it resumes.
#include "Trace.h"

#include "CaseFolding.h"
#include "RunControl.h"

#include <algorithm>

namespace Tracing {

// Snapshots lie end to end, each 2 * groupCount() wide, and step.captures is the index of one of
// them. With 2 groups, index 3 gives the four ints from offset 12: from and to of group 1, then of
// group 2, -1 where unset. The span points into this Trace, so it must not outlive it.
std::span<const int> Trace::captures(const TraceStep& step) const
{
    const std::size_t width = 2 * std::size_t(program->groupCount());
    return std::span<const int>(captureSnapshots).subspan(std::size_t(step.captures) * width, width);
}

SourceRange Trace::range(const TraceStep& step) const
{
    return program->tokens()[std::size_t(step.token)];
}

// The token charged with the most backtracks; on a tie the lowest token wins, because max_element
// returns the first maximum. -1 when nothing was charged, so callers must test before indexing
// tokens().
int Trace::busiestToken() const
{
    const auto most = std::max_element(tokenBacktracks.begin(), tokenBacktracks.end());
    if (most == tokenBacktracks.end() || *most == 0)
        return -1;
    return static_cast<int>(most - tokenBacktracks.begin());
}

namespace {

using Op = Instruction::Op;

bool isLineTerminator(char16_t c)
{
    return c == 0x0a || c == 0x0d || c == 0x2028 || c == 0x2029;
}

// ASCII only, whatever IgnoreCase says: an accented letter counts as a non-word unit for \b.
bool isWordUnit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

// A point to resume from. `trail` is the height of the trail when the choice was pushed, so
// cutting the trail back to it restores the registers as they were then; `serial` tells write()
// which registers are already saved for this choice.
struct Choice
{
    int pc = 0; // the instruction that left it: Alternation, RepeatCheck or LookStart
    int position = 0;
    int extra = 0; // Alternation: the alternative to try
    std::size_t trail = 0;
    std::uint64_t serial = 0;
};

// The value and stamp a register had before a write. The stamp has to come back with the value, or
// write() would misjudge whether the older choice already has its saved copy.
struct TrailEntry
{
    int reg = 0;
    int value = 0;
    std::uint64_t stamp = 0;
};

// One machine can run several attempts in turn, since run() resets the registers, choices and
// trail. It keeps a view of the text and references to the program and options, so all of them
// must outlive it; `control` may be null.
class Machine
{
public:
    Machine(const TraceProgram& program, const QString& text, const TraceOptions& options,
            const RunControl* control)
        : m_program(program), m_code(program.instructions()), m_text(QStringView(text).utf16()),
          m_length(static_cast<int>(text.size())), m_groups(program.groupCount()), m_options(options),
          m_control(control)
    {
        // Registers: from and to of each group, then the open position of each group, then per
        // loop its count and the position its current iteration began at.
        m_openBase = 2 * m_groups;
        // With 2 groups and 1 loop: registers 0 to 3 are the captures, 4 and 5 the open positions,
        // 6 the loop's count and 7 the start of its iteration, 8 in all.
        m_loopBase = 3 * m_groups;
        m_registers.resize(std::size_t(m_loopBase) + 2 * program.loops().size());
        m_stamps.resize(m_registers.size());
    }

    // Runs the attempt at `start` into `trace`, with at most `stepLimit` steps.
    void run(Trace& trace, int start, qint64 stepLimit)
    {
        // The steps, snapshots and totals of `trace` are appended to, not cleared, while the
        // snapshot index restarts. The caller must therefore pass a fresh Trace for each run.
        m_trace = &trace;
        m_stepLimit = stepLimit;
        std::fill(m_registers.begin(), m_registers.end(), -1);
        std::fill(m_stamps.begin(), m_stamps.end(), 0);
        m_choices.clear();
        m_trail.clear();
        m_serial = 0;
        m_nextSerial = 0;
        // Set so that the first kept step stores snapshot 0, even though nothing has been captured
        // yet.
        m_capturesChanged = true;
        m_snapshot = -1;
        trace.start = start;
        trace.tokenBacktracks.assign(m_program.tokens().size(), 0);
        trace.outcome = execute(start);
    }

private:
    int reg(int r) const { return m_registers[std::size_t(r)]; }

    // All register changes during an attempt go through here, so that they can be undone. The old
    // value is saved only at the first write since the newest choice, as later values in that
    // stretch are never resumed. With no choice pending, serial and initial stamps are both 0 and
    // nothing is saved.
    void write(int r, int value)
    {
        const auto i = std::size_t(r);
        if (m_stamps[i] != m_serial) {
            m_trail.push_back({r, m_registers[i], m_stamps[i]});
            m_stamps[i] = m_serial;
        }
        m_registers[i] = value;
        if (r < m_openBase)
            m_capturesChanged = true;
    }

    void push(int pc, int position, int extra = 0)
    {
        // Serials are never reused within a run. A lookahead drops its choices but leaves their
        // stamps on the registers; if a later choice got the same serial, write() would take such
        // a register as saved already and a backtrack would miss it.
        m_serial = ++m_nextSerial;
        m_choices.push_back({pc, position, extra, m_trail.size(), m_serial});
    }

    // Drops the newest choice without restoring anything.
    Choice pop()
    {
        const Choice choice = m_choices.back();
        m_choices.pop_back();
        m_serial = m_choices.empty() ? 0 : m_choices.back().serial;
        return choice;
    }

    // Undoes the writes newest first, so a register saved several times ends with its oldest value
    // above `height`.
    void undoTo(std::size_t height)
    {
        while (m_trail.size() > height) {
            const TrailEntry& entry = m_trail.back();
            m_registers[std::size_t(entry.reg)] = entry.value;
            m_stamps[std::size_t(entry.reg)] = entry.stamp;
            if (entry.reg < m_openBase)
                m_capturesChanged = true;
            m_trail.pop_back();
        }
    }

    // Records a step; false when the attempt must stop (step limit or cancel flag).
    bool step(TraceAction action, int token, int position, int detail = 0, bool backtrack = false)
    {
        Trace& t = *m_trace;
        if (t.totalSteps >= m_stepLimit)
            return false;
        // The cancel flag is read once every 4096 steps, the first included, to keep the common
        // path cheap. Relaxed order is enough because no other data is read on the strength of the
        // flag.
        if ((t.totalSteps & 4095) == 0 && m_control && m_control->cancel.load(std::memory_order_relaxed)) {
            m_cancelled = true;
            return false;
        }
        ++t.totalSteps;
        if (backtrack) {
            ++t.backtracks;
            ++t.tokenBacktracks[std::size_t(token)];
        }
        // Steps beyond keptSteps are still counted above, so the totals and backtrack counts cover
        // the whole attempt while `steps` holds only its beginning.
        if (static_cast<qint64>(t.steps.size()) < m_options.keptSteps) {
            // Consecutive steps with the same captures share one snapshot. Loop counts and open
            // positions don't set the flag, as they are not part of a snapshot.
            if (m_capturesChanged) {
                t.captureSnapshots.insert(t.captureSnapshots.end(), m_registers.begin(),
                                          m_registers.begin() + m_openBase);
                ++m_snapshot;
                m_capturesChanged = false;
            }
            if (t.steps.size() == t.steps.capacity() && t.steps.size() >= SmallTrace)
                reserveSteps(t);
            t.steps.push_back({action, backtrack, token, position, detail, m_snapshot});
        }
        return true;
    }

    // A long trace gets its room at once, up to a few million steps: doubling the vector
    // would copy every step again and touch twice the memory. Reserved memory costs nothing
    // until a step is written in it.
    static constexpr std::size_t SmallTrace = 4096;
    static constexpr qint64 LargeReserve = qint64(1) << 22;

    void reserveSteps(Trace& t) const
    {
        // No more room than can be used: at most keptSteps, the step limit or 4194304 entries,
        // whichever is least. Past that the vector grows by itself again.
        const qint64 wanted = std::min(std::min(m_options.keptSteps, m_stepLimit), LargeReserve);
        if (static_cast<qint64>(t.steps.capacity()) < wanted)
            t.steps.reserve(std::size_t(wanted));
    }

    // Tells apart the two reasons for which step() returns false; meaningful only right after it
    // did.
    TraceOutcome stopped() const { return m_cancelled ? TraceOutcome::Cancelled : TraceOutcome::StepLimit; }

    // Positions outside the text count as non-word, so \b holds at either end of a text that
    // begins or ends with a word unit.
    bool wordAt(int i) const { return i >= 0 && i < m_length && isWordUnit(m_text[i]); }

    char16_t fold(char16_t c) const { return m_program.ignoreCase() ? CaseFolding::canonical(c) : c; }

    // Each instruction sets `ok`. When it is false, the loop at the bottom takes new values of
    // `pos` and `pc` from a choice, so the cases may advance both even after a failure. Every way
    // round a loop of the program passes a recorded iteration, so the step limit also bounds
    // patterns that consume nothing.
    TraceOutcome execute(int start)
    {
        int pos = start;
        int pc = 0;
        for (;;) {
            const Instruction& in = m_code[std::size_t(pc)];
            bool ok = true;
            switch (in.op) {
            case Op::Unit:
                // Only the text is folded, as `a` already holds the canonical form. The length
                // test must come first, since `pos` may be at the end of the text.
                ok = pos < m_length && fold(m_text[pos]) == in.a;
                if (!step(ok ? TraceAction::CharMatched : TraceAction::CharFailed, in.token, pos))
                    return stopped();
                ++pos;
                ++pc;
                break;
            case Op::Set:
                ok = pos < m_length && m_program.sets()[std::size_t(in.a)].contains(m_text[pos]);
                if (!step(ok ? TraceAction::CharMatched : TraceAction::CharFailed, in.token, pos))
                    return stopped();
                ++pos;
                ++pc;
                break;
            case Op::LineStart:
            case Op::LineEnd:
            case Op::WordBoundary:
            case Op::NotWordBoundary:
                // The tests for the text's ends come first and guard the reads of m_text[pos - 1]
                // and m_text[pos]. Without Multiline, $ holds only at the very end, not before a
                // final line break.
                if (in.op == Op::LineStart)
                    ok = pos == 0 || (m_program.multiline() && isLineTerminator(m_text[pos - 1]));
                else if (in.op == Op::LineEnd)
                    ok = pos == m_length || (m_program.multiline() && isLineTerminator(m_text[pos]));
                else
                    ok = (wordAt(pos - 1) != wordAt(pos)) == (in.op == Op::WordBoundary);
                if (!step(ok ? TraceAction::AssertionHeld : TraceAction::AssertionFailed, in.token, pos))
                    return stopped();
                ++pc;
                break;
            case Op::Backref: {
                // A group that has not taken part matches the empty string.
                const int from = reg(2 * (in.a - 1));
                // Groups are numbered from 1, hence in.a - 1. On "abab" with group 1 at [0, 2), a
                // reference at 2 has length 2, compares units 0 with 2 and 1 with 3, and moves on
                // to 4.
                const int length = from < 0 ? 0 : reg(2 * (in.a - 1) + 1) - from;
                ok = pos + length <= m_length;
                for (int k = 0; ok && k < length; ++k)
                    ok = fold(m_text[from + k]) == fold(m_text[pos + k]);
                if (!step(ok ? TraceAction::BackrefMatched : TraceAction::BackrefFailed, in.token, pos))
                    return stopped();
                pos += length;
                ++pc;
                break;
            }
            case Op::GroupOpen:
            case Op::CaptureOpen:
                // The opening position waits in a register of its own until the group closes.
                // Until then the group keeps its previous capture, both for a backreference inside
                // it and for an iteration that fails halfway.
                if (in.op == Op::CaptureOpen)
                    write(m_openBase + in.a - 1, pos);
                if (!step(TraceAction::GroupEntered, in.token, pos))
                    return stopped();
                ++pc;
                break;
            case Op::GroupClose:
            case Op::CaptureClose:
                if (in.op == Op::CaptureClose) {
                    write(2 * (in.a - 1), reg(m_openBase + in.a - 1));
                    write(2 * (in.a - 1) + 1, pos);
                }
                if (!step(TraceAction::GroupLeft, in.token, pos))
                    return stopped();
                ++pc;
                break;
            case Op::Alternation: {
                const Alternation& alternation = m_program.alternations()[std::size_t(in.a)];
                // `extra` is the index of the alternative to try next, while the step's detail
                // counts from 1. With three alternatives, index 0 is tried as number 1 and the
                // choice left here holds 1.
                if (alternation.starts.size() > 1)
                    push(pc, pos, 1);
                if (!step(TraceAction::AlternativeTried, alternation.tokens.front(), pos, 1))
                    return stopped();
                pc = alternation.starts.front();
                break;
            }
            case Op::Jump:
                pc = in.a;
                break;
            case Op::RepeatEnter:
                // The count restarts each time the loop is entered, as when it sits inside another
                // loop. The write is trailed, so backtracking into an earlier outer iteration
                // brings that iteration's count back.
                write(m_loopBase + 2 * in.a, 0);
                ++pc;
                break;
            case Op::RepeatCheck: {
                const Loop& loop = m_program.loops()[std::size_t(in.a)];
                const int count = reg(m_loopBase + 2 * in.a);
                if (count >= loop.max) {
                    pc = loop.exit;
                    break;
                }
                // Below the minimum there is no choice to leave. For {2,3}, counts 0 and 1 go
                // straight into the body, count 2 pushes a choice first, and count 3 exits above
                // without a step. The push must precede the writes of the iteration, so that
                // giving it back undoes them. Captures are not cleared here, which lets them
                // survive into later iterations.
                if (count >= loop.min) {
                    push(pc, pos);
                    if (!loop.greedy) {
                        pc = loop.exit; // one more iteration only when what follows fails
                        break;
                    }
                }
                if (!step(TraceAction::RepeatIteration, in.token, pos, count + 1))
                    return stopped();
                write(m_loopBase + 2 * in.a + 1, pos);
                ++pc;
                break;
            }
            case Op::RepeatNext: {
                const Loop& loop = m_program.loops()[std::size_t(in.a)];
                const int count = reg(m_loopBase + 2 * in.a);
                // Once the minimum is met, an iteration that consumed nothing fails, otherwise a
                // loop such as (a*)* would never end. On "b" the outer iteration begins and ends
                // at 0, so it is undone along with its capture, and the loop exits with zero
                // iterations. Empty iterations still needed for the minimum are let through.
                if (count >= loop.min && pos == reg(m_loopBase + 2 * in.a + 1)) {
                    ok = false;
                    if (!step(TraceAction::EmptyIteration, in.token, pos, count + 1))
                        return stopped();
                    break;
                }
                write(m_loopBase + 2 * in.a, count + 1);
                pc = loop.check;
                break;
            }
            case Op::LookStart:
                // This choice serves twice: reached by backtracking it means the body failed, and
                // LookEnd uses it as the marker down to which it drops choices.
                push(pc, pos);
                if (!step(TraceAction::GroupEntered, in.token, pos))
                    return stopped();
                ++pc;
                break;
            case Op::LookEnd: {
                // The body matched: its choices go (a lookahead is atomic), its captures stay.
                Choice marker;
                // The first LookStart found is this lookahead's own, because a nested one has
                // already removed its marker by the time it is decided. pop() leaves the trail
                // alone, so the body's writes stay in force yet can still be undone by an older
                // choice.
                do
                    marker = pop();
                while (m_code[std::size_t(marker.pc)].op != Op::LookStart);
                pos = marker.position;
                const Lookahead& look = m_program.lookaheads()[std::size_t(in.a)];
                // For a negated lookahead a matching body is a failure; the backtrack that follows
                // then undoes the body's captures.
                ok = !look.negated;
                if (!step(ok ? TraceAction::AssertionHeld : TraceAction::AssertionFailed, look.wholeToken,
                          pos))
                    return stopped();
                ++pc;
                break;
            }
            case Op::Match:
                if (!step(TraceAction::Success, in.token, pos))
                    return stopped();
                m_trace->matchEnd = pos;
                m_trace->matchCaptures.assign(m_registers.begin(), m_registers.begin() + m_openBase);
                return TraceOutcome::Match;
            }
            if (ok)
                continue;

            // Backtrack to the newest choice that leads somewhere.
            for (;;) {
                if (m_choices.empty()) {
                    // Writes made before the first choice are not on the trail: the attempt
                    // ends with nothing captured.
                    std::fill(m_registers.begin(), m_registers.begin() + m_openBase, -1);
                    m_capturesChanged = true;
                    if (!step(TraceAction::NoMatchHere, 0, m_trace->start))
                        return stopped();
                    return TraceOutcome::NoMatch;
                }
                const Choice choice = pop();
                // Restoring comes before anything below reads a register: the loop count used
                // there must be the one at the time of the choice.
                undoTo(choice.trail);
                pos = choice.position;
                const Instruction& at = m_code[std::size_t(choice.pc)];
                if (at.op == Op::Alternation) {
                    const Alternation& alternation = m_program.alternations()[std::size_t(at.a)];
                    const auto next = std::size_t(choice.extra);
                    // The choice was popped, so it is pushed again only while another alternative
                    // remains. Of three, resuming with extra 1 pushes extra 2; resuming with extra
                    // 2 pushes nothing and tries the last.
                    if (next + 1 < alternation.starts.size())
                        push(choice.pc, pos, choice.extra + 1);
                    if (!step(TraceAction::AlternativeTried, alternation.tokens[next], pos, choice.extra + 1,
                              true))
                        return stopped();
                    pc = alternation.starts[next];
                    break;
                }
                if (at.op == Op::RepeatCheck) {
                    const Loop& loop = m_program.loops()[std::size_t(at.a)];
                    const int count = reg(m_loopBase + 2 * at.a);
                    // The choice means opposite things by kind: a greedy loop leaves, a lazy one
                    // goes on. For a* on "aa" with nothing after it matching, the steps give back
                    // at counts 2, 1 and 0.
                    if (loop.greedy) {
                        if (!step(TraceAction::RepeatGivenBack, at.token, pos, count, true))
                            return stopped();
                        pc = loop.exit;
                    } else {
                        if (!step(TraceAction::RepeatIteration, at.token, pos, count + 1, true))
                            return stopped();
                        write(m_loopBase + 2 * at.a + 1, pos);
                        // Straight into the body: going through RepeatCheck again would push the
                        // same choice and take the exit that has just failed.
                        pc = choice.pc + 1;
                    }
                    break;
                }
                // A lookahead whose body found no match.
                const Lookahead& look = m_program.lookaheads()[std::size_t(at.a)];
                if (!step(look.negated ? TraceAction::AssertionHeld : TraceAction::AssertionFailed,
                          look.wholeToken, pos))
                    return stopped();
                // A negated lookahead holds now and matching goes on after it. A positive one has
                // failed, so the loop continues with the next older choice.
                if (look.negated) {
                    pc = look.exit;
                    break;
                }
            }
        }
    }

    const TraceProgram& m_program;
    const std::vector<Instruction>& m_code;
    const char16_t* m_text;
    const int m_length;
    const int m_groups;
    const TraceOptions& m_options;
    const RunControl* m_control;
    int m_openBase = 0;
    int m_loopBase = 0;
    std::vector<int> m_registers;
    std::vector<std::uint64_t> m_stamps; // the serial of the newest choice when each was last written
    std::vector<Choice> m_choices;
    std::vector<TrailEntry> m_trail;
    std::uint64_t m_serial = 0; // the newest choice's, 0 with none
    std::uint64_t m_nextSerial = 0;
    bool m_capturesChanged = true;
    int m_snapshot = -1; // the newest in Trace::captureSnapshots
    bool m_cancelled = false;
    Trace* m_trace = nullptr;
    qint64 m_stepLimit = 0;
};

} // namespace

// `start` is clamped into the text, its end included. The trace shares ownership of the program
// because captures() and range() read it later.
Trace traceAt(const std::shared_ptr<const TraceProgram>& program, const QString& text, int start,
              const TraceOptions& options, const RunControl* control)
{
    Trace trace;
    trace.program = program;
    Machine machine(*program, text, options, control);
    machine.run(trace, std::clamp(start, 0, static_cast<int>(text.size())), options.stepLimit);
    return trace;
}

// Tries each start in turn and returns the trace of the last attempt only; totalSteps and
// startsTried cover them all. An attempt that matches, is cancelled or hits the limit ends the
// scan.
ScanTrace traceScan(const std::shared_ptr<const TraceProgram>& program, const QString& text, int from,
                    const TraceOptions& options, const RunControl* control)
{
    ScanTrace scan;
    Machine machine(*program, text, options, control);
    // The end of the text is a start too, since an expression may match the empty string there; an
    // empty text thus gets one attempt.
    for (int start = std::clamp(from, 0, static_cast<int>(text.size()));; ++start) {
        scan.trace = Trace{};
        scan.trace.program = program;
        // The step limit is shared by the whole scan: with a limit of 100 and 30 steps spent at
        // the first start, the second may take 70.
        machine.run(scan.trace, start, options.stepLimit - scan.totalSteps);
        ++scan.startsTried;
        scan.totalSteps += scan.trace.totalSteps;
        if (scan.trace.outcome != TraceOutcome::NoMatch || start >= text.size())
            return scan;
    }
}

} // namespace Tracing
