import { readFileSync } from 'node:fs';
import type { Download, Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { readMidi } from '../web/audio/midi-reading';
import { goSidebar, keepLook, openApp, useApp } from './harness';

const entry = (root: number, quality: string) => ({ root, quality, beats: 2 });

const PROJECT = {
  format: 'Vonka', version: 14, tonic: 0, mode: 'major', seventh: false, tempo: 120, beats: 4,
  chords: [entry(0, 'maj'), entry(9, 'min'), entry(5, 'maj'), entry(7, 'maj')],
  songSections: { couplet: [entry(0, 'maj'), entry(7, 'maj')] },
  songPlan: ['couplet', 'refrain'],
  songTitle: 'Échange',
};

const SHEET = '{title: Le pont}\n{artist: Trad}\n{c: un commentaire}\n{soc}\n[Do]Sur le pont d’Avi[Sol]gnon\n{eoc}\n{start_of_verse: Couplet 1}\n[Lam]On y [H7]danse\n{end_of_verse}\n';
const PASTED = 'e|----------------|\nB|----------------|\nG|----------------|\nD|-----------2--0--|\nA|-----0h2--------|\nE|--3-------------|  x2\n';

const spaces = (text: string | null) => (text ?? '').replace(/[\u00a0\u202f]/g, ' ');
const fileOf = (name: string, text: string) => ({ name, mimeType: 'text/plain', buffer: Buffer.from(text) });

async function download(page: Page, button: string): Promise<{ name: string; bytes: Buffer }> {
  const [file]: [Download, void] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
  return { name: file.suggestedFilename(), bytes: readFileSync(await file.path()) };
}

/** The MIDI file's parts as channel → note count, and its tempo. */
function midiSummary(bytes: Buffer) {
  const midi = readMidi(new Uint8Array(bytes));
  const channels: Record<number, number> = {};
  for (const note of midi.notes) channels[note.channel] = (channels[note.channel] ?? 0) + 1;
  return { format: midi.format, bpm: Math.round(midi.tempos[0]?.bpm ?? 0), channels: Object.keys(channels).map(Number) };
}

describe('files shared with other programs', () => {
  const app = useApp();

  it('downloads the progression, the song and the Sound Studio source as MIDI files', async () => {
    const { page } = app;
    await openApp(page);
    await goSidebar(page, 'studio');
    page.once('dialog', (dialog) => void dialog.accept());
    await page.setInputFiles('#loadFile', { name: 'p.json', mimeType: 'application/json', buffer: Buffer.from(JSON.stringify(PROJECT)) });
    await expect.poll(() => page.textContent('#saveStatus')).toBe('Composition restaurée.');

    const progression = await download(page, '#saveMidi');
    expect(progression.name).toBe('ma_progression_vonka.mid');
    expect(midiSummary(progression.bytes)).toEqual({ format: 1, bpm: 120, channels: [0, 1, 9] });
    expect(spaces(await page.textContent('#saveStatus'))).toEqual('↓ Export MIDI demandé : ma_progression_vonka.mid');

    if (!(await page.locator('#k497SongGroup').evaluate((d) => (d as HTMLDetailsElement).open))) await page.click('#k497SongGroup > summary');
    const song = await download(page, '#songSaveMidi');
    expect(song.name).toBe('Vonka_Echange.mid');
    expect(midiSummary(song.bytes).channels).toEqual([0, 1, 9]);

    await goSidebar(page, 'sound');
    await page.selectOption('#soundExportSource', 'song');
    const sound = await download(page, '#soundExportMidi');
    expect(sound.name).toBe('Vonka_Echange.mid');
    expect(sound.bytes.equals(song.bytes)).toBe(true);
  });

  it('downloads the arrangement as MIDI, one track per lane with its sections', async () => {
    const { page } = app;
    await openApp(page);
    await goSidebar(page, 'arranger');
    await page.locator('#arr32Workspace').waitFor({ state: 'visible' });
    const file = await download(page, '#arr32ExportMidi');
    expect(file.name).toMatch(/^Vonka_3_6_.+\.mid$/);
    const midi = readMidi(new Uint8Array(file.bytes));
    expect(midi.trackNames.slice(1)).toEqual(['Guitare', 'Basse', 'Batterie']);
    expect(midi.markers.map((marker) => marker.text)).toEqual(['Introduction', 'Couplet', 'Refrain']);
  });

  it('moves a riff out as MIDI and text tab, and reads a pasted tab into the grid', async () => {
    const { page } = app;
    await openApp(page);
    await goSidebar(page, 'tab');
    await page.selectOption('#tab26Preset', 'rock');
    await page.click('#tab26PresetLoad');
    await page.click('.tab26-tips > summary');
    const midi = await download(page, '#tabMidiExport');
    expect(midi.name).toBe('vonka_3_1_rock_en_mi.mid');
    expect(midiSummary(midi.bytes)).toEqual({ format: 1, bpm: 96, channels: [0] });
    const text = await download(page, '#tabTextExport');
    expect(text.name).toBe('vonka_3_1_rock_en_mi.txt');
    expect(text.bytes.toString('utf8').split('\n').slice(0, 2)).toEqual(['Rock en Mi · 96 BPM', 'e|-----------------|----------------|']);

    await page.fill('#tabTextPaste', 'e|--0--|\nB|--q--|\nG|-----|\nD|-----|\nA|-----|\nE|-----|');
    await page.click('#tabTextRead');
    expect(spaces(await page.textContent('#tabExchangeStatus'))).toEqual('Lecture impossible : ligne 2, colonne 5 : « q » n’est pas une case de tablature.');
    // An unsaved edit: the question comes first.
    await page.click('#tab26Grid .tab26-cell[data-step="0"][data-string="0"]');
    await page.click('#tab26ClearCell');
    const question = new Promise<string>((resolve) => page.once('dialog', (dialog) => {
      void dialog.accept();
      resolve(dialog.message());
    }));
    await page.fill('#tabTextPaste', PASTED);
    await page.click('#tabTextRead');
    expect(spaces(await question)).toEqual('Remplacer le riff en cours ? Les modifications non enregistrées seront perdues.');
    await expect.poll(() => page.textContent('#tabExchangeStatus')).toMatch(/^✓ Tablature lue/);
    const row = (string: number) => page.locator(`#tab26Grid .tab26-cell[data-string="${string}"]`).allTextContents();
    expect((await row(0)).slice(0, 2)).toEqual(['3', '—']);
    expect((await row(1)).slice(1, 3)).toEqual(['0', 'h2']);
    expect((await row(2)).slice(4, 6)).toEqual(['2', '0']);
    await keepLook(page.locator('.tab26-tips'), 'tab-exchange');
  });

  it('writes the song as ChordPro and reads a sheet back only once the user agrees', async () => {
    const { page } = app;
    await openApp(page);
    await goSidebar(page, 'writer');
    await page.waitForSelector('#songwriterWorkspace:not([hidden])');
    await page.fill('#swTitle', 'Avant');
    const sheet = await download(page, '#swChordProExport');
    expect(sheet.name).toBe('Vonka_Avant.cho');
    expect(sheet.bytes.toString('utf8')).toMatch(/^\{title: Avant\}\n/);

    // A file that is not text, then a cancelled question: nothing changes.
    await page.setInputFiles('#swChordProFile', { name: 'x.cho', mimeType: 'application/octet-stream', buffer: Buffer.from([0x50, 0x4b, 3, 4, 0, 0, 1]) });
    await expect.poll(async () => spaces(await page.textContent('#swStatus'))).toEqual('Import impossible : ce fichier n’est pas du texte.');
    page.once('dialog', (dialog) => void dialog.dismiss());
    await page.setInputFiles('#swChordProFile', fileOf('pont.cho', SHEET));
    await expect.poll(async () => spaces(await page.textContent('#swStatus'))).toEqual('Import annulé : ta chanson actuelle est conservée.');
    expect(await page.inputValue('#swTitle')).toBe('Avant');

    page.once('dialog', (dialog) => void dialog.accept());
    await page.setInputFiles('#swChordProFile', fileOf('pont.cho', SHEET));
    await expect.poll(async () => spaces(await page.textContent('#swStatus'))).toEqual('✓ Chanson « Le pont » importée : 3 sections. 1 accord inconnu gardé comme texte.');
    expect(await page.inputValue('#swTitle')).toBe('Le pont');
    expect(await page.inputValue('#swAuthor')).toBe('Trad');
    const cards = page.locator('#swSectionList .sw-card');
    expect(await cards.count()).toBe(3);
    expect(await cards.nth(0).locator('textarea').inputValue()).toBe('un commentaire');
    expect(await cards.nth(1).locator('textarea').inputValue()).toBe('[Do]Sur le pont d’Avi[Sol]gnon');
    expect(await page.locator('#swPreview .sw-chord').allTextContents()).toContain('H7');
    await keepLook(page.locator('.sw-song'), 'songwriter-chordpro');
  });
});
