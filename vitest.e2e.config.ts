import { defineConfig } from 'vitest/config';

// Browser tests share the launcher's fixed port, so one process runs its files one at a time;
// e2e/run.mjs runs several such processes side by side, each in its own network namespace.
// The limits are generous because a busy machine slows page loads and audio, never the verdicts.
export default defineConfig({
  test: {
    include: ['e2e/**/*.test.ts'],
    environment: 'node',
    fileParallelism: false,
    // One worker for all the files of a run: a fresh one per file imported vitest and playwright-core
    // again each time, seconds per file on a busy machine. Files share no state: the harness keeps its
    // launcher and browser inside each file's `useApp`.
    isolate: false,
    testTimeout: 240_000,
    hookTimeout: 240_000,
    expect: { poll: { timeout: 60_000 } },
    setupFiles: ['scripts/vitest-french-text.ts'],
  },
});
