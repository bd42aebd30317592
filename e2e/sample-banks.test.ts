import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { goSidebar, keepLook, openApp, skipWelcome, useApp } from './harness';
import { realOfficial } from '../web/audio/sample-sources';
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

// One launcher and browser for the file; each test still gets a fresh context. The welcome dialog is
// left to the page, for the startup offer that follows it.
const app = useApp({ welcome: true });

describe('sample banks from the user’s files', () => {
  it('loads named notes into a bank, keeps them over a reload, replaces them on a new load and empties the bank', async () => {
    const { page } = app;
    await skipWelcome(app.context);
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
    await expect.poll(() => soundStatus(page)).toEqual('Banque : Aucune note reconnue. Sélectionne aussi les fichiers SFZ (ou une banque Meta Open Sound).');
    expect(await bankStatus(page)).toMatch(/^Classique: 1 notes/);

    await page.click('#realBankClear');
    expect(await bankStatus(page)).toMatch(/^Classique: 0 notes/);
    await expect.poll(() => storedIds(page)).toEqual([]);
  });
});

const HIDE_KEY = 'vonka.realGuitar.hideStartupOffer.v1';
const WAVE = wavBytes([{ hz: 196, amp: 0.3 }], 0.3, 0.05);
const offer = (page: Page) => page.locator('#realStartupOffer');
const offerStatus = (page: Page) => page.textContent('#realStartupStatus');
const focusedId = (page: Page) => page.evaluate(() => document.activeElement?.id ?? '');

/** Passes the welcome dialog and waits for the bank offer, which follows it once the banks are restored. */
async function welcomeThenOffer(page: Page): Promise<void> {
  await openApp(page);
  await page.click('#k49NotationContinue');
  await offer(page).waitFor({ state: 'visible' });
}

/** Runs the page's clock past the moment the startup sequence would have offered the banks. */
const startupOver = (page: Page) => page.clock.runFor(6000);

describe('startup offer', () => {
  it('opens after the welcome dialog, keeps the focus inside, and never again once declined for good', async () => {
    const { page } = app;
    await page.clock.install();
    await welcomeThenOffer(page);
    expect(await page.textContent('#realStartupAvailability')).toBe(
      'Aucune banque installée pour le moment. Les trois guitares peuvent être téléchargées.');
    expect(await focusedId(page)).toBe('realStartupInstall');
    await keepLook(page, 'sample-offer');
    const cycle: string[] = [];
    for (let i = 0; i < 3; i++) {
      await page.keyboard.press('Tab');
      cycle.push(await focusedId(page));
    }
    expect(cycle).toEqual(['realStartupLater', 'realStartupNever', 'realStartupInstall']);
    await page.keyboard.press('Shift+Tab');
    expect(await focusedId(page)).toBe('realStartupNever');

    await page.check('#realStartupNever');
    await page.keyboard.press('Escape');
    await offer(page).waitFor({ state: 'hidden' });
    expect(await page.evaluate(() => document.activeElement?.classList.contains('k462-logo-home'))).toBe(true);
    expect(await page.evaluate((key) => localStorage.getItem(key), HIDE_KEY)).toBe('1');

    await openApp(page);
    await startupOver(page);
    expect(await offer(page).isVisible()).toBe(false);
  });
});

