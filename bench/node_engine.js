#!/usr/bin/env node
// Times Node's RegExp (no u flag) on the benchmark patterns over a subject file: an exec loop
// with the g flag that steps one unit past empty matches, as Execute with Global does, and
// String.prototype.replace for the patterns with a replacement.
//
//   node node_engine.js SUBJECT [PATTERNS] [RUNS]
//
// Prints one line per pattern: name, median ms, matches (or the replaced text's length).
'use strict';

const fs = require('fs');
const path = require('path');

const subjectPath = process.argv[2];
if (!subjectPath) {
    process.stderr.write('usage: node node_engine.js SUBJECT [PATTERNS] [RUNS]\n');
    process.exit(2);
}
const patternsPath = process.argv[3] || path.join(__dirname, 'engine_patterns.json');
const runs = Math.max(1, parseInt(process.argv[4] || '5', 10));

const subject = fs.readFileSync(subjectPath, 'utf8');
const patterns = JSON.parse(fs.readFileSync(patternsPath, 'utf8'));

function executeAll(re, text) {
    re.lastIndex = 0;
    let count = 0;
    let last = null;
    for (;;) {
        const m = re.exec(text);
        if (!m)
            break;
        ++count;
        last = m;
        if (m[0].length === 0)
            re.lastIndex = m.index + 1;
    }
    return { count, last };
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const n = sorted.length;
    return n % 2 ? sorted[(n - 1) / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

for (const p of patterns) {
    const times = [];
    let result = 0;
    for (let r = 0; r < runs; ++r) {
        const start = process.hrtime.bigint();
        // A fresh RegExp per run, as the program compiles afresh on every search.
        const re = new RegExp(p.pattern, (p.multiline ? 'm' : '') + 'g');
        if (p.replacement !== undefined)
            result = subject.replace(re, p.replacement).length;
        else
            result = executeAll(re, subject).count;
        times.push(Number(process.hrtime.bigint() - start) / 1e6);
    }
    process.stdout.write(`${p.name}\t${median(times).toFixed(3)}\t${result}\n`);
}
