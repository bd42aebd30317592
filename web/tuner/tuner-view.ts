// The tuner workspace: the reading of each pitch, the idle display, the string buttons, the status
// line with its badge, the settings controls, and the page events that stop the microphone.
import './tuner.css';
import { playFreq } from '../audio/voices';
import { registerProjectPart } from '../composer/public';
import { byId, el, fill } from '../core/dom';
import { notationRedraw } from '../core/hooks';
import { registerStop } from '../core/workspace-hooks';
import { inNotation, k482English, k482French } from '../theory/names';
import { k484NoteLabel } from '../theory/neck-model';
import { k482Notation } from '../theory/notation';
import { tunerHz, tunerName, tunerOctave } from '../theory/pitch-names';
import { idleListeners, pitchListeners } from './pitch-listeners';
import { checkReading, EMPTY_STRING_CHECK, type StringCheck } from './string-check';
import { centsText, needlePercent, tunerFeedbackText, tunerReading } from './tuner-reading';
import { installTunerGlobals } from './tuner-globals';
import {
  bindMicrophoneDisplay, microphone, pitchIntake, setTunerSettingsState, tunerPersist, tunerSettings, tunerSettingsState, tunerStart,
  tunerStop,
} from './tuner-state';
import {
  cleanTunerSettings, stringNumber, TUNER_TUNINGS, TUNING_KEYS, tuningNotes, tuningSummary, type TunerSettings,
} from './tunings';

const IN_TUNE = 'in-tune';

let statusIsError = false;
let stringCheck: StringCheck = EMPTY_STRING_CHECK;
/** The string the last reading aimed at, for the highlight and the reference tone. */
let heardString: number | null = null;

function setText(id: string, text: string, inTune?: boolean): void {
  const node = byId(id);
  if (!node) return;
  node.textContent = text;
  if (inTune !== undefined) node.classList.toggle(IN_TUNE, inTune);
}

/** The note name alone (the French one in both notations), and the letter with its octave. */
function stringNames(midi: number): [name: string, sub: string] {
  const octave = tunerOctave(midi);
  const name = k482Notation === 'en' ? k482English(midi) : k482French(midi);
  const sub = inNotation(`${k482French(midi)}${octave}`, `${k482English(midi)}${octave}`, k482Notation, `${k482English(midi)}${octave}`);
  return [name, sub];
}

function highlightedString(): number | null {
  const { mode, selected } = tunerSettingsState;
  return mode === 'manual' ? selected : mode === 'auto' ? heardString : null;
}

export function tunerDrawStrings(): void {
  const box = byId('tunerStrings');
  if (!box) return;
  const { mode, selected } = tunerSettingsState;
  const notes = tuningNotes(tunerSettingsState.tuning);
  const lit = highlightedString();
  fill(box, notes.map((midi, index) => {
    const [name, sub] = stringNames(midi);
    const verified = stringCheck.verified.has(index);
    const label = `${stringNumber(index)} · ${name} ${sub} : corde ${stringNumber(index)}, ${k484NoteLabel(midi)}${verified ? ', accordée' : ''}`;
    return el('button', {
      class: `tuner-string${index === lit ? ' lit' : ''}${verified ? ' verified' : ''}`,
      attrs: { type: 'button', 'aria-label': label, 'aria-pressed': String(mode === 'manual' && index === selected) },
      on: { click: () => tunerChange({ mode: 'manual', selected: index }) },
    }, [
      el('span', { class: 'tuner-string-number', text: String(stringNumber(index)), attrs: { 'aria-hidden': 'true' } }),
      ' ',
      el('span', { class: 'tuner-string-name', text: name }),
      ' ',
      el('span', { class: 'tuner-string-sub', text: sub }),
      el('span', { class: 'tuner-string-check', text: verified ? '✓' : '', attrs: { 'aria-hidden': 'true' } }),
    ]);
  }));
  const count = stringCheck.verified.size;
  setText('tunerVerified', count ? `Cordes justes : ${count} / ${notes.length}` : 'Pince chaque corde : elle est cochée quand elle est juste.');
  byId('k411AutoMode')?.setAttribute('aria-pressed', String(mode === 'auto'));
}

