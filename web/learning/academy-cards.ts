// The hand card and the open-chord pictures shared by the course's lessons.
import { el } from '../core/dom';
import { setMarkup } from '../core/markup';
import type { Chord } from '../theory/chords';
import { k482MiniNeck } from '../theory/mini-neck';
import { k49NotationText } from '../theory/notation-text';
import { academyFingeringFor } from './academy-lessons';

const FINGERS = ['1 · Index', '2 · Majeur', '3 · Annulaire', '4 · Auriculaire'];

export function academyHandCard(open: boolean): HTMLDetailsElement {
  const card = el('details', { class: 'academy-hand', attrs: { open } }, [
    el('summary', { text: '✋ Reconnaître les doigts (1 à 4)' }),
    el('h4', { text: 'Les doigts de la main qui forme les accords' }),
    el('img', {
      class: 'academy-hand-img',
      attrs: {
        src: 'academy_fingers.png', loading: 'lazy', width: 420, height: 420,
        alt: 'Main ouverte vue de face : pouce à gauche, index numéro 1, majeur numéro 2, annulaire numéro 3 et auriculaire numéro 4.',
      },
    }),
    el('ul', { class: 'academy-hand-legend' }, FINGERS.map((text) => el('li', { text }))),
    el('p', { class: 'academy-caption', text: 'Le pouce soutient généralement le manche par derrière. Les numéros 1 à 4 se retrouvent sur les diagrammes d’accords.' }),
  ]);
  return card;
}

/** The picture of Em, Am or D; null for any other chord. */
export function academyFingering(chord: Chord): HTMLElement | null {
  const fingering = academyFingeringFor(chord);
  if (!fingering) return null;
  const title = k49NotationText(fingering.title);
  const neck = el('div', { class: 'academy-neck' });
  setMarkup(neck, k482MiniNeck(fingering.frets, { fingers: [...fingering.fingers], barre: null }, { label: title, capo: 0 }));
  return el('figure', { class: 'academy-fingering' }, [
    el('div', { class: 'academy-neck-col' }, [
      neck,
      el('p', { class: 'academy-legend', text: '○ = corde à vide · × = corde à éviter · chiffres = doigts' }),
    ]),
    el('figcaption', {}, [
      el('strong', { text: title }),
      el('p', { text: k49NotationText(fingering.hint) }),
      el('p', { class: 'academy-caption', text: 'Pose les doigts près de la frette, sans appuyer directement dessus. Pince ensuite chaque corde lentement.' }),
    ]),
  ]);
}

export type MessageState = '' | 'listening' | 'good' | 'uncertain';

/** A message line of the microphone exercises; its state sets the colour. */
export function academyMessage(line: HTMLElement, text: string, state: MessageState = ''): void {
  line.textContent = text;
  if (state) line.dataset.state = state;
  else delete line.dataset.state;
}
