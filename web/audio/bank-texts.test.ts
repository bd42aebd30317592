import { describe, expect, it } from 'vitest';
import { availabilityText, bankStatusText, filesLoadedText, installSummaryText } from './bank-texts';

describe('sample bank sentences', () => {
  it.each([
    [{ nylon: 3, folk: 0, clean: 20 }, false, true, 'Classique: 3 notes · Folk: 0 notes · Électrique: 20 notes · Mode guitares enregistrées'],
    [{ nylon: 0, folk: 0, clean: 0 }, true, false, 'Chargement… · Classique: 0 notes · Folk: 0 notes · Électrique: 0 notes · Mode synthèse'],
  ])('bank status %j', (counts, loading, samples, text) => {
    expect(bankStatusText(counts, loading, samples)).toBe(text);
  });

  it.each([
    [0, 'Aucune banque installée pour le moment. Les trois guitares peuvent être téléchargées.'],
    [1, '1 banque sur 3 déjà disponible. Seules les banques manquantes seront téléchargées.'],
    [2, '2 banques sur 3 déjà disponibles. Seules les banques manquantes seront téléchargées.'],
  ])('availability with %s banks', (present, text) => {
    expect(availabilityText(present)).toBe(text);
  });

  it.each([
    [['Nylon : 20 notes'], [], true, '✓ Banques chargées : Nylon : 20 notes · Conserve les sons hors ligne.'],
    [['Nylon : 20 notes', 'Folk : 18 notes'], ['Électrique clean : réseau'], false,
      '✓ Banques chargées : Nylon : 20 notes · Folk : 18 notes | À vérifier : Électrique clean : réseau · Attention : stockage local indisponible, il faudra réinstaller après fermeture.'],
    [[], ['Nylon : a', 'Folk : b'], true, 'Échec du téléchargement : Nylon : a | Folk : b. Réessaie plus tard dans Sound Studio.'],
  ])('install summary %j / %j', (successes, failures, stored, text) => {
    expect(installSummaryText(successes, failures, stored)).toEqual(text);
  });

  it('says when loaded files could not be kept', () => {
    expect(filesLoadedText(3, 'folk', true)).toBe('✓ 3 échantillons de guitare enregistrée chargés dans folk.');
    expect(filesLoadedText(3, 'folk', false)).not.toMatch(/✓/);
    expect(filesLoadedText(3, 'folk', false)).toMatch(/stockage local indisponible/);
  });
});
