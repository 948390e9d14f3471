// A small backtracking matcher for the dialect, written from the ECMAScript pattern semantics
// (the matcher and continuation functions of the RegExp chapter, Annex B syntax without the
// u flag) so that it can answer where Node cannot: with `retain` set, a repeated atom does not
// clear the captures inside it at the start of each iteration, which is the dialect's rule (a
// capture in a repeated group keeps the value of the last iteration that set it). Without
// `retain` it must give exactly Node's answers; enumerate.js checks that over its whole
// enumeration and generate.js over every case it takes from it.
//
// It covers what the enumerations write: literal characters, ".", classes with ranges, the
// escapes \b \B \d \D \w \W, decimal escapes (back-references, or legacy octal where the number
// exceeds the groups), groups, lookaheads (quantifiable, as Annex B allows), every quantifier,
// ^ and $. Anything else is refused with an exception rather than answered wrongly.
'use strict';

const LINE_TERMINATORS = new Set([0x0a, 0x0d, 0x2028, 0x2029]);

function isWordUnit(code) {
    return (code >= 0x30 && code <= 0x39) || (code >= 0x41 && code <= 0x5a) || (code >= 0x61 && code <= 0x7a) ||
        code === 0x5f;
}

// Canonicalize without the u flag: the single-unit upper case, unless that would turn a
// non-ASCII unit into an ASCII one.
function canonicalize(code) {
    const upper = String.fromCharCode(code).toUpperCase();
    if (upper.length !== 1)
        return code;
    const cu = upper.charCodeAt(0);
    if (code >= 128 && cu < 128)
        return code;
    return cu;
}

// For ignore-case sets: every unit whose canonical form is a given unit.
let foldClasses = null;
function unitsFoldingTo(canonical) {
    if (!foldClasses) {
        foldClasses = new Map();
        for (let u = 0; u <= 0xffff; ++u) {
            const cc = canonicalize(u);
            if (cc === u)
                continue;
            if (!foldClasses.has(cc))
                foldClasses.set(cc, [cc]);
            foldClasses.get(cc).push(u);
        }
    }
    return foldClasses.get(canonical) || [canonical];
}

// ---------------------------------------------------------------------------------------------
// Parsing into a tree.

const DIGIT = [[0x30, 0x39]];
const WORD = [[0x30, 0x39], [0x41, 0x5a], [0x5f, 0x5f], [0x61, 0x7a]];

function complement(ranges) {
    const out = [];
    let next = 0;
    for (const [lo, hi] of [...ranges].sort((a, b) => a[0] - b[0])) {
        if (lo > next)
            out.push([next, lo - 1]);
        next = Math.max(next, hi + 1);
    }
    if (next <= 0xffff)
        out.push([next, 0xffff]);
    return out;
}

function countCapturingGroups(pattern) {
    let count = 0;
    let inClass = false;
    for (let i = 0; i < pattern.length; ++i) {
        const ch = pattern[i];
        if (ch === '\\')
            ++i;
        else if (inClass)
            inClass = ch !== ']';
        else if (ch === '[')
            inClass = true;
        else if (ch === '(' && pattern[i + 1] !== '?')
            ++count;
    }
    return count;
}

