// Exhaustive small cases of the dialect, shared by enumerate.js (the full run, by hand) and
// generate.js (a sample of it in the fixture).
//
// Four slices:
//   terms   every concatenation of one to three terms from TERMS, on every text of length 0 to
//           4 over {a, b}, with and without Global;
//   flags   every concatenation of one or two terms, on every text of length 0 to 3 over
//           {a, B, \n}, with every combination of IgnoreCase, Multiline and Global;
//   padded  every concatenation of one or two terms, on texts of length 1 to 3 over {a, b}
//           placed in runs of other units (PADDED_TEXTS), with and without Global: the
//           engine's start-of-match scan and literal search work 8 or 16 units at a time and
//           the search in chunks of 64 positions, which texts of 4 units never reach. Also
//           with IgnoreCase on the same texts in upper case, and with Multiline on texts where
//           a line break separates the run from the rest;
//   nested  (?:(X)Q1)Q2 and ((X)Q1)Q2 followed by nothing, a back-reference or "b", for every
//           X in NESTED_BODIES and every quantifier Q1, Q2, on the texts of the terms slice.
//
// Each case is answered three ways: by Node's RegExp, and by the reference matcher clearing
// captures at each iteration (which must equal Node) and keeping them (the dialect's answer).
'use strict';

const reference = require('./reference');

// Every quantifier form, greedy and lazy.
const QUANTIFIER_FORMS = ['*', '+', '?', '{0}', '{1}', '{2}', '{0,1}', '{1,2}', '{0,}', '{1,}', '{2,}', '{0,2}'];
const QUANTIFIERS = QUANTIFIER_FORMS.flatMap((q) => [q, q + '?']);

// [kind, source]. The kinds name the shapes that disagreements are grouped by.
const TERMS = [
    ['char', 'a'], ['char', 'b'], ['dot', '.'],
    ['class', '[ab]'], ['class', '[^a]'], ['class', '[^ab]'],
    ...['*', '+', '?', '{0}', '{2}', '{1,2}', '{0,}', '{2,}'].flatMap((q) => [q, q + '?']).map((q) => ['loop-char', 'a' + q]),
    ['loop-char', 'b*'], ['loop-char', 'b??'], ['loop-char', 'a{1,}?'],
    ['loop-class', '[ab]*'], ['loop-class', '[ab]+?'], ['loop-class', '.??'], ['loop-class', '[^a]{1,}'],
    ['group', '(a)'], ['group', '(b)'], ['group', '()'], ['group', '(?:)'],
    ['alt-empty', '(a|)'], ['alt-empty', '(|a)'], ['alt-empty', '(?:a|)'], ['alt-empty', '(?:|b)'], ['alt-empty', '(?:a$|)'],
    ['alt', '(a|b)'], ['alt', '(?:a|ab)'], ['alt', '(?:b|ab)'], ['alt', '(?:^|b)'],
    ['loop-group', '(a|)*'], ['loop-group', '(?:a|)+'], ['loop-group', '(a?)+?'], ['loop-group', '(?:(a)|b)+'],
    ['loop-group', '(a|b)*?'], ['loop-group', '(b)?'], ['loop-group', '(?:a|b){2}'], ['loop-group', '(|a)+'],
    ['look', '(?=a)'], ['look', '(?!a)'], ['look', '(?=[ab]b)'], ['look', '(?=(a))'], ['look', '(?!(a))'],
    ['look', '(?=(a*))'],
    ['loop-look', '(?=(a))?'], ['loop-look', '(?!b){2}'], ['loop-look', '(?:\\b|$)*'],
    ['backref', '\\1'], ['backref', '\\2'],
    ['anchor', '^'], ['anchor', '$'], ['boundary', '\\b'], ['boundary', '\\B'],
];

const NESTED_BODIES = ['a', 'a|b', 'ab|a', 'a?', 'a??', 'a*', 'a*?', 'a|', '|a', 'a?|b', 'b|a?', ''];
const NESTED_SHAPES = [
    { outer: (x, q1, q2) => `(?:(${x})${q1})${q2}`, name: '(?:(X)Q1)Q2', suffixes: ['', '\\1', 'b'] },
    { outer: (x, q1, q2) => `((${x})${q1})${q2}`, name: '((X)Q1)Q2', suffixes: ['', '\\1', '\\2', 'b'] },
];

function textsOver(alphabet, maxLength) {
    const texts = [''];
    let layer = [''];
    for (let length = 1; length <= maxLength; ++length) {
        layer = layer.flatMap((t) => alphabet.map((ch) => t + ch));
        texts.push(...layer);
    }
    return texts;
}

const AB_TEXTS = textsOver(['a', 'b'], 4);
const FLAG_TEXTS = textsOver(['a', 'B', '\n'], 3);
// Texts of length 1 to 3 after and before runs of 15 to 64 other units, and two of them apart:
// across the 16 units that the vector scans take at a time and the search's first chunk of 64
// positions.
function paddedTexts(cores, joint) {
    const texts = [];
    for (const core of cores) {
        for (const k of [15, 16, 17, 64])
            texts.push('c'.repeat(k) + joint + core, core + joint + 'c'.repeat(k));
        if (!joint)
            texts.push('a'.repeat(16) + core, core + 'c'.repeat(16) + core);
    }
    return texts;
}
const PADDED_CORES = AB_TEXTS.filter((t) => t.length >= 1 && t.length <= 3);
const PADDED_TEXTS = [
    { flags: { ignoreCase: false, multiline: false }, texts: paddedTexts(PADDED_CORES, '') },
    { flags: { ignoreCase: true, multiline: false }, texts: paddedTexts(PADDED_CORES.map((t) => t.toUpperCase()), '') },
    { flags: { ignoreCase: false, multiline: true }, texts: paddedTexts(PADDED_CORES, '\n') },
];

