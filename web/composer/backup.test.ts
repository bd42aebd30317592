import { beforeEach, describe, expect, it, vi } from 'vitest';
import '../theory/favourites';
import { setPlaybackSettings } from '../audio/playback-settings';
import { loadShippedConfig } from '../theory/config-fixture';
import {
  backupSaid, dash21Backup, dash21ImportFile, dash21ProjectBackup, finishPendingRestore, restoreBackupText, type RestoreEnv,
} from './backup-actions';
import { DASH21_KEYS, RESTORE_PROJECT_KEY } from './backup-keys';
import { writeBackup, type StorageLike } from './backup-restore';
import { installFakePage } from './fake-page';
import { projectJson, vonkaProjectPayload } from './project-payload';

loadShippedConfig();
// The refusal table below is built from a backup of a page.
installFakePage();
/** The last status sentence the backup told. */
let said = '';
backupSaid.add((text) => (said = text));

/** One valid stored value for each of the 37 keys, as their owners write them. */
const DEVICE: Record<string, string> = {
  'vonka.capo': '3',
  'vonka.capoLastActive': '3',
  'vonka482.notation': 'fr',
  'vonka484.leftHanded': '1',
  'vonka484.showAll': '0',
  'vonka25.comfort': 'true',
  'vonka46.sidebarCollapsed': 'false',
  'vonka.learn.progress': '[0,3,2]',
  'vonka.academy.v1': '{"done":[0,1,2]}',
  'vonka.academy485.progress.v1': '{"a":1}',
  'vonka.academy.penta486.v1': '{}',
  'vonka.academy.jam487.v1': '{"best":3}',
  'vonka.practice.v1': '{"sessions":[],"log":[]}',
  'vonka.songwriter.1.7': '{"title":"Ballade"}',
  'vonka.mixer.1.8': '{"engine":"synth","instrument":"folk","attack":"natural","guitar":50,"bass":40,"drums":30,"guitarPan":-20,"bassPan":0,"drumsPan":20,"ambience":false}',
  'vonka.tuner.1.9': '{"tuning":"standard"}',
  'vonka.guitarlab.2.0': '{"key":2}',
  'vonka.library.2.0': '[{"name":"Idée","saved":"2024-01-01T00:00:00Z","project":{"format":"Vonka","chords":[]}}]',
  'vonka21.journal': '{"goal":"","notes":[]}',
  'vonka21.lastWorkspace': 'studio',
  'vonka22.ear.v1': '{"wins":1}',
  'vonka23.scale.v1': '{"runs":2}',
  'vonka23.rhythm.v1': '{"sessions":1}',
  'vonka24.master.v1': '{"level":1}',
  'vonka26.tab.current': '{"name":"Riff"}',
  'vonka26.tab.library': '[]',
  'vonka26.tab.stats': '{"loops":4}',
  'vonka29.solo.playback.v1': '{"backing":true}',
  'vonka30.emotion.v1': '{"arc":"story"}',
  'vonka31.phrases.v1': '[]',
  'vonka32.arranger.v1': '{"name":"Arr"}',
  'vonka49.chordFavorites.v1': '["0:maj","9:min"]',
  'vonka49.notationConfirmed.v1': '1',
  'vonka.academy.songs.v1': '{"done":[]}',
  'vonka.academy.practice.v1': '{"sessions":2,"best":9}',
  'vonka.realGuitar.hideStartupOffer.v1': '1',
  'vonka.rhythm.drumsDuringRests.v1': 'true',
};

const accept = (store: StorageLike) => ({ store, confirm: () => true, reload: vi.fn<() => void>() }) satisfies RestoreEnv;

function backupWith(storage: Record<string, unknown>, extra: Record<string, unknown> = {}): string {
  return JSON.stringify({ ...dash21ProjectBackup(), storage, ...extra });
}

