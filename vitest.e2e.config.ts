import { defineConfig } from 'vitest/config';

// Browser tests share the launcher's fixed port, so they run one file at a time.
export default defineConfig({
  test: {
    include: ['e2e/**/*.test.ts'],
    environment: 'node',
    fileParallelism: false,
    testTimeout: 60000,
    hookTimeout: 60000,
    setupFiles: ['scripts/vitest-french-text.ts'],
  },
});