const PLAIN = [{ ignoreCase: false, multiline: false }];
const ALL_FLAGS = [false, true].flatMap((i) => [false, true].map((m) => ({ ignoreCase: i, multiline: m })));

const SLICES = ['terms', 'flags', 'padded', 'nested'];

function canMatchEmpty(body) {
    return new RegExp(`^(?:${body})$`).test('');
}

// Every unit of the enumeration: a pattern with its texts and flag sets, and the shape it is
// reported under. Deterministic order.
function* units(options) {
    const slices = (options && options.slices) || SLICES;
    if (slices.includes('terms')) {
        for (const combination of termCombinations(3))
            yield { slice: 'terms', shape: combination.map((t) => t[0]).join(' '), pattern: combination.map((t) => t[1]).join(''),
                    texts: AB_TEXTS, flagSets: PLAIN };
    }
    if (slices.includes('flags')) {
        for (const combination of termCombinations(2))
            yield { slice: 'flags', shape: combination.map((t) => t[0]).join(' '), pattern: combination.map((t) => t[1]).join(''),
                    texts: FLAG_TEXTS, flagSets: ALL_FLAGS };
    }
    if (slices.includes('padded')) {
        for (const combination of termCombinations(2))
            for (const { flags, texts } of PADDED_TEXTS)
                yield { slice: 'padded', shape: combination.map((t) => t[0]).join(' '), pattern: combination.map((t) => t[1]).join(''),
                        texts, flagSets: [flags] };
    }
    if (slices.includes('nested')) {
        for (const shape of NESTED_SHAPES)
            for (const x of NESTED_BODIES)
                for (const q1 of QUANTIFIERS)
                    for (const q2 of QUANTIFIERS)
                        for (const suffix of shape.suffixes)
                            yield { slice: 'nested', shape: `${shape.name}${suffix} X ${canMatchEmpty(x) ? 'can' : 'cannot'} match empty`,
                                    pattern: shape.outer(x, q1, q2) + suffix, texts: AB_TEXTS, flagSets: PLAIN };
    }
}

function* termCombinations(maxTerms) {
    for (let n = 1; n <= maxTerms; ++n) {
        const index = new Array(n).fill(0);
        for (;;) {
            yield index.map((i) => TERMS[i]);
            let k = n - 1;
            while (k >= 0 && ++index[k] === TERMS.length)
                index[k--] = 0;
            if (k < 0)
                break;
        }
    }
}

// True when a capturing group sits inside a quantifier that allows more than one iteration:
// only then can clearing and keeping captures give different answers.
function retentionCanMatter(node) {
    switch (node.t) {
    case 'disjunction':
        return node.alternatives.some((terms) => terms.some(retentionCanMatter));
    case 'repeat':
        return (node.max > 1 && node.parenCount > 0) || retentionCanMatter(node.atom);
    case 'look':
    case 'group':
    case 'capture':
        return retentionCanMatter(node.body);
    default:
        return false;
    }
}

function nodeMatches(re, text) {
    const matches = [];
    re.lastIndex = 0;
    for (;;) {
        const m = re.exec(text);
        if (!m)
            break;
        matches.push({ index: m.index, value: m[0], submatches: m.slice(1).map((s) => (s === undefined ? null : s)) });
        if (m[0].length === 0)
            re.lastIndex = m.index + 1;
    }
    return matches;
}

const sameMatches = (a, b) => JSON.stringify(a) === JSON.stringify(b);

// Every case of one unit: {pattern, text, ignoreCase, multiline, global, node, expect}, where
// `node` is Node's matches and `expect` the dialect's (the reference matcher keeping captures).
// `referenceFaults` receives the cases where the reference matcher clearing captures does not
// give Node's answer.
function answerUnit(unit, referenceFaults) {
    const cases = [];
    const retention = retentionCanMatter(reference.parse(unit.pattern).tree);
    for (const flags of unit.flagSets) {
        const re = new RegExp(unit.pattern, (flags.ignoreCase ? 'i' : '') + (flags.multiline ? 'm' : '') + 'g');
        const clearing = reference.compile(unit.pattern, { ...flags, retain: false });
        const keeping = retention ? reference.compile(unit.pattern, { ...flags, retain: true }) : null;
        for (const text of unit.texts) {
            const node = nodeMatches(re, text);
            const cleared = reference.execute(clearing, text, true);
            if (!sameMatches(node, cleared))
                referenceFaults.push({ ...unit, ...flags, text, node, reference: cleared });
            const expect = keeping ? reference.execute(keeping, text, true) : node;
            for (const global of [false, true]) {
                const first = (list) => (global ? list : list.slice(0, 1));
                cases.push({ unit, pattern: unit.pattern, text, ...flags, global, node: first(node), expect: first(expect) });
            }
        }
    }
    return cases;
}

module.exports = { SLICES, TERMS, QUANTIFIERS, NESTED_BODIES, NESTED_SHAPES, AB_TEXTS, FLAG_TEXTS, units, answerUnit, sameMatches };
