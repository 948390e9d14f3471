#!/usr/bin/env node
// The full enumeration of enumeration.js, run by hand (it takes minutes; the fixture holds a
// sample of it).
//
//   node tests/regex/dialect/enumerate.js [--probe PATH] [--slice terms|flags|padded|nested]...
//                                         [--failures FILE]
//
// Without --probe it checks the reference matcher, clearing captures, against Node on every
// case. With --probe it also sends every case to tarsel-probe and prints each disagreement
// with the dialect, grouped by shape, then the counts. A probe answer that differs from Node's
// only as the retention rule says (it equals the reference matcher keeping captures) is the
// dialect's answer and counted apart, not as a disagreement. --failures writes the
// disagreements as JSON Lines as well. The exit status is 1 when anything disagrees.
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const readline = require('readline');
const enumeration = require('./enumeration');

function parseArguments(argv) {
    const options = { probe: null, slices: [], failures: null };
    for (let i = 0; i < argv.length; ++i) {
        const next = () => {
            if (i + 1 >= argv.length)
                throw new Error(`${argv[i]} needs a value`);
            return argv[++i];
        };
        if (argv[i] === '--probe')
            options.probe = next();
        else if (argv[i] === '--slice')
            options.slices.push(next());
        else if (argv[i] === '--failures')
            options.failures = next();
        else
            throw new Error(`unknown argument ${argv[i]}`);
    }
    if (options.slices.length === 0)
        options.slices = enumeration.SLICES;
    for (const slice of options.slices)
        if (!enumeration.SLICES.includes(slice))
            throw new Error(`unknown slice ${slice}`);
    return options;
}

// tarsel-probe as a child process: a batch of requests in, its answers in the same order out.
class Probe {
    constructor(path) {
        this.child = spawn(path, [], { stdio: ['pipe', 'pipe', 'inherit'] });
        this.waiting = [];  // {count, answers, resolve}
        this.exited = new Promise((resolve) => this.child.on('close', (code, signal) => resolve({ code, signal })));
        this.child.on('close', (code, signal) => {
            for (const w of this.waiting)
                w.reject(new Error(`tarsel-probe exited (${signal || code}) with ${w.count - w.answers.length} answers owed`));
            this.waiting = [];
        });
        readline.createInterface({ input: this.child.stdout }).on('line', (line) => {
            const w = this.waiting[0];
            w.answers.push(JSON.parse(line));
            if (w.answers.length === w.count) {
                this.waiting.shift();
                w.resolve(w.answers);
            }
        });
    }

    ask(requests) {
        if (requests.length === 0)
            return Promise.resolve([]);
        const promise = new Promise((resolve, reject) => this.waiting.push({ count: requests.length, answers: [], resolve, reject }));
        this.child.stdin.write(requests.map((r) => JSON.stringify(r) + '\n').join(''));
        return promise;
    }

    async close() {
        this.child.stdin.end();
        return this.exited;
    }
}

// The probe's answer in the fixture's form.
function normalise(answer) {
    if (!answer.ok)
        return { ok: false, error: answer.error };
    return { ok: true, matches: answer.matches.map((m) => ({ index: m.index, value: m.value, submatches: m.submatches })) };
}

function flagsText(c) {
    const flags = (c.ignoreCase ? 'i' : '') + (c.multiline ? 'm' : '') + (c.global ? 'g' : '');
    return flags || '-';
}

function matchesText(matches) {
    if (matches.length === 0)
        return 'no match';
    return matches.map((m) => `${m.index}:${JSON.stringify(m.value)}` +
                              (m.submatches.length ? JSON.stringify(m.submatches) : '')).join(' ');
}

function answerText(answer) {
    return answer.ok ? matchesText(answer.matches) : `error ${JSON.stringify(answer.error)}`;
}

// What kind of wrong a wrong answer is.
function wrongKind(expect, node, got) {
    if (!got.ok)
        return 'error';
    const spans = (list) => list.map((m) => `${m.index}:${m.value}`).join(' ');
    if (spans(expect) === spans(got.matches)) {
        if (enumeration.sameMatches(got.matches, node))
            return 'captures (Node\'s, not kept)';
        return 'captures';
    }
    if (got.matches.length < expect.length)
        return 'match lost';
    if (got.matches.length > expect.length)
        return 'extra match';
    return 'other match';
}

