// The scale neck tab: the drawn neck with its clickable scale notes, the scale played, the key sent on.
import { midiHz } from '../audio/midi';
import { playFreq } from '../audio/voices';
import { changeMode, changeTonic, composerStatus } from '../composer/public';
import { byId, statusLine } from '../core/dom';
import { hookList } from '../core/hooks';
import { showWorkspace } from '../core/navigation';
import { capo } from '../theory/capo';
import { fretX, NECK_FRETS, NECK_HEIGHT, NECK_WIDTH, rowY } from '../theory/neck-model';
import { k481NeckVisual, NECK_15, neckHitArea, svg } from '../views/neck-visual';
import { isOneOf, LAB_SCALES } from './lab-tables';
import { labPersist, labState } from './lab-store';
import { cordeNumber, dotInfo, dotText, labNeckDots, scaleNotes, type LabDot } from './neck-dots';
import { nameStartingWith } from '../core/accessible-name';

const ROW_NAMES = ['Mi', 'Si', 'Sol', 'Ré', 'La', 'Mi'];
const NAME_ROOM = 34;
const TOP_ROOM = 22;
const DOT_SECONDS = 0.6;

const neckInfo = statusLine('labNeckInfo');

/** The scale run follows the neck's key and scale. */
export const labScaleChanged = hookList();

function playDot(dot: LabDot): void {
  playFreq(midiHz(dot.midi), 0, DOT_SECONDS);
  neckInfo(dotInfo(dot));
}

function dotNode(dot: LabDot): SVGGElement {
  const x = fretX(dot.fret);
  const y = rowY(5 - dot.string);
  const node = svg('g', {
    class: dot.tonic ? 'lab-dot lab-tonic' : 'lab-dot', role: 'button', tabindex: 0, 'aria-label': nameStartingWith(String(dotText(dot, labState.labels)), dotInfo(dot)),
    'data-corde': cordeNumber(dot.string), 'data-fret': dot.fret,
  });
  node.append(
    neckHitArea(x, y, NECK_15),
    svg('circle', { cx: x, cy: y, r: dot.tonic ? 13 : 11 }),
    svg('text', { x, y: y + 4, 'text-anchor': 'middle', 'aria-hidden': 'true' }, dotText(dot, labState.labels)),
  );
  node.addEventListener('click', () => playDot(dot));
  node.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' && event.key !== ' ') return;
    event.preventDefault();
    playDot(dot);
  });
  return node;
}

function capoBar(root: SVGSVGElement): void {
  if (capo <= 0) return;
  const x = fretX(capo) - NECK_15.spacing / 2 + 3;
  root.append(
    svg('rect', { x, y: NECK_15.firstY - 8, width: 9, height: NECK_15.lastY - NECK_15.firstY + 16, rx: 4, class: 'lab-capo' }),
    svg('text', { x: x + 4, y: NECK_15.y - 8, 'text-anchor': 'middle', class: 'lab-capo-text' }, `CAPO ${capo}`),
  );
}

export function renderNeck(): void {
  const root = byId('labNeck') as SVGSVGElement | null;
  if (!root) return;
  root.setAttribute('viewBox', `${-NAME_ROOM} ${-TOP_ROOM} ${NECK_WIDTH + NAME_ROOM} ${NECK_HEIGHT + TOP_ROOM}`);
  root.replaceChildren();
  k481NeckVisual(root, 'labNeck', NECK_15);
  ROW_NAMES.forEach((name, row) => root.append(svg('text', { x: 4 - NAME_ROOM, y: rowY(row) + 4, class: 'lab-row-name' }, name)));
  for (let fret = 1; fret <= NECK_FRETS; fret++) {
    root.append(svg('text', { x: fretX(fret), y: 232, 'text-anchor': 'middle', class: 'lab-fret-number' }, fret));
  }
  capoBar(root);
  for (const dot of labNeckDots(labState.key, labState.scale, capo)) root.append(dotNode(dot));
  for (const [id, value] of [['labKey', labState.key], ['labScale', labState.scale], ['labLabels', labState.labels]] as const) {
    const select = byId<HTMLSelectElement>(id);
    if (select) select.value = String(value);
  }
}

function playScale(): void {
  for (const [midi, at, length] of scaleNotes(labState.key, labState.scale)) playFreq(midiHz(midi), at, length);
}

/** The composer takes the neck's key, and its scale as mode when it is major or minor. */
function labUseKey(): void {
  changeTonic(String(labState.key));
  changeMode(labState.scale === 'minor' ? 'minor' : 'major');
  showWorkspace('studio');
  composerStatus(['Tonalité envoyée depuis Guitar Lab.']);
}

function onSelect(id: string, apply: (value: string) => void, scaleRun = false): void {
  const select = byId<HTMLSelectElement>(id);
  select?.addEventListener('change', () => {
    apply(select.value);
    labPersist();
    renderNeck();
    if (scaleRun) labScaleChanged.run();
  });
}

export function wireNeck(): void {
  onSelect('labKey', (value) => {
    const key = Number(value);
    if (Number.isInteger(key) && key >= 0 && key <= 11) labState.key = key;
  }, true);
  onSelect('labScale', (value) => {
    if (isOneOf(LAB_SCALES, value)) labState.scale = value;
  }, true);
  onSelect('labLabels', (value) => {
    labState.labels = value === 'degrees' ? 'degrees' : 'notes';
  });
  byId('labPlayScale')?.addEventListener('click', playScale);
  byId('labUseKey')?.addEventListener('click', labUseKey);
}
