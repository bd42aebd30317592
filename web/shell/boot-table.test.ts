import { describe, expect, it } from 'vitest';
import { BOOT_SETUPS, POST_INIT_SETUPS, type Setup } from './boot-table';

// The full boot order; features not built yet are simply absent from the table.
const INIT_ORDER = [
  'fillComposerSelectors', 'fillLibrarySelectors', 'renderComposer',
  'wireComposer', 'wireLibraryControls', 'wireSoundShortcut', 'wireQuit',
  'setupVonka11', 'setupCoach', 'setupRhythm', 'setupPractice', 'swInitialize', 'setupSoundStudio',
  'realSetupUi', 'tunerSetup', 'live45Setup', 'setupGuitarLab',
  'setupVonka21',
  'setupVonka22', 'k23Setup', 'master24Setup', 'tab26Setup',
];
const POST_INIT_ORDER = [
  'ui25Setup', 'arr32Setup', 'k46Setup', 'skipLinkSetup', 'k47Setup', 'academySetup', 'k482SetupNotation', 'k484Setup',
  'k485Setup', 'k486Setup', 'k487Setup', 'k488Setup', 'k49Setup', 'vonkaOutputSetup', 'k497ComposerSetup',
  'k498TabSetup', 'k499SongsSetup', 'k410Setup', 'k49RefreshNotation', 'setupCountIn',
];

describe('boot order', () => {
  it.each([
    ['inside init()', BOOT_SETUPS, INIT_ORDER],
    ['after init()', POST_INIT_SETUPS, POST_INIT_ORDER],
  ] as [string, Setup[], string[]][])('%s: only known setups, each once, in their place', (_, table, order) => {
    const names = table.map(([name]) => name);
    expect(names.filter((name) => !order.includes(name))).toEqual([]);
    expect(names).toEqual(order.filter((name) => names.includes(name)));
    expect(new Set(names).size).toBe(names.length);
  });

  it('names each entry after the function it runs', () => {
    for (const [name, run] of [...BOOT_SETUPS, ...POST_INIT_SETUPS]) expect(run.name, name).toBe(name);
  });
});
