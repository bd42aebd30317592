// The scales topic: the composer's key itself, its notes, a word on its colour and its neck.
import { changeMode, changeTonic, modeOptions, playScale } from '../composer/public';
import { C, type Mode } from '../core/config';
import { byId, el, fill } from '../core/dom';
import { showWorkspace } from '../core/navigation';
import { renderFretboard } from '../views/fretboard';
import { mode, tonic } from '../theory/key-state';
import { fillNoteOptions } from '../views/note-options';
import { keyScaleNames } from '../theory/tone-spelling';

const DESCRIPTIONS: Record<Mode, string> = {
  major:
    'La gamme majeure sonne généralement lumineuse. Les intervalles sont : ton, ton, demi-ton, ton, ton, ton, demi-ton.',
  minor: 'La mineure naturelle donne souvent une couleur mélancolique. Sa 3e est plus basse que celle de la majeure.',
  harmonic: 'La mineure harmonique relève la 7e note : cette tension aide à rejoindre la tonique.',
};

const isMode = (value: string): value is Mode => Object.hasOwn(DESCRIPTIONS, value);

export function renderLearnScale(): void {
  if (!C) return;
  const key = byId<HTMLSelectElement>('learnKey');
  if (key) key.value = String(tonic);
  const modes = byId<HTMLSelectElement>('learnMode');
  if (modes) modes.value = mode;
  const list = byId('learnScaleNotes');
  if (list) {
    fill(
      list,
      keyScaleNames().map((name, i) =>
        el('li', { class: i === 0 ? 'learn-scale-root' : '', text: name, attrs: { title: i === 0 ? 'Tonique' : undefined } }),
      ),
    );
  }
  const description = byId('learnScaleDescription');
  if (description) description.textContent = DESCRIPTIONS[mode];
  renderFretboard('learnScaleFretboard');
}

export function wireScaleLesson(): void {
  fillNoteOptions('learnKey');
  const key = byId<HTMLSelectElement>('learnKey');
  key?.addEventListener('change', () => {
    changeTonic(key.value);
    renderLearnScale();
  });
  const modes = byId<HTMLSelectElement>('learnMode');
  // The same three modes as the composer's own selector.
  modes?.replaceChildren(...modeOptions());
  modes?.addEventListener('change', () => {
    if (!isMode(modes.value)) return;
    changeMode(modes.value);
    renderLearnScale();
  });
  byId('learnPlayScale')?.addEventListener('click', playScale);
  byId('sendScaleToStudio')?.addEventListener('click', () => showWorkspace('studio'));
}
