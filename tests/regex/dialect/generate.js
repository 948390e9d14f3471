#!/usr/bin/env node
// Writes cases.jsonl: expressions, subjects, flags and replacements with the answers of the
// dialect, for tst_dialect_fixture to replay through RegexEngine.
//
// The answers come from this Node's RegExp without the u flag, which is the reference for the
// dialect, with these exceptions:
//   - lookbehind and named groups, which Node accepts, are errors in the dialect;
//   - captures inside a repeated group keep the value of the last iteration that set them,
//     where Node clears them at every iteration. Random cases where that could matter are
//     not written; the "retention" group carries hand-computed answers, and the "enum-" groups
//     (a sample of enumeration.js) answers from reference.js, a matcher that can keep them.
//
// Usage: node generate.js [output]   (default: cases.jsonl beside this script)
// The output is deterministic for a given Node version.
'use strict';

const fs = require('fs');
const path = require('path');
const enumeration = require('./enumeration');
const reference = require('./reference');

const SEED = 20240611;
const RANDOM_CASES = 3000;
const MUTANT_ERRORS = 250;

// ---------------------------------------------------------------------------------------------
// Seeded random numbers (mulberry32).
function makeRandom(seed) {
    let a = seed >>> 0;
    const next = () => {
        a = (a + 0x6D2B79F5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    return {
        next,
        int: (lo, hi) => lo + Math.floor(next() * (hi - lo + 1)),  // inclusive
        chance: (p) => next() < p,
        pick: (list) => list[Math.floor(next() * list.length)],
    };
}
const rnd = makeRandom(SEED);

// ---------------------------------------------------------------------------------------------
// Node's answers.

function flagsOf(c) {
    return (c.ignoreCase ? 'i' : '') + (c.multiline ? 'm' : '');
}

// Execute as the scripting RegExp object does it: with Global every match from left to right,
// one code unit further after an empty match; without Global the first match only.
function nodeExecute(pattern, text, c) {
    const re = new RegExp(pattern, flagsOf(c) + 'g');
    const matches = [];
    re.lastIndex = 0;
    for (;;) {
        const m = re.exec(text);
        if (!m)
            break;
        matches.push({
            index: m.index,
            value: m[0],
            submatches: m.slice(1).map((s) => (s === undefined ? null : s)),
        });
        if (!c.global)
            break;
        if (m[0].length === 0)
            re.lastIndex = m.index + 1;
    }
    return matches;
}

function nodeReplace(pattern, text, c, replacement) {
    const re = new RegExp(pattern, flagsOf(c) + (c.global ? 'g' : ''));
    return text.replace(re, replacement);
}

// True when the pattern uses "(?<" outside a class: lookbehind or a named group, both of which
// Node accepts and the dialect rejects.
function usesAngleGroup(pattern) {
    let inClass = false;
    for (let i = 0; i < pattern.length; ++i) {
        const ch = pattern[i];
        if (ch === '\\') {
            ++i;
            continue;
        }
        if (inClass) {
            if (ch === ']')
                inClass = false;
        } else if (ch === '[') {
            inClass = true;
        } else if (ch === '(' && pattern.startsWith('(?<', i)) {
            return true;
        }
    }
    return false;
}

function nodeCompiles(pattern) {
    try {
        new RegExp(pattern);
        return true;
    } catch (e) {
        return false;
    }
}

// The expected answer in the probe's output format: {ok, matches, replaced} or {ok: false}.
function nodeAnswer(c) {
    if (usesAngleGroup(c.pattern) || !nodeCompiles(c.pattern))
        return { ok: false };
    const answer = { ok: true, matches: nodeExecute(c.pattern, c.text, c) };
    if (c.replacement !== undefined)
        answer.replaced = nodeReplace(c.pattern, c.text, c, c.replacement);
    return answer;
}

// ---------------------------------------------------------------------------------------------
// Case records.

const cases = [];
const counters = {};

function parseFlags(flags) {
    flags = flags || '';
    return { ignoreCase: flags.includes('i'), multiline: flags.includes('m'), global: flags.includes('g') };
}

function makeCase(group, pattern, text, flags, replacement) {
    const c = { group, pattern, text, ...parseFlags(flags) };
    if (replacement !== undefined && replacement !== null)
        c.replacement = replacement;
    return c;
}

function push(c, expect, extra) {
    counters[c.group] = (counters[c.group] || 0) + 1;
    const id = c.group + '-' + String(counters[c.group]).padStart(4, '0');
    const record = { id, group: c.group, pattern: c.pattern, text: c.text, ignoreCase: c.ignoreCase,
                     multiline: c.multiline, global: c.global };
    if (c.replacement !== undefined)
        record.replacement = c.replacement;
    record.expect = expect;
    Object.assign(record, extra || {});
    cases.push(record);
}

// A curated case answered by Node; `compiles` states whether the expression is valid.
function curated(group, pattern, text, flags, replacement, compiles) {
    const c = makeCase(group, pattern, text, flags, replacement);
    const answer = nodeAnswer(c);
    if (answer.ok !== compiles)
        throw new Error(`${group}: ${JSON.stringify(pattern)} was expected ${compiles ? 'to compile' : 'to fail'}`);
    push(c, answer);
}

// ---------------------------------------------------------------------------------------------
// The shipped catalogue, exactly as it stands, each on texts that exercise it.

const catalogue = [
    ['<(\\S*?)[^>]*>.*?</\\1>|<.*? />', ['<b>粗体</b> <a href="x.html">链接</a> <br /> <p>一<p>二</p>', '<div>\r\n</div><i>x</I>']],
    ['href *= *[\'"]*(\\S+)["\']', ['<a href="http://example.com/a.html">示例</a> <a href = \'b.htm\'>b</a> HREF="C.HTM"']],
    ['\\<a href *= *[\'"]*(\\S+)["\'].*\\>(.[^\\<]*)?\\</a>', ['<a href="c.html">标题</a>\n<a href=\'d.htm\'></a> <A HREF="e.htm">E</A>']],
    ['[a-zA-z]+://[^\\s]*', ['访问 http://www.example.com/path?q=1 或 ftp://files.example.org/x\n以及 Https://A_b.cn[1] ://x']],
    ['\\d+\\.\\d+\\.\\d+\\.\\d+', ['服务器 192.168.0.1 和 10.0.0.255，版本 1.2.3，地址 1.2.3.4.5']],
    ['\\w+([-+.]\\w+)*@\\w+([-.]\\w+)*\\.\\w+([-.]\\w+)*', ['联系 john.smith@example.com, a-b+c@mail.example.co.uk 或 bad@ 以及 x@y.z 与 张三@例子.中国']],
    ['\\<img.*src *= *[\'"]*(\\S+)["\'].*\\>', ['<img src="a.png" alt="x">\n<IMG SRC=\'b.jpg\'>\n<img class="c" src = "c.gif" />']],
    ['^[a-zA-Z][a-zA-Z0-9_]{4,15}$', ['user_01', '1abcde', 'alice_1\nbob\ncharlie_99\r\nAbcdefghijklmnopq']],
    ['\\d{3}-\\d{8}|\\d{4}-\\d{7}', ['010-12345678 0755-1234567 12-345 0755-12345678']],
    ['[1-9][0-9]{4,}', ['QQ 12345 和 023456 及 9876543210 与 1234']],
    ['[1-9]\\d{5}(?!\\d)', ['邮编 100080 和 2000001 及 012345，2000002x']],
    ['\\d{15}|\\d{18}', ['110105199001011234 和 123456789012345 和 12345678901234567X']],
    ['[\\u4e00-\\u9fa5]', ['Hello 世界，正则表达式！〇龥龦']],
    ['[^\\x00-\\xff]', ['abc中文，ｆｕｌｌ😀é\u00ff\u0100']],
    ['\\n\\s*\\r', ['a\n\r\nb\n  \t\r\nc\r\n\r\n']],
    ['^\\s*|\\s*$', ['  hello world \t', '  a  \r\n  b  ', '']],
    ['开头([\\s\\S]*?)结尾', ['开头第一行\r\n第二行结尾 开头X结尾 开头结尾']],
    ['^[A-Za-z]+$', ['Hello', 'Hello\nWORLD\nabc\nabc123\nfoo_bar\n123']],
    ['^[A-Z]+$', ['WORLD', 'Hello\nWORLD\nabc\nabc123\nfoo_bar\n123']],
    ['^[a-z]+$', ['abc', 'Hello\nWORLD\nabc\nabc123\nfoo_bar\n123']],
    ['^[A-Za-z0-9]+$', ['abc123', 'Hello\nWORLD\nabc\nabc123\nfoo_bar\n123']],
    ['^\\w+$', ['foo_bar', 'Hello\nWORLD\nabc\nabc123\nfoo_bar\n123\n中文']],
    ['^[1-9]\\d*$', ['123', '123\n-45\n0\n-0\n3.14\n-2.5\n0.0\n.5\n007\n-0.001\n10.']],
    ['^-[1-9]\\d*$ ', ['-45 ', '-45', '123\n-45 \n0']],
    ['^-?[1-9]\\d*$', ['-45', '123\n-45\n0\n-0\n3.14\n-2.5\n0.0\n.5\n007\n-0.001\n10.']],
    ['^[1-9]\\d*|0$', ['0', '123\n-45\n0\n-0\n3.14\n-2.5\n0.0\n.5\n007\n-0.001\n10.']],
    ['^-[1-9]\\d*|0$', ['-7', '123\n-45\n0\n-0\n3.14\n-2.5\n0.0\n.5\n007\n-0.001\n10.']],
    ['^[1-9]\\d*\\.\\d*|0\\.\\d*[1-9]\\d*$', ['3.14', '123\n-45\n0\n-0\n3.14\n-2.5\n0.0\n.5\n007\n-0.001\n10.\n0.25']],
    ['^-([1-9]\\d*\\.\\d*|0\\.\\d*[1-9]\\d*)$', ['-2.5', '123\n-45\n0\n-0\n3.14\n-2.5\n0.0\n.5\n007\n-0.001\n10.']],
    ['^-([1-9]\\d*\\.\\d*|0\\.\\d*[1-9]\\d*)$', ['-0.001', '-1.\n-0.0\n-0.5x\n-12.75']],
    ['^[1-9]\\d*\\.\\d*|0\\.\\d*[1-9]\\d*|0?\\.0+|0$', ['.00', '123\n-45\n0\n-0\n3.14\n-2.5\n0.0\n.5\n007\n-0.001\n10.']],
    ['^(-([1-9]\\d*\\.\\d*|0\\.\\d*[1-9]\\d*))|0?\\.0+|0$', ['-3.5', '123\n-45\n0\n-0\n3.14\n-2.5\n0.0\n.5\n007\n-0.001\n10.']],
];
if (catalogue.length !== 32)
    throw new Error('the catalogue has 32 expressions');

const catalogueRuns = [['g', '[$&]'], ['gm', '<$1|$2>'], ['gim', undefined], ['', "$'"], ['im', '$`#']];
for (const [pattern, texts] of catalogue)
    for (const text of texts)
        for (const [flags, replacement] of catalogueRuns)
            curated('catalogue', pattern, text, flags, replacement, true);

// ---------------------------------------------------------------------------------------------
// Examples in the manner of the ECMAScript text on regular expressions (answers from Node).

const ecmaExamples = [
    ['a[a-z]{2,4}', 'abcdefghi'],
    ['a[a-z]{2,4}?', 'abcdefghi'],
    ['(aa|aabaac|ba|b|c)*', 'aabaac'],
    ['^(a+)\\1*,\\1+$', 'aaaaaaaaaa,aaaaaaaaaaaaaaa', '', '$1'],
    ['(a*)*', 'b'],
    ['(a*)b\\1+', 'baaaac'],
    ['(?=(a+))', 'baaabac'],
    ['(?=(a+))a*b\\1', 'baaabac'],
    ['(.*?)a(?!(a+)b\\2c)\\2(.*)', 'baaabaac'],
    ['(a*)+', 'b'],
    ['(a|ab)(c|bcd)(d*)', 'abcd'],
    ['\\u0041\\x42\\103', 'ABC'],
    ['[^abc]', 'abcd'],
    ['(?:ab|cd)+|ef', 'xabcdefx', 'g'],
    ['(\\d{3})-(\\d{4})', 'call 555-1234 or 555-9876', 'g', '$2-$1'],
    ['(\\w+)\\s(\\w+)', 'John Smith', '', '$2, $1'],
    ['\\bfoo\\b', 'foo foobar barfoo foo', 'g', 'X'],
    ['x*', 'abc', 'g', '-'],
    ['(?:)', 'abc', 'g', '|'],
    ['^|$', 'ab\ncd', 'gm', '#'],
    ['[\\d.]+', 'v1.2.3 and 4.5', 'g'],
    ['(a)|b', 'b', ''],
    ['((a)|b)', 'b', ''],
    ['a|ab', 'abc', ''],
    ['((a)|(ab))((c)|(bc))', 'abc', ''],
    ['a[\\s\\S]*?b', 'a\nb\nb', 'g'],
    ['[\\b]', '\b', 'g'],
    ['\\bJava\\B', 'JavaScript Java', 'g'],
];
for (const [pattern, text, flags, replacement] of ecmaExamples)
    curated('ecma', pattern, text, flags === undefined ? 'g' : flags, replacement, true);

// ---------------------------------------------------------------------------------------------
// Every rule and escape of the dialect, group by group (answers from Node).

const ruleCases = {
    // \N is a backreference up to the number of groups in the whole pattern, otherwise octal
    // (or the digit itself for 8 and 9); \0 and octal escapes up to \377.
    'escape-octal': [
        ['\\1(a)', 'aa'], ['(a)\\1', 'aa a'], ['\\1', '\x01 1'], ['\\8', '8\\8'], ['\\9', '9'],
        ['(a)\\2', 'a\x02 a2'], ['\\12', '\n12'], ['(a)\\12', 'a\n a2 a\x012'],
        ['(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)\\12', 'abcdefghijkll abcdefghijkl\n'],
        ['(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)\\11', 'abcdefghija1 abcdefghij\t'],
        ['(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)\\10', 'abcdefghijj abcdefghij\b'],
        ['\\0', 'a\0b'], ['\\00', '\0'], ['\\012', '\n'], ['\\377', '\xff'], ['\\400', ' 0\u0100'],
        ['\\47', "'"], ['\\08', '\x008'], ['\\18', '\x018'], ['\\777', '?7'], ['[\\1]', '\x011'],
        ['[\\8]', '8\\'], ['[\\12]', '\n12'], ['(a)[\\1]', 'a\x01a1'], ['[\\0]', '\0'],
        ['(a)\\1?b', 'ab aab'], ['\\1(a)\\1', 'aa'],
    ],
    // \cX for a letter; any other \c is a backslash and c outside classes.
    'escape-c': [
        ['\\cJ', '\n'], ['\\cj', '\n'], ['\\cA\\cz', '\x01\x1a'], ['\\c1', '\\c1'], ['\\c', '\\c'],
        ['\\c_', '\\c_'], ['\\c*', '\\ccc \\'], ['[\\c1]', '\x11'], ['[\\c_]', '\x1f'], ['[\\cJ]', '\n'],
        ['[\\c]', '\\c'], ['[\\c*]', '\\c*'], ['\\c€', '\\c€'], ['\\cé', '\\cé'],
    ],
    // \xHH and \uHHHH; an incomplete one is the letter itself.
    'escape-hex': [
        ['\\x41', 'A'], ['\\x4', 'x4'], ['\\xg1', 'xg1'], ['\\x', 'x'], ['\\u0041', 'A'], ['\\u004', 'u004'],
        ['\\u', 'u'], ['\\u{2}', 'uu'], ['\\x{41}', 'x{41}'], ['[\\x41-\\x43]', 'ABCD'], ['[\\u4e00-\\u9fa5]+', 'ab中文字c'],
        ['\\uD83D\\uDE00', '😀'], ['\\uD83D', '😀'], ['[\\uD83D]', 'a😀'], ['\\u00e9', 'éÉ'], ['\\uFFFF', '\uffff'],
        ['[\\x]', 'x\\'], ['[\\u]', 'u'], ['[\\u12]', 'u12'],
    ],
    // Every other escaped letter is the letter itself.
    'escape-identity': [
        ['\\k', 'k'], ['\\p{L}', 'p{L}'], ['\\P', 'P'], ['\\q\\e\\z', 'qez'], ['\\a', 'a'], ['\\-', '-'],
        ['\\/', '/'], ['\\M', 'M'], ['\\_', '_'], ['a\\Kb', 'aKb'], ['\\Q.\\E', 'Q.E'], ['\\A', 'A'],
        ['\\Z', 'Z'], ['\\G', 'G'], ['\\h', 'h'], ['\\R', 'R'], ['\\X', 'X'], ['\\N', 'N'], ['\\C', 'C'],
        ['\\g1', 'g1'], ['\\L\\l\\U', 'LlU'], ['\\H\\V\\i', 'HVi'], ['\\é', 'é'], ['\\中', '中'],
        ['\\k<a>', 'k<a>'], ['[\\k\\p]', 'kp'], ['\\ ', ' '], ['\\"', '"'],
        ['\\t\\n\\v\\f\\r', '\t\n\v\f\r'],
    ],
    // Annex B: a lone ], { or } that cannot start a quantifier is a literal.
    'braces': [
        [']', ']'], ['{', '{'], ['}', '}'], ['a{', 'a{'], ['a{1', 'a{1'], ['a{1,', 'a{1,'], ['a{,2}', 'a{,2}'],
        ['x{a}', 'x{a}'], [']{}', ']{}'], ['a{2}', 'aaa'], ['a{2,}', 'aaaaa'], ['a{0}', 'a'], ['a{1,3}?', 'aaa'],
        ['a{0,2147483647}', 'aaa'], ['a{ 1}', 'a{ 1}'], ['a{1,2', 'a{1,2'], ['}{', '}{'],
        ['{a}*', '{a}}}'], ['a{2147483647,}', 'aa'], ['x{0,0}y', 'xy y'],
    ],
    // [] never matches; [^] matches any unit.
    'empty-class': [
        ['[]', 'abc'], ['[]a', 'a'], ['[^]', 'a\n\r'], ['[^]*', 'x\ny'], ['a[]*b', 'ab'], ['[]|b', 'ab'],
        ['[^]+?x', '\u2028x'], ['a[]?', 'a'],
    ],
    // A range with a class escape at either end is the union with "-".
    'class-ranges': [
        ['[\\d-z]', '5-zy'], ['[\\w-.]', 'a-.!'], ['[\\s-\\d]', ' -5x'], ['[a-\\d]', 'a-5b'], ['[--0]', '-./0'],
        ['[-a]', '-a'], ['[a-]', 'a-'], ['[^-]', '-a'], ['[\\b]', '\b'], ['[\\B]', 'B\\'], ['[\\-]', '-'],
        ['[\\]]', ']'], ['[a-z]', 'mM'], ['[\\D-\\s]', 'a1-'], ['[%--]', '%+,-.'], ['[\\W-a]', 'a-b!'],
        ['[\\x00-\\x1f]', '\x00\x1f '], ['[a\\-z]', 'b-z'], ['[\\^a]', '^'], ['[^^]', '^a'], ['[.]', '.a'],
        ['[$]', '$a'], ['[[]', '['], ['[[:alpha:]]', ':a] a'], ['[a-z&&[^aeiou]]', 'b&]'],
        ['[\\u0100-\\u017f]', 'ĀāſS'],
    ],
    // ^ and $ with and without Multiline, around \r\n, \r, U+2028 and U+2029.
    'anchors': [
        ['^', 'a\r\nb\nc\u2028d\u2029e\rf', 'gm'], ['$', 'a\r\nb\nc\u2028d\u2029e\rf', 'gm'],
        ['^$', '\r\n\r\n', 'gm'], ['^.*$', 'ab\r\ncd\u2028ef', 'gm'], ['$', 'a\n', 'g'], ['^', 'aa', 'g'],
        ['^a', 'aaa', 'g'], ['a$', 'a\na', 'g'], ['a$', 'a\na\n', 'g'], ['^a', 'b\na', 'g'], ['^a', 'b\na', 'gm'],
        ['^\\s*$', 'x\n\n  \r\ny', 'gm'], ['$\\r', 'a\r\n', 'gm'], ['\\n^', 'a\r\nb', 'gm'], ['^\\n', '\r\n', 'gm'],
        ['^', '', 'gm'], ['$', '', 'g'], ['^|$', 'ab', 'g'], ['^b', 'a\u0085b\u000bb\u000cb', 'gm'],
        ['^^a$$', 'a', 'g'], ['(^a|b)+', 'abab', 'g'], ['x^', 'x', 'gm'],
    ],
    'word-boundary': [
        ['\\b', 'ab cd', 'g'], ['\\B', 'ab', 'g'], ['\\b', 'é中a', 'g'], ['\\bé', 'é', 'g'], ['\\b\\w+\\b', 'foo_bar-baz 9x', 'g'],
        ['\\B\\w', 'abc', 'g'], ['\\b', '', 'g'], ['\\B', '', 'g'], ['\\bk', '\u212ak k', 'gi'], ['s\\b', 'sſ s', 'gi'],
    ],
    // . is any unit except \n, \r, U+2028, U+2029.
    'dot': [
        ['.', 'a\n\r\u2028\u2029\u0085\t\u000b\u000c\0', 'g'], ['.+', 'ab\r\ncd'], ['.', '😀', 'g'], ['.{2}', '😀'],
        ['^.$', '😀'], ['a.c', 'a\nc abc a\u2029c'], ['[.]', 'a.'],
    ],
    // The \s set, ASCII \d and \w, \v.
    'classes': [
        ['\\s', '\t\n\u000b\f\r \u00a0\u1680\u2000\u2005\u200a\u2028\u2029\u202f\u205f\u3000\ufeff\u180e\u200b\u0085x'],
        ['\\S', '\t\n\u000b\f\r \u00a0\u1680\u2000\u2005\u200a\u2028\u2029\u202f\u205f\u3000\ufeff\u180e\u200b\u0085x'],
        ['[\\s]', '\u3000\u180e\ufeff'], ['[^\\s]', '\u3000\u180e\ufeff'], ['[\\S\\s]', 'a\n'],
        ['\\d', '0123456789٠١٢３'], ['\\D', '0a٠'], ['\\w', 'aZ_09éß中'], ['\\W', 'aZ_09éß中-'], ['\\v', '\u000bv\n'],
        ['[\\v]', '\u000bv'], ['[\\d\\w]+', 'ab12_-'], ['[^\\d\\s]+', 'ab 12cd'], ['[\\W\\d]', 'a1-'],
    ],
    // IgnoreCase compares canonical forms: single-unit upper case that does not turn a
    // non-ASCII unit into an ASCII one.
    'ignorecase': [
        ['k', 'kK\u212a'], ['K', 'kK\u212a'], ['\u212a', 'kK\u212a'], ['s', 'sSſ'], ['S', 'sSſ'], ['ſ', 'sSſ'],
        ['σ', 'σςΣ'], ['ς', 'σςΣ'], ['Σ', 'σςΣ'], ['[σ]', 'σςΣ'], ['[α-ω]', 'ΣΑΩ'], ['ß', 'ßẞSS'], ['ẞ', 'ßẞ'],
        ['µ', 'µμΜ'], ['μ', 'µμΜ'], ['i', 'iIİı'], ['İ', 'iIİı'], ['ı', 'iIİı'], ['\\w', 'ſ\u212aKk'],
        ['\\W', 'ſ\u212aKk'], ['[^k]', '\u212akK'], ['é', 'ÉéE'], ['ǅ', 'ǄǅǆDž'], ['ﬀ', 'ﬀFF'], ['ΐ', 'ΐΐ'],
        ['[a-z]+', 'ABCxyz'], ['[a-z]', 'MK\u212a'], ['[A-Z]', 'k\u212aſs'], ['[^a-z]', 'K\u212a'],
        ['[A-Z]', 'ſ\u212a'], ['[\\u0100-\\u017f]', 'ĀāſS'], ['(a)\\1', 'aA'], ['(σ)\\1', 'σς'], ['(k)\\1', 'k\u212a'],
        ['[^\\W]', 'ſK'], ['[\\w-]', 'ſ-'], ['ǈ', 'ǇǈǉLj'], ['ω', 'ωΩ\u2126'], ['\u2126', 'ωΩ\u2126'],
        ['ÿ', 'ÿŸ'], ['[à-þ]', 'ÀÞ×÷'], ['[\\u00e0-\\u00fe]+', 'ÀÞ×÷'], ['ϐ', 'ϐβΒ'], ['ͅ', 'ͅιΙ'],
        ['中', '中'], ['[a-zA-Z]', '\u212aſ'], ['ǰ', 'ǰJ'], ['[^σ]', 'ςΣx'],
    ],
    // An iteration after the minimum that matches the empty string fails.
    'empty-iteration': [
        ['(?:()|a)*', 'aa'], ['(a*)*', 'b'], ['(a*)+', 'b'], ['(?:a?)*?b', 'ab'], ['(?:a*)*', 'aaa'],
        ['(a*?)*', 'aa'], ['(?:(?=a))*a', 'a'], ['()*', 'x'], ['(?:a|b?)+', 'ab'], ['(?:x*)*y', 'xxy'],
        ['(a|)+', 'aa'], ['(?:a*?)+?b', 'aab'], ['(?:$|a)*', 'aa'], ['(?:\\b)*a', 'a'], ['(?:^)+', 'x'],
    ],
    // Backreferences to groups that did not take part, have not closed yet or come later.
    'backref-unset': [
        ['(a)|\\1b', 'b'], ['(?:(a)|b)\\1', 'b a aa'], ['(a)?\\1', 'x'], ['(\\1a)', 'aa'], ['(a\\1)', 'aa'],
        ['\\2(a)(b)', 'ab'], ['(a)\\2(b)', 'ab'], ['(?!(a))\\1b', 'b'], ['(a)?b\\1', 'b ab aba'],
        ['(?:(a)|(b))\\2\\1', 'a b aa bb'],
    ],
    // Lookahead, also quantified as Annex B allows.
    'lookahead': [
        ['(?=a)', 'ba'], ['(?!a)', 'ab'], ['a(?=b)', 'abac'], ['(?=(a))?', 'a'], ['(?=(a))*', 'a'],
        ['(?=(a)){1}', 'a'], ['(?=(a)){2}', 'a'], ['(?=a)+', 'a'], ['(?!a)*b', 'ab'], ['(?=(\\d+))\\w+\\1', '123abc123'],
        ['(?=a){0}b', 'b'], ['(?!(b))?a', 'a'], ['a(?=(b)(c))', 'abc'], ['(?!a(b))(\\w)', 'abac'],
        ['(?=(a+?))(\\1)', 'aaa'],
    ],
    'lazy-and-greedy': [
        ['a+?', 'aaa'], ['a??b', 'ab'], ['<.*?>', '<a><b>'], ['a*?', 'aa'], ['a{2,3}?', 'aaaa'], ['(a+)(a*?)', 'aaa'],
        ['(?:a|ab)*?c', 'ababc'],
    ],
    // Global runs step one code unit past an empty match, also inside a surrogate pair.
    'global-empty': [
        ['', 'abc'], ['x*', 'axxb'], ['(?:)', '😀'], ['a*', 'aab'], ['a*?', 'ab'], ['(?=a)|a', 'aa'], ['\\b|a', 'a b'],
    ],
    'surrogates-and-nul': [
        ['[😀]', '😀'], ['😀', '😀😀'], ['[\\ud800-\\udbff]', '😀'], ['[^\\ud800-\\udfff]+', 'a😀b'], ['\\0', 'a\0b'],
        ['a\0b', 'a\0b'], ['[\0-\x08]', '\0\x08\t'], ['\\uDE00', 'x😀\ude00'],
    ],
};
for (const [group, list] of Object.entries(ruleCases)) {
    const defaultFlags = group === 'ignorecase' ? 'gi' : 'g';
    for (const [pattern, text, flags] of list)
        curated('rule-' + group, pattern, text, flags === undefined ? defaultFlags : flags, undefined, true);
}
// The same rules without Global and with both other flags, so that first-match-only is covered.
for (const [group, list] of Object.entries(ruleCases)) {
    for (const [pattern, text] of list.filter((_, i) => i % 3 === 0))
        curated('rule-' + group, pattern, text, 'im', '<$&>', true);
}

// ---------------------------------------------------------------------------------------------
// Replacement templates.

const replacementTemplates = [
    '$$', '$&', '$`', "$'", '$1', '$2', '$3', '$0', '$00', '$01', '$02', '$03', '$10', '$11', '$20', '$1$2',
    '$', 'a$', '$x', '$<a>', '$$1', '$&$&', "[$`|$']", '$99', '$9', '$+', '$_', '\\1', '$ 1', '$$$', '',
    '$-1', '$١', '${1}',
];
for (const r of replacementTemplates) {
    curated('replace', '(a)(b)?', 'xaby xay', 'g', r, true);
    curated('replace', '(a)(b)?', 'xaby xay', '', r, true);
}
for (const r of ['$10', '$11', '$12', '$111', '$01', '$010', '$1 0', '$011', '$09', '$00', '$0', '$100'])
    curated('replace', '(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)', '<abcdefghijk>', 'g', r, true);
for (const [pattern, text, flags, r] of [
    ['x*', 'abc', 'g', '-'], ['x', 'abc', 'g', '-'], ['', '', 'g', 'e'], ['', '', '', 'e'], ['b', 'abc', 'g', "$'$`"],
    ['^', 'a\nb', 'gm', '> '], ['$', 'a\r\nb', 'gm', ';'], ['(\\d+)-(\\d+)', '1-2 33-44', 'g', '$2-$1'],
    ['(\\d+)-(\\d+)', '1-2 33-44', '', '$2-$1'], ['a|(b)', 'ab', 'g', '[$1]'], ['A', 'aAa', 'gi', 'b'],
    ['(?:)', '😀', 'g', '.'], ['\\b', 'ab cd', 'g', '|'], ['a', 'aaa', 'g', '$&$&'],
]) curated('replace', pattern, text, flags, r, true);

// ---------------------------------------------------------------------------------------------
// Errors: what the dialect does not have, and what no ECMAScript engine accepts.

const rejected = [
    '(?<=a)b', '(?<!a)b', '(?<n>a)', '(?<n>a)\\k<n>', '(?i)a', '(?i:a)', '(?m)^a', '(?s).', '(?x) a', 'a*+', 'a++',
    'a?+', 'a{1,2}+', '(?>a)', '(?#comment)a', 'a{2,1}', 'x{3,2}', '(', ')', '(a', 'a)', '((a)', '(a))', '[', '[a',
    'a**', '*a', '+', '?', 'a|*', '(?', '(?=', '(?:a', '\\', 'a\\', '[z-a]', '[b-a]', '(?P<n>a)', '(?|a)', '(*FAIL)',
    '(?R)', 'a{1}{2}', 'x{2}*', 'a???', '(?<', '(?<a', '(?=a', '(?!', '{2}', 'a|{1,}', '(?:)*+', '[\\d-\\w]+?+',
    'a(?<=b)', '(?<a>x)|(?<b>y)', '(?<=(?<=a)b)c', '(?<!\\d)\\w', 'a{99,1}', '(?-i)a', '(?^)', '(?&name)',
    '(?C1)', '(?(1)a|b)', '(?1)', '[😀-😀]', '{1}', '^*', '$+', '\\b*', '\\B{2}', 'a{3}?+',
];
for (const pattern of rejected)
    curated('error', pattern, 'abc', 'g', undefined, false);

// ---------------------------------------------------------------------------------------------
// Retention: captures inside a repeated group keep the value of the last iteration that set
// them. Answers written by hand; Node's own answer is recorded beside for reference.

const m = (index, value, ...submatches) => ({ index, value, submatches });
const retention = [
    ['(?:(a)|b)+', 'ab', '', [m(0, 'ab', 'a')]],
    ['(?:(a)|(b))+', 'ab', '', [m(0, 'ab', 'a', 'b')]],
    ['((a)|b)+', 'ab', '', [m(0, 'ab', 'b', 'a')]],
    ['(?:(a)|b)*', 'abb', '', [m(0, 'abb', 'a')]],
    ['(?:(a)|b)+', 'ab ba b', 'g', [m(0, 'ab', 'a'), m(3, 'ba', 'a'), m(6, 'b', null)]],
    ['(?:(a)|b)+', 'xaby', 'g', [m(1, 'ab', 'a')], '[$1]', 'x[a]y'],
    ['(?:(a)|b)+\\1', 'abba', '', [m(0, 'abba', 'a')]],
    ['(?:(a)|b\\1)+', 'abab', '', [m(0, 'aba', 'a')]],
    ['(?:(?:(a)|b)c)+', 'acbc', '', [m(0, 'acbc', 'a')]],
    ['(?:(a)|b)+?c', 'abc', '', [m(0, 'abc', 'a')]],
    ['(?:(a)|b){2}', 'ab', '', [m(0, 'ab', 'a')]],
    ['(?:(a)|b)+', 'AB', 'i', [m(0, 'AB', 'A')]],
    ['(z)((a+)?(b+)?(c))*', 'zaacbbbcac', '', [m(0, 'zaacbbbcac', 'z', 'ac', 'a', 'bbb', 'c')]],
    ['(?:(\\d)|-)+', '1--', 'g', [m(0, '1--', '1')], '<$1>', '<1>'],
    ['(?:(x)|(y))*z', 'xyyz xz', 'g', [m(0, 'xyyz', 'x', 'y'), m(5, 'xz', 'x', null)]],
    ['(?:(?=(a))a|b)+', 'ab', '', [m(0, 'ab', 'a')]],
    ['(?:a(b)?)+', 'aba', '', [m(0, 'aba', 'b')]],
    ['(a(b)?)+', 'aba', '', [m(0, 'aba', 'a', 'b')]],
    ['(?:(a)|(b))+', 'ab', 'g', [m(0, 'ab', 'a', 'b')], '[$1|$2]', '[a|b]'],
];
for (const [pattern, text, flags, matches, replacement, replaced] of retention) {
    const c = makeCase('retention', pattern, text, flags, replacement);
    const expect = { ok: true, matches };
    if (replacement !== undefined)
        expect.replaced = replaced;
    const node = nodeAnswer(c);
    if (JSON.stringify(node) === JSON.stringify(expect))
        throw new Error(`retention case ${pattern} does not differ from Node`);
    const kept = reference.compile(pattern, { ignoreCase: c.ignoreCase, multiline: c.multiline, retain: true });
    if (JSON.stringify(reference.execute(kept, text, c.global)) !== JSON.stringify(matches))
        throw new Error(`retention case ${pattern}: the reference matcher keeping captures answers otherwise`);
    push(c, expect, { node });
}

// ---------------------------------------------------------------------------------------------
// Random cases. Patterns are built as trees so that it is known which capturing groups sit
// inside a repeated group and which backreferences point at them.

const textPool = [
    'a', 'b', 'c', 'A', 'B', '0', '1', '9', ' ', '-', '_', '.', '\n', '\r', '\r\n', '\t', '\u2028', '\u00a0',
    '\u3000', '中', '文', 'é', 'É', 'k', 'K', '\u212a', 's', 'S', '\u017f', 'σ', 'ς', 'Σ', '$', 'i', 'I',
    '\u0130', '\u0131', '😀', '\0', '{', '}', ']', '\\', '\u000b', '\u00ff',
];
const patternChars = ['a', 'b', 'c', 'A', 'B', '0', '1', ' ', '-', '_', '.', '\n', '中', 'é', 'k', 'K', 's',
                      'σ', 'Σ', '$', 'i', '\\', '{', '}', ']', '\u212a', '\u017f', '\u3000', '\r', '/'];
const syntaxChars = new Set('^$\\.*+?()[]{}|/');

function hex(code, width) {
    return code.toString(16).toUpperCase().padStart(width, '0');
}

function renderChar(ch, inClass) {
    const code = ch.charCodeAt(0);
    const r = rnd.next();
    if (r < 0.06 && code < 256)
        return '\\x' + hex(code, 2);
    if (r < 0.12)
        return '\\u' + hex(code, 4);
    if (ch === '\n' && r < 0.5)
        return '\\n';
    if (ch === '\r' && r < 0.5)
        return '\\r';
    if (inClass) {
        if (ch === ']' || ch === '\\' || ch === '^' || ch === '-' || ch === '[')
            return '\\' + ch;
        return ch;
    }
    if (syntaxChars.has(ch)) {
        // Annex B takes a lone ] or } as itself; { too when no quantifier can start there.
        if ((ch === ']' || ch === '}') && r < 0.6)
            return ch;
        return '\\' + ch;
    }
    return ch;
}

// A unit that each class escape matches, to build texts that match.
const classSample = { d: '7', D: 'x', w: 'w', W: '#', s: ' ', S: 'Q' };

function genClass() {
    const items = [];
    const samples = [];
    const n = rnd.int(1, 3);
    for (let i = 0; i < n; ++i) {
        const r = rnd.next();
        if (r < 0.25) {
            const e = rnd.pick(['d', 'D', 'w', 'W', 's', 'S']);
            items.push('\\' + e);
            samples.push(classSample[e]);
        } else if (r < 0.5) {
            const lo = rnd.pick(['a', 'A', '0', 'k', 'a', 'é', '\u0100', '\u4e00', '\u03b1', '\t']);
            const hi = String.fromCharCode(lo.charCodeAt(0) + rnd.int(0, 30));
            items.push(renderChar(lo, true) + '-' + renderChar(hi, true));
            samples.push(lo, hi);
        } else if (r < 0.55) {
            items.push('\\b');
            samples.push('\b');
        } else {
            const ch = rnd.pick(patternChars);
            items.push(renderChar(ch, true));
            samples.push(ch);
        }
    }
    const negated = rnd.chance(0.25);
    return { t: 'class', src: '[' + (negated ? '^' : '') + items.join('') + ']', samples: negated ? textPool : samples };
}

function genAtom(depth, ctx) {
    const r = rnd.next();
    if (depth < 3 && r < 0.22) {
        const capturing = rnd.chance(0.65);
        const node = { t: 'group', capturing, body: null };
        if (capturing)
            node.index = ++ctx.groups;  // numbered by the position of its "("
        node.body = genDisjunction(depth + 1, ctx);
        return node;
    }
    if (depth < 3 && r < 0.27)
        return { t: 'look', negative: rnd.chance(0.4), body: genDisjunction(depth + 1, ctx) };
    if (r < 0.34)
        return genClass();
    if (r < 0.39)
        return { t: 'raw', src: '.', samples: textPool };
    if (r < 0.47) {
        const e = rnd.pick(['d', 'D', 'w', 'W', 's', 'S']);
        return { t: 'raw', src: '\\' + e, samples: [classSample[e]] };
    }
    if (r < 0.53)
        return { t: 'assertion', src: rnd.pick(['^', '$', '\\b', '\\B']) };
    if (r < 0.57)
        return { t: 'backref', target: rnd.int(1, ctx.groups + 2) };
    if (r < 0.59)
        return { t: 'raw', src: rnd.pick(['\\0', '\\cJ', '\\ca', '\\t', '\\v', '\\f', '\\x2', '\\u00', '\\q', '\\c1', '[]', '[^]']) };
    const ch = rnd.pick(patternChars);
    return { t: 'char', src: renderChar(ch, false), samples: [ch] };
}

// A text that the tree will often match (lookaheads and backreferences are left out).
function sample(alternatives) {
    return rnd.pick(alternatives).map(sampleNode).join('');
}

function sampleNode(node) {
    switch (node.t) {
    case 'group':
        return sample(node.body);
    case 'quant': {
        const min = node.q.min;
        const count = rnd.int(min, Math.min(node.q.max, min + 2));
        let out = '';
        for (let i = 0; i < count; ++i)
            out += sampleNode(node.atom);
        return out;
    }
    default:
        return node.samples ? rnd.pick(node.samples) : '';
    }
}

function genQuantifier() {
    const r = rnd.next();
    let q;
    if (r < 0.3) q = { src: '*', min: 0, max: Infinity };
    else if (r < 0.55) q = { src: '+', min: 1, max: Infinity };
    else if (r < 0.75) q = { src: '?', min: 0, max: 1 };
    else {
        const min = rnd.int(0, 2);
        const form = rnd.int(0, 2);
        if (form === 0) q = { src: `{${min}}`, min, max: min };
        else if (form === 1) q = { src: `{${min},}`, min, max: Infinity };
        else {
            const max = min + rnd.int(0, 2);
            q = { src: `{${min},${max}}`, min, max };
        }
    }
    if (rnd.chance(0.3))
        q.src += '?';
    return q;
}

function genTerm(depth, ctx) {
    const atom = genAtom(depth, ctx);
    const quantifiable = atom.t !== 'assertion' && (atom.t !== 'look' || rnd.chance(0.3));
    if (quantifiable && rnd.chance(0.35))
        return { t: 'quant', atom, q: genQuantifier() };
    return atom;
}

function genAlternative(depth, ctx) {
    const terms = [];
    const n = rnd.int(depth === 0 ? 1 : 0, 4);
    for (let i = 0; i < n; ++i)
        terms.push(genTerm(depth, ctx));
    return terms;
}

function genDisjunction(depth, ctx) {
    const alternatives = [genAlternative(depth, ctx)];
    while (alternatives.length < 3 && rnd.chance(0.25))
        alternatives.push(genAlternative(depth, ctx));
    return alternatives;
}

function render(node) {
    switch (node.t) {
    case 'group':
        return (node.capturing ? '(' : '(?:') + renderDisjunction(node.body) + ')';
    case 'look':
        return (node.negative ? '(?!' : '(?=') + renderDisjunction(node.body) + ')';
    case 'backref':
        return '(?:\\' + node.target + ')';
    case 'quant':
        return render(node.atom) + node.q.src;
    default:
        return node.src;
    }
}

function renderDisjunction(alternatives) {
    return alternatives.map((terms) => {
        let out = '';
        for (const term of terms) {
            const piece = render(term);
            // A literal "{" followed by digits or "," would read as a quantifier.
            if (out.endsWith('{') && !out.endsWith('\\{') && /^[0-9,]/.test(piece))
                out = out.slice(0, -1) + '\\{';
            out += piece;
        }
        return out;
    }).join('|');
}

// Groups that sit inside a quantifier allowing more than one iteration, and backreferences.
function analyse(alternatives, repeated, info) {
    for (const terms of alternatives)
        for (const term of terms)
            analyseNode(term, repeated, info);
}

function analyseNode(node, repeated, info) {
    switch (node.t) {
    case 'group':
        if (node.capturing && repeated)
            info.repeatedGroups.add(node.index);
        analyse(node.body, repeated, info);
        break;
    case 'look':
        analyse(node.body, repeated, info);
        break;
    case 'quant':
        analyseNode(node.atom, repeated || node.q.max > 1, info);
        break;
    case 'backref':
        info.backrefs.push(node.target);
        break;
    default:
        break;
    }
}

function randomPattern() {
    for (;;) {
        const ctx = { groups: 0 };
        const tree = genDisjunction(0, ctx);
        const info = { repeatedGroups: new Set(), backrefs: [] };
        analyse(tree, false, info);
        // A backreference to a group inside a repeated group would see the retained value.
        if (info.backrefs.some((n) => n <= ctx.groups && info.repeatedGroups.has(n)))
            continue;
        const pattern = renderDisjunction(tree);
        if (pattern.length === 0 || pattern.length > 60)
            continue;
        return { pattern, tree, groups: ctx.groups, repeatedGroups: info.repeatedGroups };
    }
}

// Units that the pattern names literally, so that the texts have a chance of matching.
function literalUnits(pattern) {
    const units = [];
    for (const ch of pattern)
        if (!syntaxChars.has(ch) && ch !== '\\')
            units.push(ch);
    return units;
}

function randomUnits(own, length) {
    let text = '';
    for (let i = 0; i < length; ++i)
        text += own.length > 0 && rnd.chance(0.6) ? rnd.pick(own) : rnd.pick(textPool);
    return text;
}

// Either random units drawn mostly from the pattern's own literals, or a sample of the tree
// between a few such units.
function randomText(pattern, tree) {
    const own = literalUnits(pattern);
    if (!tree || rnd.chance(0.4))
        return randomUnits(own, rnd.int(0, 14));
    const middle = sample(tree).slice(0, 12);
    return randomUnits(own, rnd.int(0, 3)) + middle + randomUnits(own, rnd.int(0, 3));
}

const replacementPieces = ['$1', '$2', '$&', '$`', "$'", '$$', '$0', '$10', '$01', 'x', '-', '$', '$<', '$9', '<', '>'];

function randomReplacement() {
    let out = '';
    const n = rnd.int(0, 3);
    for (let i = 0; i < n; ++i)
        out += rnd.pick(replacementPieces);
    return out;
}

// Captures in a repeated group: Node clears them at each iteration, the dialect keeps the
// last value set. Where Node reports such a group as not taking part, the dialect may differ.
function retentionMatters(answer, repeatedGroups) {
    if (!answer.ok)
        return false;
    return answer.matches.some((match) => match.submatches.some((s, k) => s === null && repeatedGroups.has(k + 1)));
}

let skippedForRetention = 0;
let randomErrors = 0;
while ((counters.random || 0) < RANDOM_CASES) {
    const { pattern, tree, repeatedGroups } = randomPattern();
    const flags = (rnd.chance(0.4) ? 'i' : '') + (rnd.chance(0.4) ? 'm' : '') + (rnd.chance(0.7) ? 'g' : '');
    const replacement = rnd.chance(0.5) ? randomReplacement() : undefined;
    // Most random texts would not match at all: draw a few and keep the first with a
    // non-empty match (a fifth of the cases keep their first text, match or not).
    let c, answer;
    const draws = rnd.chance(0.2) ? 1 : 8;
    for (let draw = 0; draw < draws; ++draw) {
        c = makeCase('random', pattern, randomText(pattern, tree), flags, replacement);
        answer = nodeAnswer(c);
        if (!answer.ok || answer.matches.some((match) => match.value.length > 0))
            break;
    }
    if (retentionMatters(answer, repeatedGroups)) {
        ++skippedForRetention;
        continue;
    }
    if (!answer.ok)
        ++randomErrors;
    push(c, answer);
}

// Mutants: random patterns with one character inserted or deleted that Node rejects.
const mutationInserts = ['(', ')', '[', ']', '{', '}', '*', '+', '?', '|', '\\', '{2,1}', '(?', '(?<=', '(?<n>', '*?+'];
let attempts = 0;
while ((counters.mutant || 0) < MUTANT_ERRORS && attempts < 100000) {
    ++attempts;
    const { pattern } = randomPattern();
    const at = rnd.int(0, pattern.length);
    const mutated = rnd.chance(0.7)
        ? pattern.slice(0, at) + rnd.pick(mutationInserts) + pattern.slice(at)
        : pattern.slice(0, at) + pattern.slice(at + 1);
    if (nodeCompiles(mutated) && !usesAngleGroup(mutated))
        continue;
    push(makeCase('mutant', mutated, randomText(mutated), 'g'), { ok: false });
}

// ---------------------------------------------------------------------------------------------
// Small cases from the exhaustive enumeration of enumeration.js (`node enumerate.js --probe
// PATH` runs all of it against the engine). The answers come from the reference matcher
// keeping captures, which is the dialect's rule; clearing them it must give Node's answer, and
// where keeping them changes the answer Node's is recorded beside, as in "retention".

function enumerationCase(group, pattern, text, flags) {
    const c = makeCase(group, pattern, text, flags);
    const node = nodeAnswer(c);
    const options = { ignoreCase: c.ignoreCase, multiline: c.multiline };
    const cleared = reference.execute(reference.compile(pattern, { ...options, retain: false }), text, c.global);
    if (!node.ok || JSON.stringify(cleared) !== JSON.stringify(node.matches))
        throw new Error(`the reference matcher differs from Node on ${pattern} ${JSON.stringify(text)} ${flags}`);
    const kept = reference.execute(reference.compile(pattern, { ...options, retain: true }), text, c.global);
    const expect = { ok: true, matches: kept };
    push(c, expect, JSON.stringify(expect) === JSON.stringify(node) ? undefined : { node });
}

// Cases of the enumeration that earlier versions of the engine answered wrongly, by shape
// (enumeration.js's names) and kind of wrong answer, the two shortest and two from further on
// of each: matches lost where an empty alternative or a lookahead came before a loop (PCRE2's
// start-of-match optimisations took them for consuming), lost where two counted loops came
// before ".??", and stale captures from nested loops whose body can match empty.
// [pattern, text, flags].
const enumerationFound = [
    // ((X)Q1)Q2 X can match empty: captures
    ['((|a)+){2}', 'a', ''], ['((a?)+){2}', 'aa', ''], ['((b|a?)+){2,}?', 'baa', ''],
    ['((|a){1,}){2,}?', 'abaa', ''],
    // ((X)Q1)Q2\1 X can match empty: captures
    ['((|a)+){2}\\1', 'a', ''], ['((a?)+){2}\\1', 'aa', ''], ['((a*?){1,}){2}\\1', 'aaab', ''],
    ['((a?|b){1,}){2,}\\1', 'aa', ''],
    // ((X)Q1)Q2\2 X can match empty: captures
    ['((|a)+){2}\\2', 'aa', ''], ['((a?)+){2}\\2', 'aaa', ''], ['((a?|b){2,}?)+\\2', 'bbb', ''],
    ['((a?|b){1,}){2}?\\2', 'bb', ''],
    // ((X)Q1)Q2\2 X can match empty: extra match
    ['((a?)+){2}\\2', 'aa', 'g'], ['((a|)+){2}\\2', 'aa', 'g'], ['((a?){1,}){2}?\\2', 'aab', 'g'],
    ['((b|a?){1,}){2,}\\2', 'ab', 'g'],
    // ((X)Q1)Q2\2 X can match empty: match lost
    ['((a?|b)+)*\\2', 'aba', 'g'], ['((a?|b)+)*\\2', 'bab', 'g'], ['((b|a?){1,2})+\\2', 'baba', 'g'],
    ['((a?|b){1,2}){2,}\\2', 'bab', 'g'],
    // ((X)Q1)Q2\2 X can match empty: other match
    ['((|a)+){2}\\2', 'a', ''], ['((a?)+){2}\\2', 'aa', ''], ['((a?){1,}){2,}\\2', 'aabb', ''],
    ['((a??){2,}){2,}?\\2', 'abb', ''],
    // ((X)Q1)Q2b X can match empty: captures
    ['((|a)+){2}b', 'ab', ''], ['((a?)+){2}b', 'aab', ''], ['((a*?){2,}){2}b', 'bbab', 'g'],
    ['((|a){1,2}){2,}?b', 'ab', ''],
    // (?:(X)Q1)Q2 X can match empty: captures
    ['(?:(|a)+){2}', 'a', ''], ['(?:(a?)+){2}', 'aa', ''], ['(?:(b|a?)+){2,}?', 'baa', ''],
    ['(?:(|a){1,}){2,}?', 'abaa', ''],
    // (?:(X)Q1)Q2\1 X can match empty: captures
    ['(?:(|a)+){2}\\1', 'aa', ''], ['(?:(a?)+){2}\\1', 'aaa', ''], ['(?:(b|a?){2,})*\\1', 'abbb', ''],
    ['(?:(|a){2,}?){1,}\\1', 'bbaa', 'g'],
    // (?:(X)Q1)Q2\1 X can match empty: extra match
    ['(?:(a?)+){2}\\1', 'aa', 'g'], ['(?:(a|)+){2}\\1', 'aa', 'g'], ['(?:(a?){1,}){2}?\\1', 'aab', 'g'],
    ['(?:(b|a?){1,}){2,}\\1', 'ab', 'g'],
    // (?:(X)Q1)Q2\1 X can match empty: match lost
    ['(?:(a?|b)+)*\\1', 'aba', 'g'], ['(?:(a?|b)+)*\\1', 'bab', 'g'], ['(?:(b|a?){1,2})+\\1', 'baba', 'g'],
    ['(?:(a?|b){1,2}){2,}\\1', 'bab', 'g'],
    // (?:(X)Q1)Q2\1 X can match empty: other match
    ['(?:(|a)+){2}\\1', 'a', ''], ['(?:(a?)+){2}\\1', 'aa', ''], ['(?:(a?){1,}){2,}\\1', 'aabb', ''],
    ['(?:(a??){2,}){2,}?\\1', 'abb', ''],
    // (?:(X)Q1)Q2b X can match empty: captures
    ['(?:(|a)+){2}b', 'ab', ''], ['(?:(a?)+){2}b', 'aab', ''], ['(?:(a*?){2,}){2}b', 'bbab', 'g'],
    ['(?:(|a){1,2}){2,}?b', 'ab', ''],
    // alt-empty loop-char alt: match lost
    ['(a|)a*(a|b)', 'a', ''], ['(a|)b*(a|b)', 'a', ''], ['(?:a$|)a*?(a|b)', 'aba', 'g'],
    ['(?:a$|)b*(?:a|ab)', 'abaa', 'g'],
    // alt-empty loop-char alt: other match
    ['(a|)b*(?:^|b)', 'aab', ''], ['(a|)b*(?:^|b)', 'aaab', ''], ['(?:a|)b*(?:^|b)', 'aab', ''],
    ['(?:a|)a*(?:a|ab)', 'abaa', ''],
    // alt-empty loop-char anchor: match lost
    ['(a|)a*^', 'a', ''], ['(a|)b*^', 'a', ''], ['(?:a|)a*^', 'aaa', ''], ['(a|)a{0,}^', 'abaa', ''],
    // alt-empty loop-char boundary: match lost
    ['(a|)a*\\B', 'aa', 'g'], ['(a|)a*\\B', 'ba', ''], ['(?:a|)a*\\B', 'bbaa', 'g'], ['(a|)a{0,}?\\b', 'ab', 'g'],
    // alt-empty loop-char boundary: other match
    ['(a|)a*\\b', 'ab', ''], ['(a|)b*\\b', 'aa', ''], ['(?:a|)a*\\b', 'aba', ''], ['(a|)a{0,}\\b', 'abaa', ''],
    // alt-empty loop-char char: match lost
    ['(a|)a*a', 'a', ''], ['(a|)b*a', 'a', ''], ['(?:a|)a*a', 'babb', ''], ['(a|)a{0,}?a', 'aaa', 'g'],
    // alt-empty loop-char char: other match
    ['(a|)a*a', 'abaa', ''], ['(a|)a*?a', 'abaa', ''], ['(?:a|)a*a', 'abaa', ''], ['(a|)a{0,}?a', 'abaa', ''],
    // alt-empty loop-char class: match lost
    ['(a|)a*[ab]', 'a', ''], ['(a|)b*[ab]', 'a', ''], ['(?:a|)a*?[ab]', 'a', ''], ['(?:a$|)a*?[ab]', 'abba', 'g'],
    // alt-empty loop-char dot: match lost
    ['(a|)a*.', 'a', ''], ['(a|)b*.', 'a', ''], ['(?:a|)a*?.', 'a', ''], ['(?:a$|)a*?.', 'abba', 'g'],
    // alt-empty loop-char group: match lost
    ['(a|)a*(a)', 'a', ''], ['(a|)b*(a)', 'a', ''], ['(?:a|)a*(a)', 'babb', ''], ['(a|)a{0,}?(a)', 'aaa', 'g'],
    // alt-empty loop-char group: other match
    ['(a|)a*(a)', 'abaa', ''], ['(a|)a*?(a)', 'abaa', ''], ['(?:a|)a*(a)', 'abaa', ''],
    ['(a|)a{0,}?(a)', 'abaa', ''],
    // alt-empty loop-char look: match lost
    ['(a|)a*(?=a)', 'a', ''], ['(a|)b*(?=a)', 'a', ''], ['(?:a|)a*?(?=a)', 'aaba', 'g'],
    ['(?:a|)a{0,}(?=a)', 'bbba', ''],
    // alt-empty loop-char look: other match
    ['(a|)a*(?=a)', 'abaa', ''], ['(a|)a*?(?=a)', 'abaa', ''], ['(a|)a*?(?=(a))', 'abaa', ''],
    ['(?:a|)a{0,}(?=a)', 'abaa', ''],
    // alt-empty loop-char loop-char: match lost
    ['(a|)a*a+', 'a', ''], ['(a|)b*a+', 'a', ''], ['(a|)a+?a{2}?', 'baaa', ''], ['(?:a|)b*a{1,2}?', 'aaa', 'g'],
    // alt-empty loop-char loop-char: other match
    ['(a|)a*a+', 'abaa', ''], ['(a|)a*?a+', 'abaa', ''], ['(a|)a{0,}?a+', 'abaa', ''],
    ['(?:a|)a*a{1,2}?', 'abaa', ''],
    // alt-empty loop-char loop-class: match lost
    ['(a|)a*[ab]+?', 'a', ''], ['(a|)b*[ab]+?', 'a', ''], ['(?:a|)a*?[ab]+?', 'a', ''],
    ['(?:a$|)a*?[ab]+?', 'abba', 'g'],
    // alt-empty loop-char loop-group: match lost
    ['(?:a|)a*(?:(a)|b)+', 'a', ''], ['(?:a|)b*(?:(a)|b)+', 'a', ''], ['(?:a|)a+(?:a|b){2}', 'baab', ''],
    ['(?:a$|)a*?(?:(a)|b)+', 'a', ''],
    // alt-empty loop-class alt: match lost
    ['(a|)[ab]*(a|b)', 'a', ''], ['(a|)[ab]+?(a|b)', 'aa', ''], ['(a|)[ab]+?(?:^|b)', 'aba', ''],
    ['(a|)[ab]+?(?:b|ab)', 'bbab', 'g'],
    // alt-empty loop-class anchor: match lost
    ['(a|)[ab]*^', 'a', ''], ['(a|)[ab]*^', 'aa', ''], ['(a|)[ab]*^', 'aabb', ''], ['(?:a|)[ab]*^', 'aba', ''],
    // alt-empty loop-class boundary: match lost
    ['(a|)[ab]*\\B', 'aa', 'g'], ['(a|)[ab]*\\B', 'ba', 'g'], ['(a|)[ab]+?\\B', 'abaa', 'g'],
    ['(?:a|)[ab]+?\\B', 'ab', ''],
    // alt-empty loop-class char: match lost
    ['(a|)[ab]*a', 'ab', ''], ['(a|)[ab]*a', 'abb', ''], ['(a|)[ab]+?a', 'aabb', ''], ['(?:a|)[ab]+?a', 'aa', ''],
    // alt-empty loop-class class: match lost
    ['(a|)[ab]*[ab]', 'a', ''], ['(a|)[ab]+?[^a]', 'ab', ''], ['(a|)[ab]+?[ab]', 'baaa', 'g'],
    ['(?:a|)[ab]+?[ab]', 'ab', ''],
    // alt-empty loop-class dot: match lost
    ['(a|)[ab]*.', 'a', ''], ['(a|)[ab]+?.', 'aa', ''], ['(a|)[ab]+?.', 'bbaa', 'g'], ['(?:a|)[ab]+?.', 'ab', ''],
    // alt-empty loop-class group: match lost
    ['(a|)[ab]*(a)', 'a', ''], ['(a|)[ab]*(a)', 'ab', ''], ['(a|)[ab]+?(a)', 'aabb', ''],
    ['(?:a$|)[ab]*(a)', 'a', ''],
    // alt-empty loop-class look: match lost
    ['(a|)[ab]*(?=a)', 'a', ''], ['(a|)[ab]*(?=a)', 'aa', 'g'], ['(?:a|)[ab]*(?=a)', 'baba', 'g'],
    ['(?:a|)[ab]*(?=(a))', 'aaaa', 'g'],
    // alt-empty loop-class loop-char: match lost
    ['(a|)[ab]*a+', 'a', ''], ['(a|)[ab]*a+', 'ab', ''], ['(?:a|)[ab]+?a+', 'aabb', ''],
    ['(a|)[ab]+?a{2,}?', 'aaa', ''],
    // alt-empty loop-class loop-class: match lost
    ['(a|)[ab]*[ab]+?', 'a', ''], ['(a|)[ab]+?[ab]+?', 'aa', ''], ['(?:a|)[ab]*[ab]+?', 'a', ''],
    ['(?:a|)[ab]+?[ab]+?', 'bbaa', 'g'],
    // alt-empty loop-class loop-group: match lost
    ['(?:a|)[ab]*(?:(a)|b)+', 'a', ''], ['(?:a|)[ab]*(?:a|b){2}', 'aa', ''], ['(?:a$|)[ab]*(?:(a)|b)+', 'a', ''],
    ['(?:a|)[ab]+?(?:a|b){2}', 'aaa', ''],
    // look alt alt: match lost
    ['(?=a)(?:^|b)(?:a|ab)', 'a', ''], ['(?=a)(?:^|b)(?:a|ab)', 'ab', ''], ['(?=a)(?:^|b)(?:a|ab)', 'abb', ''],
    ['(?=(a))(?:^|b)(?:a|ab)', 'ab', ''],
    // look alt char: match lost
    ['(?=a)(?:^|b)a', 'a', ''], ['(?=a)(?:^|b)a', 'ab', ''], ['(?=a)(?:^|b)a', 'abb', ''],
    ['(?=(a))(?:^|b)a', 'ab', ''],
    // look alt group: match lost
    ['(?=a)(?:^|b)(a)', 'a', ''], ['(?=a)(?:^|b)(a)', 'ab', ''], ['(?=a)(?:^|b)(a)', 'abb', ''],
    ['(?=(a))(?:^|b)(a)', 'ab', ''],
    // look alt loop-char: match lost
    ['(?=a)(?:^|b)a+', 'a', ''], ['(?=a)(?:^|b)a+', 'ab', ''], ['(?=(a))(?:^|b)a+', 'abb', ''],
    ['(?=a)(?:^|b)a{1,2}?', 'ab', ''],
    // look alt-empty alt: match lost
    ['(?=a)(a|)(?:a|ab)', 'a', ''], ['(?=a)(|a)(?:a|ab)', 'a', ''], ['(?=a)(?:|b)(?:a|ab)', 'aab', 'g'],
    ['(?=a)(?:a$|)(?:a|ab)', 'baab', 'g'],
    // look alt-empty char: match lost
    ['(?=a)(a|)a', 'a', ''], ['(?=a)(|a)a', 'a', ''], ['(?=a)(?:|b)a', 'aab', 'g'], ['(?=a)(?:a$|)a', 'baab', 'g'],
    // look alt-empty group: match lost
    ['(?=a)(a|)(a)', 'a', ''], ['(?=a)(|a)(a)', 'a', ''], ['(?=a)(?:|b)(a)', 'aab', 'g'],
    ['(?=a)(?:a$|)(a)', 'baab', 'g'],
    // look alt-empty loop-char: match lost
    ['(?=a)(a|)a+', 'a', ''], ['(?=a)(|a)a+', 'a', ''], ['(?=(a))(?:|b)a+', 'bab', ''],
    ['(?=a)(?:|b)a{1,2}', 'abbb', ''],
    // look loop-char alt: match lost
    ['(?=a)a*(?:a|ab)', 'a', ''], ['(?=a)a?(?:a|ab)', 'a', ''], ['(?=a)a??(?:a|ab)', 'babb', ''],
    ['(?=(a))a*?(?:a|ab)', 'aaab', 'g'],
    // look loop-char char: match lost
    ['(?=a)a*a', 'a', ''], ['(?=a)a?a', 'a', ''], ['(?=a)a??a', 'babb', ''], ['(?=(a))a*?a', 'aaab', 'g'],
    // look loop-char group: match lost
    ['(?=a)a*(a)', 'a', ''], ['(?=a)a?(a)', 'a', ''], ['(?=a)a??(a)', 'babb', ''], ['(?=(a))a*?(a)', 'aaab', 'g'],
    // look loop-char loop-char: match lost
    ['(?=a)a*a+', 'a', ''], ['(?=a)a?a+', 'a', ''], ['(?=a)a*a{1,2}', 'ab', ''], ['(?=a)a*?a{1,2}?', 'aaba', 'g'],
    // look loop-class alt: match lost
    ['(?=a).??(?:a|ab)', 'a', ''], ['(?=a).??(?:a|ab)', 'aa', 'g'], ['(?=a).??(?:a|ab)', 'bbab', ''],
    ['(?=(a)).??(?:a|ab)', 'abab', 'g'],
    // look loop-class char: match lost
    ['(?=a).??a', 'a', ''], ['(?=a).??a', 'aa', 'g'], ['(?=a).??a', 'bbab', ''], ['(?=(a)).??a', 'abab', 'g'],
    // look loop-class group: match lost
    ['(?=a).??(a)', 'a', ''], ['(?=a).??(a)', 'aa', 'g'], ['(?=a).??(a)', 'bbab', ''],
    ['(?=(a)).??(a)', 'abab', 'g'],
    // look loop-class loop-char: match lost
    ['(?=a).??a+', 'a', ''], ['(?=a).??a+', 'ab', ''], ['(?=(a)).??a+?', 'aaaa', 'g'],
    ['(?=(a)).??a{1,2}', 'a', ''],
    // look loop-group alt: match lost
    ['(?=a)(b)?(?:a|ab)', 'a', ''], ['(?=a)(b)?(?:a|ab)', 'aa', 'g'], ['(?=(a))(b)?(?:a|ab)', 'abba', 'g'],
    ['(?=a)(a|b)*?(?:a|ab)', 'abbb', ''],
    // look loop-group char: match lost
    ['(?=a)(b)?a', 'a', ''], ['(?=a)(b)?a', 'aa', 'g'], ['(?=(a))(b)?a', 'abba', 'g'],
    ['(?=a)(a|b)*?a', 'abbb', ''],
    // look loop-group group: match lost
    ['(?=a)(b)?(a)', 'a', ''], ['(?=a)(b)?(a)', 'aa', 'g'], ['(?=(a))(b)?(a)', 'abba', 'g'],
    ['(?=a)(a|b)*?(a)', 'abbb', ''],
    // look loop-group loop-char: match lost
    ['(?=a)(b)?a+', 'a', ''], ['(?=a)(b)?a+', 'ab', ''], ['(?=(a))(a|)*a+?', 'aaba', 'g'],
    ['(?=(a))(a|)*a{1,2}', 'bab', ''],
    // loop-char loop-char loop-class: match lost
    ['a{2}a{2}.??', 'aaaa', ''], ['a{2}?a{2}.??', 'aaaa', ''], ['a{2}a{2}?.??', 'aaaa', ''],
];
for (const [pattern, text, flags] of enumerationFound)
    enumerationCase('enum-found', pattern, text, flags);

// A spread sample of each slice: one pattern from each stretch of the enumeration's order, on
// a text chosen mostly among those where something matches. In the nested slice every other
// pattern is the first from its stretch on that some text answers differently when captures
// are kept, on such a text.
const enumRandom = makeRandom(SEED + 1);
function sampleSlice(group, slice, count) {
    const units = [...enumeration.units({ slices: [slice] })];
    const outcomesOf = (unit, flagSet) => {
        const clearing = reference.compile(unit.pattern, { ...flagSet, retain: false });
        const keeping = reference.compile(unit.pattern, { ...flagSet, retain: true });
        return unit.texts.map((text) => {
            const cleared = reference.execute(clearing, text, true);
            const kept = reference.execute(keeping, text, true);
            return { text, matches: kept.some((m) => m.value.length > 0),
                     firstRetained: JSON.stringify(cleared.slice(0, 1)) !== JSON.stringify(kept.slice(0, 1)),
                     retained: JSON.stringify(cleared) !== JSON.stringify(kept) };
        });
    };
    for (let i = 0; i < count; ++i) {
        let at = Math.floor((i + enumRandom.next()) * units.length / count);
        let flagSet = enumRandom.pick(units[at].flagSets);
        let outcomes = outcomesOf(units[at], flagSet);
        let global = enumRandom.chance(0.5);
        let pool = outcomes;
        if (slice === 'nested' && i % 2 === 1) {
            while (!outcomes.some((o) => o.retained)) {
                at = (at + 1) % units.length;
                outcomes = outcomesOf(units[at], flagSet);
            }
            pool = outcomes.filter((o) => o.retained);
            const first = pool.filter((o) => o.firstRetained);
            if (first.length > 0 && (global ? enumRandom.chance(0.5) : true))
                pool = first;
            else
                global = true;
        } else {
            const matching = outcomes.filter((o) => o.matches);
            if (matching.length > 0 && enumRandom.chance(0.75))
                pool = matching;
        }
        const flags = (flagSet.ignoreCase ? 'i' : '') + (flagSet.multiline ? 'm' : '') + (global ? 'g' : '');
        enumerationCase(group, units[at].pattern, enumRandom.pick(pool).text, flags);
    }
}
sampleSlice('enum-terms', 'terms', 120);
sampleSlice('enum-flags', 'flags', 40);
sampleSlice('enum-nested', 'nested', 120);
sampleSlice('enum-padded', 'padded', 40);

// ---------------------------------------------------------------------------------------------

const out = process.argv[2] || path.join(__dirname, 'cases.jsonl');
const meta = {
    meta: 'dialect cases',
    generator: 'tests/regex/dialect/generate.js',
    node: process.version,
    seed: SEED,
    cases: cases.length,
    groups: counters,
    randomSkippedForRetention: skippedForRetention,
};
// U+FEFF is written escaped: a JSON reader may take it for a byte order mark and drop it.
const line = (x) => JSON.stringify(x).replace(/\ufeff/g, '\\ufeff');
fs.writeFileSync(out, [meta, ...cases].map(line).join('\n') + '\n');
process.stderr.write(`wrote ${cases.length} cases to ${out} (${JSON.stringify(counters)}; random errors ${randomErrors}, ` +
                     `random skipped for retention ${skippedForRetention})\n`);
