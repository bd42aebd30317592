// The home page's chord search: matches listed as it is typed; Enter opens the first one in the
// reference, and so does the button, which shows the no-match text instead when there is none.
import { byId } from '../core/dom';
import { notationRelabel } from '../core/hooks';
import { k49GoToChord, k49ShowSearchResults } from '../reference/public';
import { k49ChordMatches } from '../theory/chord-search';

const FIELD = 'k49HomeSearch';
const LIST = 'k49HomeResults';

function openFirst(): boolean {
  const [first] = k49ChordMatches(byId<HTMLInputElement>(FIELD)?.value ?? '');
  if (first) k49GoToChord(first);
  return !!first;
}

const showResults = () => k49ShowSearchResults(FIELD, LIST);

export function wireHomeSearch(): void {
  const field = byId(FIELD);
  field?.addEventListener('input', showResults);
  field?.addEventListener('keydown', (event) => {
    if ((event as KeyboardEvent).key !== 'Enter') return;
    event.preventDefault();
    openFirst();
  });
  byId('k49HomeSearchGo')?.addEventListener('click', () => {
    if (!openFirst()) showResults();
  });
  notationRelabel.add(showResults);
}
