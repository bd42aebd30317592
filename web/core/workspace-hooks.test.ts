import { afterEach, describe, expect, it, vi } from 'vitest';
import {
  registerEnter, registerStop, runEnter, runEveryStop, runStopsLeaving, STOP_TABLE, stopsLeaving, type StopSlot,
} from './workspace-hooks';

describe('stops on a switch', () => {
  it('keeps running only what belongs to the workspace shown', () => {
    expect(stopsLeaving('coach')).toEqual(STOP_TABLE.map(([slot]) => slot).filter((s) => !['rhythmTrainer', 'drill', 'metronome'].includes(s)));
    expect(stopsLeaving('advanced')).not.toContain('workshopMicrophone');
    expect(stopsLeaving('tuner')).not.toContain('tuner');
    // The composer's and the songwriter's playback survive any switch: nothing is kept back for them.
    expect(stopsLeaving('studio')).toHaveLength(STOP_TABLE.length);
    expect(stopsLeaving('writer')).toHaveLength(STOP_TABLE.length);
  });

  afterEach(() => vi.restoreAllMocks());

  it('runs the registered stops in table order, skips the missing ones and survives a failing one', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const ran: StopSlot[] = [];
    const slots: StopSlot[] = ['tuner', 'metronome', 'fiveMinuteSession', 'academy'];
    for (const slot of slots) {
      registerStop(slot, () => {
        ran.push(slot);
        if (slot === 'metronome') throw new Error('boom');
      });
    }
    runStopsLeaving('academy');
    expect(ran).toEqual(['fiveMinuteSession', 'metronome', 'tuner']);
    ran.length = 0;
    runEveryStop();
    expect(ran).toEqual(['fiveMinuteSession', 'metronome', 'academy', 'tuner']);
    expect(() => registerStop('tuner', () => {})).toThrow();
  });

  it('hands the tuner its mode on entering', () => {
    const modes: string[] = [];
    registerEnter('tuner', (mode) => modes.push(mode));
    runEnter('tuner', 'notes');
    runEnter('home', 'tuner');
    expect(modes).toEqual(['notes']);
  });
});
