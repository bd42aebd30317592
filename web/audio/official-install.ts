// Installing the official banks (Sound Studio button or startup offer), one at a time, reporting on
// the Sound Studio line and, while the offer is open, on the offer's own line.
import { byId, statusLine } from '../core/dom';
import { REAL_BANK_KEYS, type BankKey } from './bank-choice';
import { INSTALL_DISPLAY, installProgressText, installSummaryText } from './bank-texts';
import { mixerRestore, mixerSave, mixerState } from './mixer';
import { frenchError } from '../core/error-words';
import { realDownloadBank } from './official-downloads';
import { beginBankWork, bankCount, endBankWork, realPersistSuccessful, resetPersistFlag } from './sample-banks';

export interface InstallResult {
  summaries: string[];
  failures: string[];
}

function report(text: string): void {
  statusLine('realAutoProgress')(text);
  if (byId('realStartupOffer')?.hidden === false) statusLine('realStartupStatus')(text);
}

export async function realInstallOfficialBanks(onlyMissing: boolean): Promise<InstallResult> {
  const result: InstallResult = { summaries: [], failures: [] };
  const button = byId<HTMLButtonElement>('realAutoInstall');
  // The disabled button is the guard: one installation at a time.
  if (!button || button.disabled) return result;
  button.disabled = true;
  beginBankWork();
  resetPersistFlag();
  try {
    const banks = REAL_BANK_KEYS.filter((key) => onlyMissing !== true || bankCount(key) === 0);
    if (banks.length === 0) {
      report('✓ Les trois banques sont déjà installées.');
      return result;
    }
    for (const key of banks) await installOne(key, result);
    if (result.summaries.length > 0) {
      mixerRestore({ ...mixerState, engine: 'samples' });
      mixerSave();
    }
    report(installSummaryText(result.summaries, result.failures, realPersistSuccessful));
    return result;
  } finally {
    endBankWork();
    button.disabled = false;
  }
}

async function installOne(key: BankKey, result: InstallResult): Promise<void> {
  const name = INSTALL_DISPLAY[key];
  report(`Installation ${name}…`);
  try {
    const { count } = await realDownloadBank(key, (_, done, total, errors) => report(installProgressText(name, done, total, errors)));
    result.summaries.push(`${name} : ${count} notes`);
  } catch (error) {
    result.failures.push(`${name} : ${frenchError(error)}`);
  }
}
