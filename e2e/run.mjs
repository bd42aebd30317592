// Runs the browser test files in parallel shards, each a vitest process inside its own network
// namespace (scripts/isolated.sh), so every shard has the launcher's fixed port to itself.
// Without namespaces the files run in one shard on the shared loopback.
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { availableParallelism, tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const root = resolve(import.meta.dirname, '..');
const isolated = process.getuid?.() === 0 && spawnSync('unshare', ['--net', 'true']).status === 0;
const wanted = Number(process.env.E2E_SHARDS) || availableParallelism();
const files = process.argv.length > 2
  ? process.argv.slice(2)
  : readdirSync(join(root, 'e2e')).filter((name) => name.endsWith('.test.ts')).map((name) => `e2e/${name}`);
const shards = isolated ? Math.max(1, Math.min(wanted, files.length)) : 1;
// Files are dealt by their last measured length (e2e/durations.json, seconds per file; `E2E_RECORD=1`
// rewrites it from this run), longest first, each to the lightest shard. A file not measured yet is
// estimated from its size at the measured files' mean seconds per byte.
const durationsFile = join(root, 'e2e', 'durations.json');
let measured = {};
try {
  measured = JSON.parse(readFileSync(durationsFile, 'utf8'));
} catch {
  measured = {};
}
const size = (file) => statSync(join(root, file)).size;
const known = files.filter((file) => measured[file] > 0);
const perByte = known.length
  ? known.reduce((sum, file) => sum + measured[file], 0) / known.reduce((sum, file) => sum + size(file), 0)
  : 1;
const weight = (file) => measured[file] > 0 ? measured[file] : size(file) * perByte;
const lists = Array.from({ length: shards }, () => ({ weight: 0, files: [] }));
for (const file of [...files].sort((a, b) => weight(b) - weight(a))) {
  const lightest = lists.reduce((best, list) => (list.weight < best.weight ? list : best));
  lightest.files.push(file);
  lightest.weight += weight(file);
}
const out = mkdtempSync(join(tmpdir(), 'vonka-e2e-'));

function runShard(index) {
  const report = join(out, `shard-${index}.json`);
  const args = ['scripts/isolated.sh', 'npx', 'vitest', 'run', '--config', 'vitest.e2e.config.ts',
    '--reporter=default', '--reporter=json', `--outputFile.json=${report}`, ...lists[index - 1].files];
  return new Promise((done) => {
    const child = spawn('bash', args, { cwd: root, stdio: ['ignore', 'pipe', 'pipe'] });
    let log = '';
    child.stdout.on('data', (chunk) => (log += chunk));
    child.stderr.on('data', (chunk) => (log += chunk));
    child.on('close', (code) => {
      let result = { numPassedTests: 0, numFailedTests: 0, numPendingTests: 0, numFailedTestSuites: 0 };
      try {
        result = JSON.parse(readFileSync(report, 'utf8'));
      } catch {
        result.numFailedTestSuites = 1;
      }
      done({ index, code, log, result });
    });
  });
}

const results = await Promise.all(Array.from({ length: shards }, (_, i) => runShard(i + 1)));
rmSync(out, { recursive: true, force: true });
if (process.env.E2E_RECORD) {
  const seconds = { ...measured };
  for (const { result } of results) {
    for (const file of result.testResults ?? []) {
      seconds[`e2e/${file.name.split('/').pop()}`] = Math.round((file.endTime - file.startTime) / 1000);
    }
  }
  const sorted = Object.fromEntries(Object.entries(seconds).filter(([file]) => existsSync(join(root, file))).sort());
  writeFileSync(durationsFile, `${JSON.stringify(sorted, null, 2)}\n`);
}
let passed = 0;
let failed = 0;
let skipped = 0;
for (const { index, code, log, result } of results) {
  process.stdout.write(`\n== browser shard ${index}/${shards}\n${log}`);
  passed += result.numPassedTests;
  failed += result.numFailedTests + (code !== 0 && result.numFailedTests === 0 ? 1 : 0);
  skipped += result.numPendingTests;
}
console.log(`\nbrowser: ${passed} passed, ${failed} failed${skipped ? `, ${skipped} skipped` : ''}`);
process.exit(failed > 0 ? 1 : 0);
