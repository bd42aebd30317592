// The Sound Studio's bank block: engine choice, official install, loading the user's note files into a
// bank, emptying it; and the boot step that restores the stored banks.
import './sample-banks-panel.css';
import { byId, el, fill, statusLine } from '../core/dom';
import { startupSteps } from '../core/hooks';
import { exposeForTests } from '../core/test-hooks';
import { isBankKey, type BankKey } from './bank-choice';
import { filesLoadedText } from './bank-texts';
import { recordedSample, setSampleChooser } from './guitar';
import { mixerRestored } from './mixer';
import { frenchError } from '../core/error-words';
import { realFetchOfficial } from './official-downloads';
import { realInstallOfficialBanks } from './official-install';
import { emptyBank, loadBank, realAudioPreviewState, realChooseSample, realRestoreSamples } from './sample-banks';
import { SAMPLE_INFO_LINKS } from './sample-sources';
import { mixerSetStatus } from './sound-studio';
import { offerAfterRestore, wireStartupOffer } from './startup-offer';

function chosenBank(): BankKey {
  const value = byId<HTMLSelectElement>('realBankInstrument')?.value;
  return isBankKey(value) ? value : 'nylon';
}

async function loadChosenFiles(input: HTMLInputElement): Promise<void> {
  const files = [...(input.files ?? [])];
  input.value = '';
  if (files.length === 0) return;
  const bank = chosenBank();
  try {
    const { count, stored } = await loadBank(bank, files);
    mixerSetStatus(filesLoadedText(count, bank, stored));
  } catch (error) {
    mixerSetStatus(`Banque : ${frenchError(error)}`);
  }
  realAudioPreviewState();
}

function wireFileInput(buttonId: string, inputId: string): void {
  const input = byId<HTMLInputElement>(inputId);
  if (!input) return;
  byId(buttonId)?.addEventListener('click', () => input.click());
  input.addEventListener('change', () => void loadChosenFiles(input));
}

function installAgain(): void {
  void realInstallOfficialBanks(false).catch((error) => statusLine('realAutoProgress')(`Installation impossible : ${frenchError(error)}`));
}

export function realSetupUi(): void {
  setSampleChooser(realChooseSample);
  // Any mixer change may switch the engine, which the status line names.
  mixerRestored.add(realAudioPreviewState);
  const links = byId('realGuitarLinks');
  if (links) {
    fill(links, SAMPLE_INFO_LINKS.map(({ label, href }) =>
      el('li', {}, [el('a', { text: label, attrs: { href, target: '_blank', rel: 'noopener noreferrer' } })])));
  }
  byId('realAutoInstall')?.addEventListener('click', installAgain);
  wireFileInput('realBankChooseFiles', 'realBankFiles');
  wireFileInput('realBankChooseFolder', 'realBankFolder');
  byId('realBankClear')?.addEventListener('click', () => void emptyBank(chosenBank()));
  realAudioPreviewState();
  const restored = realRestoreSamples();
  wireStartupOffer();
  startupSteps.push(() => offerAfterRestore(restored));
  exposeForTests('realFetchOfficial', realFetchOfficial);
  exposeForTests('recordedSample', (instrument: string, midi: number) => {
    const note = recordedSample(instrument, midi);
    return note ? { midi: note.midi, seconds: note.buffer.duration } : null;
  });
}