function moveNeedle(cents: number | null): void {
  const needle = byId('tunerNeedle');
  if (needle) needle.style.left = `${cents === null ? 50 : needlePercent(cents)}%`;
}

export function tunerRenderPitch(hz: number): void {
  const settings = tunerSettingsState;
  const reading = tunerReading(hz, settings);
  const { target, nearest, inTune, cents } = reading;
  setText('tunerNote', tunerName(nearest), inTune);
  setText('tunerFrequency', `${hz.toFixed(1)} Hz · ${k484NoteLabel(nearest)}`);
  setText('tunerTarget', reading.string === null
    ? `Note cible : ${k484NoteLabel(target)}`
    : `Corde ${stringNumber(reading.string)} · cible ${k484NoteLabel(target)} · ${tunerHz(target, settings.a4).toFixed(1)} Hz`);
  setText('tunerCents', centsText(cents), inTune);
  moveNeedle(cents);
  setText('tunerFeedback', tunerFeedbackText(reading), inTune);
  byId('tunerNeedle')?.classList.toggle(IN_TUNE, inTune);
  heardString = settings.mode === 'auto' ? reading.string : null;
  stringCheck = checkReading(stringCheck, reading);
  tunerDrawStrings();
}

export function tunerIdle(): void {
  const { tuning, a4 } = tunerSettingsState;
  setText('tunerNote', '—', false);
  setText('tunerFrequency', 'Joue une seule corde');
  setText('tunerCents', '— cents', false);
  moveNeedle(null);
  byId('tunerNeedle')?.classList.remove(IN_TUNE);
  setText('tunerTarget', `Accordage ${TUNER_TUNINGS[tuning].label} · La ${a4} Hz`);
  setText('tunerFeedback', microphone.running
    ? 'Pince une corde à vide…'
    : microphone.starting ? 'Connexion du microphone…' : 'Micro en pause · tu peux le réactiver.', false);
  if (heardString !== null) {
    heardString = null;
    tunerDrawStrings();
  }
}

const BADGE = {
  error: 'Micro inaccessible',
  active: '● Micro actif',
  starting: '◌ Connexion du micro…',
  paused: 'Micro en pause',
} as const;

function tunerRefresh(): void {
  const { running, starting } = microphone;
  const state = statusIsError ? 'error' : running ? 'active' : starting ? 'starting' : 'paused';
  const badge = byId('k411MicState');
  if (badge) {
    badge.dataset.state = state;
    badge.textContent = BADGE[state];
  }
  const busy = running || starting;
  const start = byId<HTMLButtonElement>('tunerStart');
  if (start) start.hidden = busy && !statusIsError;
  const stop = byId<HTMLButtonElement>('tunerStop');
  if (stop) {
    stop.hidden = !busy;
    stop.disabled = !busy;
  }
  byId('tunerLed')?.classList.toggle('active', running);
  // Stop stays available while permission is asked: it cancels that start, as the tuner's own does.
  const liveStart = byId<HTMLButtonElement>('live45Start');
  if (liveStart) liveStart.disabled = busy;
  const liveStop = byId<HTMLButtonElement>('live45Stop');
  if (liveStop) liveStop.disabled = !busy;
}

export function tunerSetStatus(message: string, error = false): void {
  statusIsError = error;
  const line = byId('tunerStatus');
  if (line) {
    line.textContent = message;
    line.classList.toggle('error', error);
  }
  tunerRefresh();
}

function syncControls(): void {
  const { tuning, mode, a4 } = tunerSettingsState;
  const select = byId<HTMLSelectElement>('tunerTuning');
  if (select) select.value = tuning;
  const live = byId<HTMLSelectElement>('live45Tuning');
  if (live) live.value = tuning;
  const modeSelect = byId<HTMLSelectElement>('tunerMode');
  if (modeSelect) modeSelect.value = mode;
  const slider = byId<HTMLInputElement>('tunerA4');
  if (slider) slider.value = String(a4);
  setText('tunerA4Output', `${a4} Hz`);
  setText('k411TuningLabel', tuningSummary(tunerSettingsState));
}

