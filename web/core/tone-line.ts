// A workshop's message line: a sentence and its state (none, `ok`, `warn`) for the colour.
import { byId } from './dom';

export type Tone = '' | 'ok' | 'warn';

export function toneLine(id: string): (text: string, tone?: Tone) => void {
  return (text, tone = '') => {
    const line = byId(id);
    if (!line) return;
    line.textContent = text;
    if (tone) line.dataset.state = tone;
    else delete line.dataset.state;
  };
}
