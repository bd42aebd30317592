import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { goSidebar, openApp, useApp } from './harness';
import { wavBytes } from './tone-wav';


const note = (name: string, hz: number) => ({ name, mimeType: 'audio/wav', buffer: wavBytes([{ hz, amp: 0.3 }], 0.3, 0.05) });

async function openStudio(page: Page): Promise<void> {
  await openApp(page);
  await goSidebar(page, 'sound');
  await page.locator('#realGuitarPanel').waitFor({ state: 'visible' });
}

const bankStatus = (page: Page) => page.textContent('#realBankStatus');
const soundStatus = (page: Page) => page.textContent('#soundStatus');

const storedIds = (page: Page) => page.evaluate(() => new Promise<string[]>((resolve, reject) => {
  const open = indexedDB.open('vonka_real_guitar_475');
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    const request = open.result.transaction('files').objectStore('files').getAllKeys();
    request.onsuccess = () => {
      open.result.close();
      resolve(request.result.map(String));
    };
  };
}));

type TestWindow = Window & { vonkaTest: Record<string, (...args: unknown[]) => unknown> };

describe('sample banks from the user’s files', () => {
  const app = useApp({ testHooks: true });

  it('loads named notes into a bank, keeps them over a reload, replaces them on a new load and empties the bank', async () => {
    const { page } = app;
    await openStudio(page);
    expect(await bankStatus(page)).toBe('Classique: 0 notes · Folk: 0 notes · Électrique: 0 notes · Mode synthèse');

    await page.setInputFiles('#realBankFiles', [
      note('nylon_Vel2Pick_E2.wav', 82.4), note('GuitarNote_A3.wav', 220), note('note-064.wav', 329.6),
      { name: 'broken_C4.wav', mimeType: 'audio/wav', buffer: Buffer.from('not a wave at all, just text that is long enough') },
      { name: 'readme.txt', mimeType: 'text/plain', buffer: Buffer.from('hello') },
    ]);
    await expect.poll(() => soundStatus(page)).toBe('✓ 3 échantillons de guitare enregistrée chargés dans nylon.');
    expect(await bankStatus(page)).toBe('Classique: 3 notes · Folk: 0 notes · Électrique: 0 notes · Mode synthèse');
    expect((await storedIds(page)).sort()).toEqual(['nylon:GuitarNote_A3.wav', 'nylon:note-064.wav', 'nylon:nylon_Vel2Pick_E2.wav']);

    await page.selectOption('#mix_engine', 'samples');
    expect(await bankStatus(page)).toBe('Classique: 3 notes · Folk: 0 notes · Électrique: 0 notes · Mode guitares enregistrées');
    const recorded = (midi: number) => page.evaluate(([m]) => (window as unknown as TestWindow).vonkaTest.recordedSample('nylon', m), [midi]);
    expect(await recorded(50)).toEqual({ midi: 57, seconds: expect.closeTo(0.35, 2) });
    expect(await recorded(90)).toBeNull();

    await page.reload();
    await openStudio(page);
    await expect.poll(() => bankStatus(page)).toBe('Classique: 3 notes · Folk: 0 notes · Électrique: 0 notes · Mode guitares enregistrées');
    expect(await page.inputValue('#mix_engine')).toBe('samples');
    expect(await recorded(40)).toMatchObject({ midi: 40 });

    // A new load replaces the bank, in memory and in storage.
    await page.selectOption('#realBankInstrument', 'nylon');
    await page.setInputFiles('#realBankFiles', [note('take_D3.wav', 146.8)]);
    await expect.poll(() => soundStatus(page)).toBe('✓ 1 échantillons de guitare enregistrée chargés dans nylon.');
    expect(await storedIds(page)).toEqual(['nylon:take_D3.wav']);

    await page.setInputFiles('#realBankFiles', [note('nothing.wav', 100)]);
    await expect.poll(() => soundStatus(page)).toBe('Banque : Aucune note reconnue. Sélectionne aussi les fichiers SFZ (ou une banque Meta Open Sound).');
    expect(await bankStatus(page)).toMatch(/^Classique: 1 notes/);

    await page.click('#realBankClear');
    expect(await bankStatus(page)).toMatch(/^Classique: 0 notes/);
    await expect.poll(() => storedIds(page)).toEqual([]);
  });
});
