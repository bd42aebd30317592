// The sentences of the sample banks: the bank status line, the startup offer's availability line and
// the installer's reports.

export const BANK_DISPLAY = { nylon: 'Classique', folk: 'Folk', clean: 'Électrique' } as const;
export const INSTALL_DISPLAY = { nylon: 'Nylon', folk: 'Folk', clean: 'Électrique clean' } as const;

export function bankStatusText(counts: Record<keyof typeof BANK_DISPLAY, number>, loading: boolean, samplesEngine: boolean): string {
  const banks = (Object.keys(BANK_DISPLAY) as (keyof typeof BANK_DISPLAY)[])
    .map((key) => `${BANK_DISPLAY[key]}: ${counts[key]} notes`)
    .join(' · ');
  return `${loading ? 'Chargement… · ' : ''}${banks} · ${samplesEngine ? 'Mode guitares enregistrées' : 'Mode synthèse'}`;
}

export function availabilityText(present: number): string {
  if (present === 0) return 'Aucune banque installée pour le moment. Les trois guitares peuvent être téléchargées.';
  const s = present > 1 ? 's' : '';
  return `${present} banque${s} sur 3 déjà disponible${s}. Seules les banques manquantes seront téléchargées.`;
}

export function installProgressText(name: string, done: number, total: number, errors: number): string {
  return `Installation ${name} : ${done}/${total} téléchargés, ${errors} erreurs`;
}

/** The installer's last line: what was loaded, what failed, and whether the sounds stay offline. */
export function installSummaryText(successes: readonly string[], failures: readonly string[], stored: boolean): string {
  if (successes.length === 0) {
    return `Échec du téléchargement : ${failures.join(' | ')}. Réessaie plus tard dans Sound Studio.`;
  }
  return `✓ Banques chargées : ${successes.join(' · ')}`
    + (failures.length ? ` | À vérifier : ${failures.join(' · ')}` : '')
    + (stored ? ' · Conserve les sons hors ligne.' : ' · Attention : stockage local indisponible, il faudra réinstaller après fermeture.');
}

/** The Sound Studio line after files were loaded into a bank; it never claims a failed write was kept. */
export function filesLoadedText(count: number, bank: string, stored: boolean): string {
  return stored
    ? `✓ ${count} échantillons de guitare enregistrée chargés dans ${bank}.`
    : `${count} échantillons de guitare enregistrée chargés dans ${bank} pour cette session seulement : stockage local indisponible, il faudra les recharger après fermeture.`;
}
