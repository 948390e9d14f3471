#!/usr/bin/env node
// Checks every worked example of beginner.html against JavaScript's own RegExp, the reference
// for this program's dialect: tables of class "ex" (expression, text, the matches found),
// "rep" (expression, text, replacement, result) and "result" (a search result table with its
// caption, as the search page shows it). Flags come from data-flags on the row or the table
// ("g" global, "i" ignore case, "m" multiline). In texts, ↵ stands for a line feed.
// The same tables, the captions the pages quote and the advanced tutorial's examples are run
// through the program itself by tests/reference/tst_tutorial_examples; this script is the
// comparison with JavaScript, the dialect's reference.
//
//   node reference/tutorials/check-examples.js [reference/tutorials/beginner.html]
'use strict';
const fs = require('fs');
const path = require('path');

const file = process.argv[2] || path.join(__dirname, 'beginner.html');
const page = fs.readFileSync(file, 'utf8');

const decode = (s) => s.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"')
    .replace(/&#39;/g, "'").replace(/&amp;/g, '&');
const plain = (s) => decode(s.replace(/<[^>]*>/g, '')).replace(/↵/g, '\n');
const attr = (tag, name) => { const m = tag.match(new RegExp(`${name}="([^"]*)"`)); return m ? decode(m[1]) : null; };
const cells = (row) => [...row.matchAll(/<t([dh])[^>]*>([\s\S]*?)<\/t[dh]>/g)].map((m) => m[2]);
const codes = (cell) => [...cell.matchAll(/<code>([\s\S]*?)<\/code>/g)].map((m) => plain(m[1]));

function matches(pattern, text, flags) {
    const re = new RegExp(pattern, flags);
    const found = [];
    if (!flags.includes('g')) {
        const m = re.exec(text);
        if (m) found.push(m);
        return found;
    }
    let m;
    while ((m = re.exec(text)) !== null) {
        found.push(m);
        if (m[0] === '') re.lastIndex++;
    }
    return found;
}

let checked = 0;
const failures = [];
const fail = (what, expected, actual) => failures.push(`${what}\n    expected ${JSON.stringify(expected)}\n    got      ${JSON.stringify(actual)}`);

for (const t of page.matchAll(/(<table class="(ex|rep|result)"[^>]*>)([\s\S]*?)<\/table>/g)) {
    const [, openTag, kind, body] = t;
    const tableFlags = attr(openTag, 'data-flags');
    if (kind === 'result') {
        const pattern = attr(openTag, 'data-pattern');
        const text = attr(openTag, 'data-text');
        const found = matches(pattern, text, tableFlags || '');
        const groups = found.length ? found[0].length - 1 : 0;
        const caption = plain(body.match(/<caption>([\s\S]*?)<\/caption>/)[1]);
        const wantCaption = found.length ? `搜索结果 - 匹配数量:${found.length},子匹配数量:${groups}` : '搜索结果 - 完全没有匹配项目';
        if (caption !== wantCaption) fail(`caption of ${pattern}`, wantCaption, caption);
        const rows = [...body.matchAll(/<tr>([\s\S]*?)<\/tr>/g)].map((m) => cells(m[1]).map(plain)).slice(1);
        const want = found.map((m, i) => [`(${i + 1})`, m[0], ...m.slice(1).map((g) => g === undefined ? '' : g)]);
        if (JSON.stringify(rows) !== JSON.stringify(want)) fail(`result table of ${pattern} on ${text}`, want, rows);
        ++checked;
        continue;
    }
    const rows = [...body.matchAll(/<tr([^>]*)>([\s\S]*?)<\/tr>/g)];
    const header = cells(rows[0][2]).map(plain);
    const col = (...names) => header.findIndex((h) => names.includes(h));
    for (const [, rowAttrs, rowBody] of rows.slice(1)) {
        const c = cells(rowBody);
        const flags = attr(rowAttrs, 'data-flags') ?? tableFlags ?? '';
        if (kind === 'ex') {
            const textCell = c[col('文本')];
            if (!/<samp>/.test(textCell)) continue;  // rows that only describe
            const pattern = codes(c[col('表达式', '例子：表达式')])[0];
            const text = plain(textCell);
            const want = codes(c[col('匹配')]);
            const got = matches(pattern, text, flags).map((m) => m[0]);
            if (JSON.stringify(got) !== JSON.stringify(want)) fail(`/${pattern}/${flags} on ${JSON.stringify(text)}`, want, got);
        } else {
            const pattern = codes(c[col('匹配表达式')])[0];
            const text = plain(c[col('要替换的文本')]);
            const replacement = codes(c[col('替换表达式')])[0] ?? '';
            const want = plain(c[col('替换结果')]);
            const got = text.replace(new RegExp(pattern, flags), replacement);
            if (got !== want) fail(`/${pattern}/${flags} -> ${replacement} on ${JSON.stringify(text)}`, want, got);
        }
        ++checked;
    }
}

for (const f of failures) console.log('FAIL ' + f);
console.log(`${checked} examples checked, ${failures.length} wrong`);
process.exit(failures.length ? 1 : 0);