function parse(pattern) {
    const totalGroups = countCapturingGroups(pattern);
    let pos = 0;
    let groupsSoFar = 0;
    const fail = (what) => {
        throw new Error(`reference matcher: ${what} at ${pos} in ${JSON.stringify(pattern)}`);
    };
    const peek = () => pattern[pos];
    const eat = (s) => {
        if (pattern.startsWith(s, pos)) {
            pos += s.length;
            return true;
        }
        return false;
    };

    function disjunction() {
        const alternatives = [alternative()];
        while (eat('|'))
            alternatives.push(alternative());
        return { t: 'disjunction', alternatives };
    }

    function alternative() {
        const terms = [];
        while (pos < pattern.length && peek() !== '|' && peek() !== ')')
            terms.push(term());
        return terms;
    }

    function term() {
        const parenIndex = groupsSoFar;
        if (eat('^'))
            return { t: 'start' };
        if (eat('$'))
            return { t: 'end' };
        if (eat('\\b'))
            return { t: 'boundary', negated: false };
        if (eat('\\B'))
            return { t: 'boundary', negated: true };
        let atom;
        if (eat('(?=') || eat('(?!')) {
            const negated = pattern[pos - 1] === '!';
            atom = { t: 'look', negated, body: disjunction() };
            if (!eat(')'))
                fail('unclosed lookahead');
        } else {
            atom = plainAtom();
        }
        const q = quantifier();
        if (!q)
            return atom;
        return { t: 'repeat', atom, ...q, parenIndex, parenCount: groupsSoFar - parenIndex };
    }

    function quantifier() {
        let min, max;
        if (eat('*')) {
            min = 0; max = Infinity;
        } else if (eat('+')) {
            min = 1; max = Infinity;
        } else if (eat('?')) {
            min = 0; max = 1;
        } else {
            const m = /^\{(\d+)(,(\d*))?\}/.exec(pattern.slice(pos));
            if (!m)
                return null;
            pos += m[0].length;
            min = Number(m[1]);
            max = m[2] === undefined ? min : m[3] === '' ? Infinity : Number(m[3]);
            if (max < min)
                fail('quantifier out of order');
        }
        const greedy = !eat('?');
        return { min, max, greedy };
    }

    function plainAtom() {
        if (eat('(?:')) {
            const body = disjunction();
            if (!eat(')'))
                fail('unclosed group');
            return { t: 'group', body };
        }
        if (eat('(')) {
            const index = ++groupsSoFar;
            const body = disjunction();
            if (!eat(')'))
                fail('unclosed group');
            return { t: 'capture', index, body };
        }
        if (eat('.'))
            return { t: 'set', ranges: complement([...LINE_TERMINATORS].map((u) => [u, u])), negated: false };
        if (eat('['))
            return characterClass();
        if (eat('\\'))
            return atomEscape();
        const ch = peek();
        if (ch === undefined || '*+?{}()|]'.includes(ch))
            fail(`unsupported ${JSON.stringify(ch)}`);
        ++pos;
        return literal(ch.charCodeAt(0));
    }

    function literal(code) {
        return { t: 'set', ranges: [[code, code]], negated: false };
    }

    function atomEscape() {
        const digits = /^\d+/.exec(pattern.slice(pos));
        if (digits && digits[0][0] !== '0') {
            const n = Number(digits[0]);
            if (n <= totalGroups) {
                pos += digits[0].length;
                return { t: 'backref', index: n };
            }
        }
        if (digits) {
            // Annex B: a number beyond the groups is a legacy octal escape, or 8 or 9 itself.
            if (digits[0][0] === '8' || digits[0][0] === '9') {
                ++pos;
                return literal(digits[0].charCodeAt(0));
            }
            const octal = /^[0-3][0-7]{0,2}|^[4-7][0-7]?/.exec(pattern.slice(pos))[0];
            pos += octal.length;
            return literal(parseInt(octal, 8));
        }
        const ranges = classEscape();
        if (ranges)
            return ranges;
        const ch = peek();
        if (ch === undefined || /[a-zA-Z]/.test(ch))
            fail(`unsupported escape \\${ch}`);
        ++pos;
        return literal(ch.charCodeAt(0));
    }

    function classEscape() {
        const table = { d: [DIGIT, false], D: [DIGIT, true], w: [WORD, false], W: [WORD, true] };
        const entry = table[peek()];
        if (!entry)
            return null;
        ++pos;
        return { t: 'set', ranges: entry[1] ? complement(entry[0]) : entry[0], negated: false };
    }

    function characterClass() {
        const negated = eat('^');
        const ranges = [];
        const classAtom = () => {
            if (eat('\\')) {
                const set = classEscape();
                if (set)
                    return { set: set.ranges };
                const ch = peek();
                if (ch === undefined || /[a-zA-Z0-9]/.test(ch))
                    fail(`unsupported class escape \\${ch}`);
                ++pos;
                return { code: ch.charCodeAt(0) };
            }
            const ch = peek();
            if (ch === undefined)
                fail('unclosed class');
            ++pos;
            return { code: ch.charCodeAt(0) };
        };
        while (!eat(']')) {
            const first = classAtom();
            if (peek() === '-' && pattern[pos + 1] !== ']' && pattern[pos + 1] !== undefined) {
                ++pos;
                const last = classAtom();
                if (first.set || last.set) {
                    // Annex B: a class escape at either end is the union with "-".
                    ranges.push(...(first.set || [[first.code, first.code]]), [0x2d, 0x2d],
                                ...(last.set || [[last.code, last.code]]));
                } else {
                    if (last.code < first.code)
                        fail('range out of order');
                    ranges.push([first.code, last.code]);
                }
            } else {
                ranges.push(...(first.set || [[first.code, first.code]]));
            }
        }
        return { t: 'set', ranges, negated };
    }

    const tree = disjunction();
    if (pos !== pattern.length)
        fail('unbalanced parenthesis');
    return { tree, groups: totalGroups };
}

// ---------------------------------------------------------------------------------------------
// Matchers: m(state, continuation) gives the final state or null. A state is {e, caps}, caps
// indexed from 1, undefined for a group that has not taken part; states are never changed in
// place, so backtracking needs no undo.

