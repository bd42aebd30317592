import { describe, expect, it } from 'vitest';
import {
  tab26AddStep, tab26CopyStep, tab26RemoveStep, tab26SetCell, tab26SetBeats, tab27SetTechnique, tab31MoveNote,
  tab31ShiftFret, type TabSelection,
} from './tab-edits';
import { TabHistory } from './tab-history';
import { tab26Blank, tab26Clean, type Cell } from '../theory/tab-model';

function selection(steps = 16, at = 0, string = 0): TabSelection {
  const riff = tab26Clean({ name: 'T', bpm: 90, steps: Array(steps).fill({}) });
  return { riff, step: at, string };
}

describe('cell and column edits', () => {
  it.each([
    [7.4, 7], [30, 24], [0, 0], [-1, null],
  ] as [number, Cell][])('a fret value of %s sets %s and resets the technique', (value, want) => {
    const sel = selection();
    sel.riff.steps[0].notes[0] = 3;
    sel.riff.steps[0].tech[0] = 'v';
    expect(tab26SetCell(sel, value).changed).toBe(true);
    expect([sel.riff.steps[0].notes[0], sel.riff.steps[0].tech[0]]).toEqual([want, 'none']);
  });

  it('inserts after the selection and refuses beyond 64 columns', () => {
    const sel = selection(63, 5);
    sel.riff.steps[5].notes[2] = 9;
    expect(tab26CopyStep(sel)).toEqual({ changed: true, message: undefined });
    expect([sel.step, sel.riff.steps[6].notes[2], sel.riff.steps.length]).toEqual([6, 9, 64]);
    sel.riff.steps[6].notes[2] = 1;
    expect(sel.riff.steps[5].notes[2]).toBe(9);
    expect(tab26AddStep(sel)).toEqual({ changed: false, message: 'Maximum : 64 colonnes par riff.' });
    expect(tab26CopyStep(sel)).toEqual({ changed: false, message: 'Maximum : 64 colonnes.' });
  });

  it('removes a column, keeping the selection inside and at least one column', () => {
    const sel = selection(2, 1);
    expect(tab26RemoveStep(sel).changed).toBe(true);
    expect([sel.step, sel.riff.steps.length]).toEqual([0, 1]);
    expect(tab26RemoveStep(sel)).toEqual({ changed: false, message: 'La tablature doit garder au moins une colonne.' });
  });

  it('changes a column length only to another allowed value', () => {
    const sel = selection();
    expect([tab26SetBeats(sel, 3).changed, tab26SetBeats(sel, 0.5).changed, tab26SetBeats(sel, 2).changed]).toEqual([false, false, true]);
  });
});

describe('techniques', () => {
  it.each([
    ['h', 7, false, 'Cette technique nécessite une note précédente sur la même corde plus grave.'],
    ['p', 3, false, 'Cette technique nécessite une note précédente sur la même corde plus aiguë.'],
    ['h', 3, true, 'Technique enregistrée : hammer-on.'],
    ['b', 3, true, 'Technique enregistrée : bend d’un ton.'],
  ] as const)('%s after fret %s onto fret 5', (tech, prior, accepted, hint) => {
    const sel = selection(4, 2, 1);
    sel.riff.steps[0].notes[1] = prior;
    sel.riff.steps[2].notes[1] = 5;
    const result = tab27SetTechnique(sel, tech);
    expect([result.refused, result.message]).toEqual([!accepted, hint]);
    expect(sel.riff.steps[2].tech[1]).toBe(accepted ? tech : 'none');
  });

  it('refuses anything but a normal attack on a silence, with the plain ending', () => {
    const sel = selection();
    expect(tab27SetTechnique(sel, 'b').message).toBe('Cette technique nécessite une note précédente sur la même corde.');
    expect(tab27SetTechnique(sel, 'none')).toEqual({ changed: false, refused: false, message: 'Attaque normale sur cette note.' });
  });
});

describe('workshop moves', () => {
  it('moves the selected note to another string, clearing its old cell', () => {
    const sel = selection(4, 0, 2);
    sel.riff.steps[0].notes[2] = 5;
    sel.riff.steps[0].notes[0] = 3;
    expect(tab31MoveNote(sel, 4, 7).message).toBe('✓ Note placée sur la corde 2, case 7. Annuler reste possible.');
    expect([sel.riff.steps[0].notes, sel.string]).toEqual([[3, null, null, null, 7, null], 4]);
  });

  it('moving from a silent cell clears nothing', () => {
    const sel = selection(4, 0, 2);
    sel.riff.steps[0].notes[0] = 3;
    tab31MoveNote(sel, 4, 7);
    expect(sel.riff.steps[0].notes).toEqual([3, null, null, null, 7, null]);
  });

  it.each([
    [null, 1, true, 1], [null, -1, true, 0], [0, -1, false, 0], [24, 1, false, 24], [5, 1, true, 6],
  ] as [Cell, number, boolean, number][])('shifting fret %s by %s', (fret, delta, changed, want) => {
    const sel = selection(1);
    sel.riff.steps[0].notes[0] = fret;
    expect(tab31ShiftFret(sel, delta).changed).toBe(changed);
    expect(sel.riff.steps[0].notes[0]).toBe(want);
  });
});

describe('undo and redo', () => {
  const named = (name: string) => ({ ...tab26Blank(), name });

  it('keeps only the last 24 snapshots and walks back and forth', () => {
    const history = new TabHistory();
    for (let i = 0; i < 30; i++) history.push(named(String(i)));
    const undone: string[] = [];
    let current = named('30');
    for (let riff = history.undo(current); riff; riff = history.undo(current)) {
      undone.push(riff.name);
      current = riff;
    }
    expect(undone).toEqual(Array.from({ length: 24 }, (_, i) => String(29 - i)));
    expect(history.canRedo).toBe(true);
    expect(history.redo(current)?.name).toBe('7');
    expect(history.canUndo).toBe(true);
  });

  it('a new change empties the redo list, and snapshots are copies', () => {
    const history = new TabHistory();
    const riff = named('a');
    history.push(riff);
    riff.steps[0].notes[0] = 5;
    const back = history.undo(riff);
    expect(back?.steps[0].notes[0]).toBeNull();
    history.push(riff);
    expect(history.canRedo).toBe(false);
  });
});
