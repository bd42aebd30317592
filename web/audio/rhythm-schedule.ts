// Turns one planned event into sound at a given time on a context's clock.
import { bassStroke } from './bass';
import { drumHit } from './drums';
import type { RhythmEvent } from './rhythm-events';
import type { RhythmSettings } from './rhythm-settings';
import { guitarStroke } from './strokes';

const HAT_SHARE = 0.7;

/** The level an event plays at: the volume and the event's energy; the hat sits lower than the other drums. */
export function rhythmEventLevel(event: RhythmEvent, settings: Pick<RhythmSettings, 'volume'>): number {
  const level = (settings.volume / 100) * (event.energy ?? 1);
  return event.kind === 'hat' ? HAT_SHARE * level : level;
}

export function k33ScheduleRhythmEvent(ctx: BaseAudioContext, event: RhythmEvent, time: number, settings: Pick<RhythmSettings, 'volume'>): void {
  const level = rhythmEventLevel(event, settings);
  switch (event.kind) {
    case 'guitar':
      guitarStroke(ctx, event.chord, time, event.mark ?? 'D', level);
      break;
    case 'bass':
      bassStroke(ctx, event.chord, time, level);
      break;
    default:
      drumHit(ctx, event.kind, time, level);
  }
}
