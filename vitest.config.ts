import { defineConfig } from 'vitest/config';

export default defineConfig({
  test: {
    include: ['web/**/*.test.ts'],
    environment: 'node',
    setupFiles: ['scripts/vitest-setup.ts', 'scripts/vitest-french-text.ts'],
  },
});
