// The Inspiration tab: the mood's progression in the chosen key, sent to the composer or the songwriter.
import { stop } from '../audio/players';
import { playArrangement } from '../audio/transport';
import { composerProgression, composerStatus, defaultBeats, loadProgression } from '../composer/public';
import { byId, confirmAction, el, fill, statusLine } from '../core/dom';
import { showWorkspace } from '../core/navigation';
import { chordName } from '../theory/names';
import { appendCouplet } from '../songwriting/public';
import { LAB_TIPS, labTriads, moodProgression, type LabChord } from './ideas';
import { isOneOf, LAB_MODES, LAB_MOODS } from './lab-tables';
import { labPersist, labState } from './lab-store';

const composeStatus = statusLine('labComposeStatus');

/** The current suggestion; rebuilt on every change of the controls. */
export let labIdea: LabChord[] = [];

const plain = (chord: LabChord) => ({ root: chord.root, quality: chord.quality });

export function rebuildIdea(): void {
  labIdea = moodProgression(labState.composeKey, labState.composeMode, labState.mood);
  renderIdea();
}

export function renderIdea(): void {
  for (const [id, value] of [['labComposeKey', labState.composeKey], ['labComposeMode', labState.composeMode], ['labMood', labState.mood]] as const) {
    const select = byId<HTMLSelectElement>(id);
    if (select) select.value = String(value);
  }
  const idea = byId('labIdea');
  if (idea) {
    fill(idea, labIdea.map((chord) => el('li', {}, [el('strong', { text: chordName(chord) }), el('span', { text: `Degré ${chord.degree}` })])));
  }
  statusLine('labIdeaWhy')(LAB_MOODS[labState.mood].explanation);
  const triads = byId('labTriads');
  if (triads) {
    fill(triads, labTriads(labState.composeKey, labState.composeMode).map((chord) =>
      el('button', {
        attrs: { type: 'button', title: 'Remplacer le dernier accord de la suggestion' },
        on: { click: () => replaceLast(chord) },
      }, [el('strong', { text: chordName(chord) }), ' ', el('span', { text: chord.degree })])));
  }
  statusLine('labTip')(LAB_TIPS[labState.composeMode]);
}

function replaceLast(chord: LabChord): void {
  labIdea = [...labIdea.slice(0, -1), { ...chord }];
  renderIdea();
}

function playIdea(): void {
  if (playArrangement(labIdea.map((chord) => ({ chord: plain(chord) })), 'preview')) {
    composeStatus(`♫ Lecture de la suggestion. ${LAB_MOODS[labState.mood].explanation}`);
  }
}

/** Replacing a progression that holds work asks first. */
function labSendStudio(): void {
  if (composerProgression().length > 0 && !confirmAction('Remplacer la progression actuelle de Composer par cette suggestion ? Enregistre-la auparavant si tu souhaites la garder.')) {
    composeStatus('Envoi annulé : ta progression actuelle est conservée.');
    return;
  }
  stop();
  loadProgression({
    tonic: labState.composeKey, mode: labState.composeMode, sevenths: false, entries: labIdea.map(plain), fallbackBeats: defaultBeats(),
  });
  showWorkspace('studio');
  composerStatus(['✦ Guitar Lab : progression transférée. Tu peux l’écouter et modifier son rythme.']);
}

function labSendWriter(): void {
  if (!appendCouplet(labIdea.map(plain), '✦ Nouvelle section ajoutée depuis Guitar Lab. Écris tes paroles !')) {
    composeStatus('Maximum de 32 sections dans Songwriter.');
  }
}

function onSelect(id: string, apply: (value: string) => void): void {
  const select = byId<HTMLSelectElement>(id);
  select?.addEventListener('change', () => {
    apply(select.value);
    labPersist();
    rebuildIdea();
  });
}

export function wireInspiration(): void {
  onSelect('labComposeKey', (value) => {
    const key = Number(value);
    if (Number.isInteger(key) && key >= 0 && key <= 11) labState.composeKey = key;
  });
  onSelect('labComposeMode', (value) => {
    if (isOneOf(LAB_MODES, value)) labState.composeMode = value;
  });
  onSelect('labMood', (value) => {
    if (isOneOf(LAB_MOODS, value)) labState.mood = value;
  });
  byId('labPlayIdea')?.addEventListener('click', playIdea);
  byId('labSendStudio')?.addEventListener('click', labSendStudio);
  byId('labSendWriter')?.addEventListener('click', labSendWriter);
}