describe('full backup', () => {
  let page: ReturnType<typeof installFakePage>;
  beforeEach(() => {
    page = installFakePage(DEVICE);
    // As the rhythm panel sets it from the stored preference.
    setPlaybackSettings({ drumsDuringRests: true });
  });

  it('holds the 37 keys, and restoring it on a wiped device gives the same storage and project', () => {
    expect(DASH21_KEYS).toHaveLength(37);
    const project = projectJson(vonkaProjectPayload());
    const text = JSON.stringify(dash21ProjectBackup(), null, 2);
    page.storage.data.clear();
    page.storage.data.set('vonka.audio.output', 'device-1');
    const env = accept(page.storage);
    expect(restoreBackupText(text, env)).toBe(true);
    expect(env.reload).toHaveBeenCalledOnce();
    finishPendingRestore();
    expect(Object.fromEntries(page.storage.data)).toEqual({ ...DEVICE, 'vonka.audio.output': 'device-1' });
    expect(projectJson(vonkaProjectPayload())).toBe(project);
  });

  it('clears on the device a key the backup lacks', () => {
    const { 'vonka.capo': _, ...rest } = DEVICE;
    expect(restoreBackupText(backupWith(rest), accept(page.storage))).toBe(true);
    expect(page.storage.data.has('vonka.capo')).toBe(false);
  });

  const REFUSED: [string, string, string][] = [
    ['version 2', backupWith(DEVICE, { version: 2 }), 'Ce fichier n’est pas une sauvegarde globale Vonk’a.'],
    ['another format', backupWith(DEVICE, { format: 'Vonka' }), 'Ce fichier n’est pas une sauvegarde globale Vonk’a.'],
    ['storage as a list', backupWith(DEVICE, { storage: [] }), 'Ce fichier n’est pas une sauvegarde globale Vonk’a.'],
    ['a project with 25 entries', backupWith(DEVICE, { currentProject: { format: 'Vonka', tonic: 0, mode: 'major', chords: Array(25).fill({ rest: true }) } }), 'La composition incluse est invalide.'],
    ['a legacy project format', backupWith(DEVICE, { currentProject: { format: 'Crivelde', tonic: 0, mode: 'major', chords: [] } }), 'La composition incluse est invalide.'],
    ['notation de', backupWith({ ...DEVICE, 'vonka482.notation': 'de' }), 'Préférence invalide : vonka482.notation'],
    ['capo 13', backupWith({ ...DEVICE, 'vonka.capo': '13' }), 'Capodastre invalide.'],
    ['an unknown workspace', backupWith({ ...DEVICE, 'vonka21.lastWorkspace': 'home' }), 'Dernier espace invalide.'],
    ['a value that is not JSON', backupWith({ ...DEVICE, 'vonka.practice.v1': '{"sessions":' }), 'Donnée locale illisible\u00a0: vonka.practice.v1 (fichier JSON illisible ou tronqué)'],
    ['a truncated file', backupWith(DEVICE).slice(0, 200), 'fichier JSON illisible ou tronqué'],
    ['a value that is not text', backupWith({ ...DEVICE, 'vonka.practice.v1': { a: 1 } }), 'Donnée locale invalide : vonka.practice.v1'],
    ['Academy lessons past 10', backupWith({ ...DEVICE, 'vonka.academy.v1': '{"done":[11]}' }), 'Progression Academy invalide.'],
    ['a library entry without project', backupWith({ ...DEVICE, 'vonka.library.2.0': '[{"name":"x","saved":""}]' }), 'Bibliothèque invalide.'],
    ['a workshop list', backupWith({ ...DEVICE, 'vonka.academy.jam487.v1': '[]' }), 'Progression d’atelier invalide : vonka.academy.jam487.v1'],
    ['501 favourites', backupWith({ ...DEVICE, 'vonka49.chordFavorites.v1': JSON.stringify(Array(501).fill('0:maj')) }), 'Favoris d’accords invalides.'],
    ['a favourite of unknown quality', backupWith({ ...DEVICE, 'vonka49.chordFavorites.v1': '["0:zzz"]' }), 'Favoris d’accords invalides.'],
  ];

  it.each(REFUSED)('refuses %s and writes nothing', (_, text, reason) => {
    const before = new Map(page.storage.data);
    expect(restoreBackupText(text, accept(page.storage))).toBe(false);
    expect(page.storage.data).toEqual(before);
    expect(said).toEqual(`Restauration impossible : ${reason}`);
  });

  it('restores duplicated favourites once', () => {
    restoreBackupText(backupWith({ ...DEVICE, 'vonka49.chordFavorites.v1': '["9:min","0:maj","9:min"]' }), accept(page.storage));
    expect(page.storage.data.get('vonka49.chordFavorites.v1')).toBe('["9:min","0:maj"]');
  });

  it('writes nothing when the user declines', () => {
    const before = new Map(page.storage.data);
    expect(restoreBackupText(backupWith({}), { ...accept(page.storage), confirm: () => false })).toBe(false);
    expect(page.storage.data).toEqual(before);
  });

  it('puts every key back when any one write fails', () => {
    const incoming = new Map(DASH21_KEYS.filter((_, i) => i % 3).map((key) => [key, '{"new":true}'] as const));
    for (let failing = 1; failing <= incoming.size + 1; failing++) {
      const data = new Map(Object.entries({ ...DEVICE, [RESTORE_PROJECT_KEY]: 'old' }));
      const before = new Map(data);
      let writes = 0;
      const store: StorageLike = {
        getItem: (key) => data.get(key) ?? null,
        setItem: (key, value) => {
          if (++writes === failing) throw new DOMException('Failed to execute setItem', 'QuotaExceededError');
          data.set(key, value);
        },
        removeItem: (key) => void data.delete(key),
      };
      expect(writeBackup(store, incoming, '{}')).toMatch(/^stockage du navigateur plein \(vonka[\w.]+\)$/);
      expect(data).toEqual(before);
    }
  });
});

describe('full backup with site storage blocked', () => {
  it('export and restore both say that the browser refuses storage, and neither claims success', async () => {
    installFakePage(DEVICE);
    // As when the browser blocks site data: reading `localStorage` itself throws.
    Object.defineProperty(globalThis, 'localStorage', {
      get: () => {
        throw new DOMException('Access is denied for this document.', 'SecurityError');
      },
      configurable: true,
    });
    const status = () => said.replace(/[\u00a0\u202f]/g, ' ');
    dash21Backup();
    expect(status()).toMatch(/^Sauvegarde impossible : le navigateur refuse le stockage local/);
    const file = new File([backupWith(DEVICE)], 'sauvegarde.json');
    await expect(dash21ImportFile(file)).resolves.toBe(false);
    expect(status()).toMatch(/^Restauration impossible : le navigateur refuse le stockage local/);
  });
});
