// Turns one planned event into sound at a given time on a context's clock.
import { bassStroke } from './bass';
import { drumHit } from './drums';
import type { RhythmEvent } from './rhythm-events';
import type { RhythmSettings } from './rhythm-settings';
import { guitarStroke } from './strokes';

export function k33ScheduleRhythmEvent(ctx: BaseAudioContext, event: RhythmEvent, time: number, settings: Pick<RhythmSettings, 'volume'>): void {
  const level = (settings.volume / 100) * (event.energy ?? 1);
  switch (event.kind) {
    case 'guitar':
      guitarStroke(ctx, event.chord, time, event.mark ?? 'D', level);
      break;
    case 'bass':
      bassStroke(ctx, event.chord, time, level);
      break;
    case 'hat':
      drumHit(ctx, 'hat', time, 0.7 * level);
      break;
    default:
      drumHit(ctx, event.kind, time, level);
  }
}
