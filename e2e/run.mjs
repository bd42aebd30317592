// Runs the browser test files in parallel shards, each a vitest process inside its own network
// namespace (scripts/isolated.sh), so every shard has the launcher's fixed port to itself.
// Without namespaces the files run in one shard on the shared loopback.
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { availableParallelism, tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const root = resolve(import.meta.dirname, '..');
const isolated = process.getuid?.() === 0 && spawnSync('unshare', ['--net', 'true']).status === 0;
const wanted = Number(process.env.E2E_SHARDS) || availableParallelism();
const files = process.argv.length > 2
  ? process.argv.slice(2)
  : readdirSync(join(root, 'e2e')).filter((name) => name.endsWith('.test.ts')).map((name) => `e2e/${name}`);
const shards = isolated ? Math.max(1, Math.min(wanted, files.length)) : 1;
// Longest files first, each to the lightest shard: test length follows file length closely enough.
const lists = Array.from({ length: shards }, () => ({ weight: 0, files: [] }));
for (const file of [...files].sort((a, b) => statSync(join(root, b)).size - statSync(join(root, a)).size)) {
  const lightest = lists.reduce((best, list) => (list.weight < best.weight ? list : best));
  lightest.files.push(file);
  lightest.weight += statSync(join(root, file)).size;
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
