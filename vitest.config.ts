import { readdirSync, readFileSync } from 'node:fs';
import { defineConfig } from 'vitest/config';

const setupFiles = ['scripts/vitest-setup.ts', 'scripts/vitest-french-text.ts'];

// A file that stands modules in with vi.mock or vi.doMock gets a worker of its own: its stand-ins would
// otherwise be what the next file in the same worker imports. Found from the sources, so a new one is
// isolated without anyone listing it.
const mocking = readdirSync('web', { recursive: true, encoding: 'utf8' })
  .map((path) => `web/${path.split('\\').join('/')}`)
  .filter((path) => path.endsWith('.test.ts') && /\bvi\s*\.\s*(?:doMock|mock)\s*\(/.test(readFileSync(path, 'utf8')));

export default defineConfig({
  test: {
    environment: 'node',
    // Worker threads start each file for about two thirds of the CPU that child processes take.
    pool: 'threads',
    // Property tests draw hundreds of cases: on a busy machine they take far longer than vitest's 5 s default.
    testTimeout: 60_000,
    projects: [
      {
        extends: true,
        test: {
          name: 'shared',
          include: ['web/**/*.test.ts'],
          exclude: mocking,
          // Files share a worker and the modules it has already transformed: a fresh worker per file costs
          // about three times the CPU. The first setup file gives each file fresh module state and globals.
          isolate: false,
          setupFiles: ['scripts/vitest-fresh-file.ts', ...setupFiles],
        },
      },
      { extends: true, test: { name: 'isolated', include: mocking, setupFiles } },
    ],
  },
});