describe('official banks', () => {
  it('installs the missing banks from the official sources only, with progress, and offers a retry for a failed one', async () => {
    const { page, context } = app;
    const served: string[] = [];
    const foreign: string[] = [];
    context.on('request', (request) => {
      if (!request.url().startsWith('http://127.0.0.1')) foreign.push(request.url());
    });
    let folkUp = false;
    let releaseSecond!: () => void;
    const secondHeld = new Promise<void>((resolve) => (releaseSecond = resolve));
    const manifest = (prefix: string) => JSON.stringify({ samples: [
      { file: `${prefix}_Vel2Finger_E2.wav` }, { file: `${prefix}_Vel1Finger_E2.wav` }, { file: `${prefix}_Vel2Finger_A2.wav` },
    ] });
    const routes: Record<string, () => Promise<{ status?: number; body: string | Buffer }>> = {
      [`${realOfficial.nylon.base}manifest.json`]: async () => ({ body: manifest('nylon') }),
      [`${realOfficial.nylon.base}ogg/nylon_Vel2Finger_E2.ogg`]: async () => ({ body: WAVE }),
      [`${realOfficial.nylon.base}ogg/nylon_Vel2Finger_A2.ogg`]: async () => (await secondHeld, { body: WAVE }),
      [`${realOfficial.folk.base}manifest.json`]: async () => (folkUp ? { body: manifest('steel') } : { status: 404, body: '' }),
      [`${realOfficial.folk.base}ogg/steel_Vel2Finger_E2.ogg`]: async () => ({ body: WAVE }),
      [`${realOfficial.folk.base}ogg/steel_Vel2Finger_A2.ogg`]: async () => ({ body: Buffer.alloc(150) }),
      [`${realOfficial.clean.base}EGuitarFSBS-clean%20bridge%20small%2020260807.sfz`]: async () => ({
        body: '<group> hivel=127\n<region> pitch_keycenter=e2 sample=samples\\E2.flac\n<region> key=45 sample=../../../../elsewhere/A2.flac\n',
      }),
      [`${realOfficial.clean.base}samples/E2.flac`]: async () => ({ body: WAVE }),
    };
    await context.route((url) => url.protocol === 'https:', async (route) => {
      const url = route.request().url();
      served.push(url);
      const answer = routes[url];
      if (!answer) return route.fulfill({ status: 404, body: '' });
      const { status = 200, body } = await answer();
      return route.fulfill({ status, body });
    });

    await welcomeThenOffer(page);
    const refused = await page.evaluate(() => ((window as unknown as TestWindow).vonkaTest.realFetchOfficial('https://example.com/manifest.json') as Promise<unknown>)
      .then(() => 'fetched', (error: Error) => error.message));
    expect(refused).toBe('Source non autorisée');

    await page.click('#realStartupInstall');
    expect(await page.isDisabled('#realStartupLater')).toBe(true);
    await expect.poll(() => offerStatus(page)).toEqual('Installation Nylon : 1/2 téléchargés, 0 erreurs');
    expect(await page.textContent('#realAutoProgress')).toEqual('Installation Nylon : 1/2 téléchargés, 0 erreurs');
    expect(await page.textContent('#realBankStatus')).toMatch(/^Chargement… · /);
    releaseSecond();

    await expect.poll(() => offerStatus(page)).toBe('2/3 banques chargées. Tu pourras télécharger les autres dans Sound Studio.');
    expect(await page.textContent('#realAutoProgress')).toEqual(
      '✓ Banques chargées : Nylon : 2 notes · Électrique clean : 1 notes | À vérifier : Folk : Téléchargement HTTP 404 · Conserve les sons hors ligne.');
    expect(await page.textContent('#realStartupInstall')).toBe('↻ Réessayer le téléchargement');
    expect(await page.isEnabled('#realStartupLater')).toBe(true);

    folkUp = true;
    served.length = 0;
    await page.click('#realStartupInstall');
    await expect.poll(() => offerStatus(page)).toBe('✓ Les trois guitares sont disponibles.');
    expect(served.every((url) => url.startsWith(realOfficial.folk.base))).toBe(true);
    expect(await page.textContent('#realAutoProgress')).toEqual(
      '✓ Banques chargées : Folk : 1 notes · Conserve les sons hors ligne.');
    expect(await page.isHidden('#realStartupInstall')).toBe(true);
    expect(await page.textContent('#realStartupLater')).toEqual("Continuer dans Vonk'a");
    expect(foreign.filter((url) => !url.startsWith('https://'))).toEqual([]);
    expect(foreign.some((url) => url.includes('elsewhere'))).toBe(false);

    await page.click('#realStartupLater');
    await offer(page).waitFor({ state: 'hidden' });
    await goSidebar(page, 'sound');
    const block = page.locator('#realGuitarPanel');
    await block.scrollIntoViewIfNeeded();
    expect(await page.inputValue('#mix_engine')).toBe('samples');
    expect(await page.textContent('#realBankStatus')).toBe('Classique: 2 notes · Folk: 1 notes · Électrique: 1 notes · Mode guitares enregistrées');
    await keepLook(block, 'sample-banks-block');

    // Every bank present: the offer has nothing to propose at the next start.
    await openApp(page);
    await startupOver(page);
    expect(await offer(page).isVisible()).toBe(false);
  });
});
