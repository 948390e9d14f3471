#!/usr/bin/env node
// Writes seeds for fuzz_regex into corpus/regex/ from the dialect fixture: every distinct
// catalogue pattern with its first subject, and the first cases of every other group.
// Layout (see fuzz_regex.cpp): one options byte (1 ignore case, 2 multiline, 4 global), then
// UTF-16LE units: pattern, U+FFFF, subject, U+FFFF, replacement.
// Run: node tests/fuzz/make-regex-seeds.js
'use strict';
const fs = require('fs');
const path = require('path');

const root = path.join(__dirname, '..', '..');
const fixture = path.join(root, 'tests', 'regex', 'dialect', 'cases.jsonl');
const out = path.join(__dirname, 'corpus', 'regex');
const perGroup = 6;
const maxBytes = 4096;  // scripts/fuzz.sh runs with -max_len=4096

function seed(c) {
  const options = (c.ignoreCase ? 1 : 0) | (c.multiline ? 2 : 0) | (c.global ? 4 : 0);
  const units = c.pattern + '\uffff' + (c.text || '') + '\uffff' + (c.replacement || '');
  const bytes = Buffer.alloc(1 + units.length * 2);
  bytes[0] = options;
  for (let i = 0; i < units.length; ++i)
    bytes.writeUInt16LE(units.charCodeAt(i), 1 + i * 2);
  return bytes.subarray(0, maxBytes);
}

const lines = fs.readFileSync(fixture, 'utf8').split('\n').filter((l) => l.trim());
const taken = new Map();   // group -> count
const patterns = new Set();
let written = 0;
for (const line of lines.slice(1)) {
  const c = JSON.parse(line);
  if (c.group === 'catalogue') {
    if (patterns.has(c.pattern))
      continue;
    patterns.add(c.pattern);
  } else {
    const n = taken.get(c.group) || 0;
    if (n >= perGroup)
      continue;
    taken.set(c.group, n + 1);
  }
  fs.writeFileSync(path.join(out, c.id), seed(c));
  ++written;
}
console.log(`${written} seeds (${patterns.size} catalogue patterns) in ${path.relative(root, out)}`);