/** Any change of tuning, mode, reference or string: the held readings belong to the old settings. */
function applySettings(next: TunerSettings): void {
  pitchIntake.reset();
  const before = tunerSettingsState;
  setTunerSettingsState(next);
  // A string checked against another tuning or reference is not known to be right any more.
  if (next.tuning !== before.tuning || next.a4 !== before.a4) stringCheck = EMPTY_STRING_CHECK;
  heardString = null;
  syncControls();
  tunerDrawStrings();
  tunerIdle();
}

/** Every settings change: forget the held readings, redraw, show the idle display and store. */
export function tunerChange(patch: Partial<TunerSettings>): void {
  applySettings({ ...tunerSettingsState, ...patch });
  tunerPersist();
}

/** Restores a record from a project file or a backup; it does not write storage. */
export function tunerRestore(record: unknown): void {
  applySettings(cleanTunerSettings(record));
}

/** The note aimed at: the highlighted string, else the chosen one, at the current reference. */
function playReference(): void {
  const { tuning, a4, selected } = tunerSettingsState;
  const string = highlightedString() ?? selected;
  const midi = tuningNotes(tuning)[string];
  playFreq(tunerHz(midi, a4), 0, 1.8);
  // An error stays on the line until the microphone works again.
  if (!statusIsError) tunerSetStatus(`Note de référence : corde ${stringNumber(string)}, ${k484NoteLabel(midi)} à ${tunerHz(midi, a4).toFixed(1)} Hz.`);
}

function wireControls(): void {
  const tuningSelect = byId<HTMLSelectElement>('tunerTuning');
  if (tuningSelect) {
    fill(tuningSelect, TUNING_KEYS.map((key) => el('option', { text: TUNER_TUNINGS[key].option, attrs: { value: key } })));
    tuningSelect.addEventListener('change', () => tunerChange({ tuning: cleanTunerSettings({ tuning: tuningSelect.value }).tuning }));
  }
  const modeSelect = byId<HTMLSelectElement>('tunerMode');
  modeSelect?.addEventListener('change', () => tunerChange({ mode: cleanTunerSettings({ mode: modeSelect.value }).mode }));
  const slider = byId<HTMLInputElement>('tunerA4');
  slider?.addEventListener('input', () => tunerChange({ a4: cleanTunerSettings({ a4: Number(slider.value) }).a4 }));
  byId('k411AutoMode')?.addEventListener('click', () => tunerChange({ mode: 'auto' }));
  byId('tunerStart')?.addEventListener('click', () => void tunerStart());
  byId('tunerStop')?.addEventListener('click', () => tunerStop(true));
  byId('tunerReference')?.addEventListener('click', playReference);
}

export function tunerSetup(): void {
  wireControls();
  bindMicrophoneDisplay({ status: tunerSetStatus, refresh: tunerRefresh });
  pitchListeners.register('tunerRenderPitch', tunerRenderPitch);
  idleListeners.register('tunerIdle', tunerIdle);
  registerStop('tuner', () => {
    if (microphone.running || microphone.starting) tunerStop(true);
  });
  notationRedraw.add(tunerDrawStrings);
  // The system's permission dialog can hide the page for a moment: a pending start survives it.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') microphone.hidden();
  });
  window.addEventListener('pagehide', () => microphone.unloading());
  installTunerGlobals((message) => tunerSetStatus(message, true));
  tunerRestore(tunerSettingsState);
  registerProjectPart('tuner', {
    save: tunerSettings,
    // Stored only when the project changes something, so a load leaves unchanged records untouched.
    restore: (value) => {
      const before = JSON.stringify(tunerSettings());
      tunerRestore(value);
      if (JSON.stringify(tunerSettings()) !== before) tunerPersist();
    },
  });
}