function compile(pattern, options) {
    const { tree, groups } = parse(pattern);
    const ignoreCase = !!options.ignoreCase;
    const multiline = !!options.multiline;
    const retain = !!options.retain;
    let input = '';

    const canon = ignoreCase ? canonicalize : (u) => u;

    function setMatcher(node) {
        const inRanges = (u) => node.ranges.some(([lo, hi]) => u >= lo && u <= hi);
        // The set "contains" a unit when some member has the same canonical form.
        const contains = ignoreCase
            ? (u) => inRanges(u) || unitsFoldingTo(canonicalize(u)).some(inRanges)
            : inRanges;
        const cache = new Map();
        return (x, c) => {
            if (x.e >= input.length)
                return null;
            const u = input.charCodeAt(x.e);
            let found = cache.get(u);
            if (found === undefined) {
                found = contains(u);
                cache.set(u, found);
            }
            if (found === node.negated)
                return null;
            return c({ e: x.e + 1, caps: x.caps });
        };
    }

    function wordAt(e) {
        return e >= 0 && e < input.length && isWordUnit(input.charCodeAt(e));
    }

    function sequence(matchers) {
        return matchers.reduceRight((rest, m) => (x, c) => m(x, (y) => rest(y, c)), (x, c) => c(x));
    }

    function build(node) {
        switch (node.t) {
        case 'disjunction': {
            const alternatives = node.alternatives.map((terms) => sequence(terms.map(build)));
            if (alternatives.length === 1)
                return alternatives[0];
            return (x, c) => {
                for (const m of alternatives) {
                    const r = m(x, c);
                    if (r)
                        return r;
                }
                return null;
            };
        }
        case 'start':
            return (x, c) => (x.e === 0 || (multiline && LINE_TERMINATORS.has(input.charCodeAt(x.e - 1))) ? c(x) : null);
        case 'end':
            return (x, c) => (x.e === input.length || (multiline && LINE_TERMINATORS.has(input.charCodeAt(x.e))) ? c(x)
                                                                                                                  : null);
        case 'boundary':
            return (x, c) => ((wordAt(x.e - 1) !== wordAt(x.e)) !== node.negated ? c(x) : null);
        case 'look': {
            const m = build(node.body);
            return (x, c) => {
                const r = m(x, (y) => y);
                if (node.negated)
                    return r ? null : c(x);
                return r ? c({ e: x.e, caps: r.caps }) : null;
            };
        }
        case 'group':
            return build(node.body);
        case 'capture': {
            const m = build(node.body);
            return (x, c) => m(x, (y) => {
                const caps = y.caps.slice();
                caps[node.index] = input.slice(x.e, y.e);
                return c({ e: y.e, caps });
            });
        }
        case 'backref':
            return (x, c) => {
                const s = x.caps[node.index];
                if (s === undefined)
                    return c(x);
                const f = x.e + s.length;
                if (f > input.length)
                    return null;
                for (let i = 0; i < s.length; ++i)
                    if (canon(s.charCodeAt(i)) !== canon(input.charCodeAt(x.e + i)))
                        return null;
                return c({ e: f, caps: x.caps });
            };
        case 'set':
            return setMatcher(node);
        case 'repeat':
            return repeatMatcher(build(node.atom), node);
        default:
            throw new Error(`reference matcher: node ${node.t}`);
        }
    }

    function repeatMatcher(m, q) {
        const { greedy, parenIndex, parenCount } = q;
        const repeat = (min, max, x, c) => {
            if (max === 0)
                return c(x);
            const d = (y) => {
                // An iteration after the minimum that matches the empty string fails.
                if (min === 0 && y.e === x.e)
                    return null;
                return repeat(min === 0 ? 0 : min - 1, max === Infinity ? Infinity : max - 1, y, c);
            };
            let caps = x.caps;
            if (!retain && parenCount > 0) {
                caps = caps.slice();
                for (let k = parenIndex + 1; k <= parenIndex + parenCount; ++k)
                    caps[k] = undefined;
            }
            const xr = { e: x.e, caps };
            if (min !== 0)
                return m(xr, d);
            if (!greedy) {
                const z = c(x);
                return z || m(xr, d);
            }
            return m(xr, d) || c(x);
        };
        return (x, c) => repeat(q.min, q.max, x, c);
    }

    const matcher = build(tree);
    return {
        groups,
        // The match starting exactly at `start`, or null.
        matchAt(text, start) {
            input = text;
            const r = matcher({ e: start, caps: new Array(groups + 1) }, (y) => y);
            if (!r)
                return null;
            const submatches = [];
            for (let k = 1; k <= groups; ++k)
                submatches.push(r.caps[k] === undefined ? null : r.caps[k]);
            return { index: start, value: text.slice(start, r.e), submatches };
        },
    };
}

// The probe's answer format: every match from left to right with `global` (one unit further
// after an empty match), otherwise the first one only.
function execute(compiled, text, global) {
    const matches = [];
    let from = 0;
    while (from <= text.length) {
        let found = null;
        for (let i = from; i <= text.length && !found; ++i)
            found = compiled.matchAt(text, i);
        if (!found)
            break;
        matches.push(found);
        if (!global)
            break;
        from = found.index + Math.max(found.value.length, 1);
    }
    return matches;
}

module.exports = { compile, execute, parse };