async function main() {
    const options = parseArguments(process.argv.slice(2));
    const probe = options.probe ? new Probe(options.probe) : null;
    const referenceFaults = [];
    const wrong = new Map();  // shape key -> [lines]
    const failures = [];
    const counts = {};  // slice -> {cases, agree, retention, wrong, kinds}
    const count = (slice) => (counts[slice] = counts[slice] || { cases: 0, agree: 0, retained: 0, wrong: 0, kinds: {} });

    const compare = (cases, answers) => {
        cases.forEach((c, i) => {
            const tally = count(c.unit.slice);
            ++tally.cases;
            if (!answers)
                return;
            const got = normalise(answers[i]);
            if (got.ok && enumeration.sameMatches(got.matches, c.expect)) {
                if (enumeration.sameMatches(c.expect, c.node))
                    ++tally.agree;
                else
                    ++tally.retained;  // differs from Node exactly as the retention rule says
                return;
            }
            const kind = wrongKind(c.expect, c.node, got);
            ++tally.wrong;
            tally.kinds[kind] = (tally.kinds[kind] || 0) + 1;
            const key = `${c.unit.slice}: ${c.unit.shape}`;
            if (!wrong.has(key))
                wrong.set(key, []);
            const nodeNote = enumeration.sameMatches(c.expect, c.node) ? '' : `  (Node: ${matchesText(c.node)})`;
            wrong.get(key).push(`  ${c.pattern}  ${flagsText(c)}  ${JSON.stringify(c.text)}  expected ${matchesText(c.expect)}` +
                                `  got ${answerText(got)}  [${kind}]${nodeNote}`);
            failures.push({ slice: c.unit.slice, shape: c.unit.shape, kind, pattern: c.pattern, text: c.text,
                            ignoreCase: c.ignoreCase, multiline: c.multiline, global: c.global, expect: c.expect,
                            node: c.node, got });
        });
    };

    // Batches of about 400 requests, one in flight while the next is answered by Node, so that
    // neither side waits long and the probe's answers fit the pipe.
    let batch = [];
    let inFlight = null;
    const flush = async () => {
        const requests = batch.map((c) => ({ pattern: c.pattern, text: c.text, ignoreCase: c.ignoreCase,
                                             multiline: c.multiline, global: c.global }));
        const sent = { cases: batch, answers: probe ? probe.ask(requests) : null };
        batch = [];
        if (inFlight)
            compare(inFlight.cases, await inFlight.answers);
        inFlight = sent;
    };
    const started = Date.now();
    let unitCount = 0;
    for (const unit of enumeration.units({ slices: options.slices })) {
        ++unitCount;
        batch.push(...enumeration.answerUnit(unit, referenceFaults));
        if (batch.length >= 400)
            await flush();
        if (unitCount % 20000 === 0)
            process.stderr.write(`${unitCount} patterns, ${((Date.now() - started) / 1000).toFixed(0)} s\n`);
    }
    await flush();
    const exited = probe ? probe.close() : null;
    if (inFlight)
        compare(inFlight.cases, await inFlight.answers);
    if (probe) {
        const exit = await exited;
        if (exit.code !== 0)
            throw new Error(`tarsel-probe exited with ${exit.signal || exit.code}`);
    }

    if (referenceFaults.length > 0) {
        console.log(`The reference matcher (clearing captures) differs from Node in ${referenceFaults.length} cases:`);
        for (const f of referenceFaults.slice(0, 50))
            console.log(`  ${f.pattern}  ${flagsText({ ...f, global: true })}  ${JSON.stringify(f.text)}  Node ${matchesText(f.node)}` +
                        `  reference ${matchesText(f.reference)}`);
        console.log('');
    }
    if (probe) {
        const keys = [...wrong.keys()].sort((a, b) => wrong.get(b).length - wrong.get(a).length || (a < b ? -1 : 1));
        for (const key of keys) {
            console.log(`${key} — ${wrong.get(key).length}`);
            for (const line of wrong.get(key))
                console.log(line);
        }
        if (keys.length > 0)
            console.log('');
    }
    if (options.failures)
        fs.writeFileSync(options.failures, failures.map((f) => JSON.stringify(f) + '\n').join(''));

    console.log(`${unitCount} patterns in ${((Date.now() - started) / 1000).toFixed(0)} s; ` +
                `reference matcher differs from Node in ${referenceFaults.length} cases`);
    for (const [slice, t] of Object.entries(counts)) {
        let line = `  ${slice}: ${t.cases} cases`;
        if (probe) {
            line += `, ${t.agree} agree with Node, ${t.retained} differ from Node as the retention rule says, ` +
                    `${t.wrong} disagree`;
            const kinds = Object.entries(t.kinds).map(([k, n]) => `${k} ${n}`).join(', ');
            if (kinds)
                line += ` (${kinds})`;
        }
        console.log(line);
    }
    if (probe)
        console.log(`disagreements: ${failures.length} cases in ${wrong.size} shapes`);
    process.exitCode = referenceFaults.length > 0 || failures.length > 0 ? 1 : 0;
}

main().catch((e) => {
    console.error(e.stack || String(e));
    process.exit(2);
});
