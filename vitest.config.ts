import { defineConfig } from 'vitest/config';

export default defineConfig({
  test: {
    include: ['web/**/*.test.ts'],
    environment: 'node',
    // Worker threads start each file for about two thirds of the CPU that child processes take.
    pool: 'threads',
    // Property tests draw hundreds of cases: on a busy machine they take far longer than vitest's 5 s default.
    testTimeout: 60_000,
    setupFiles: ['scripts/vitest-setup.ts', 'scripts/vitest-french-text.ts'],
  },
});
