// Stage mode's numbers: the scroll speed and text size as read from their fields, and one frame's step.

/** A field's number clamped to [min, max]; empty, zero or unreadable gives the default. */
function clampedField(value: string, min: number, max: number, fallback: number): number {
  const n = Number(value);
  if (!Number.isFinite(n) || n === 0) return fallback;
  return Math.min(max, Math.max(min, n));
}

export const swStageSpeed = (value: string) => clampedField(value, 5, 150, 25);
export const swStageFont = (value: string) => clampedField(value, 16, 50, 28);

/** A stalled or hidden page never makes the sheet jump by more than this much time. */
export const SW_STAGE_MAX_STEP = 0.12;
/** Scrolling ends by itself this close to the bottom. */
export const SW_STAGE_END_SLACK = 2;

/** The scroll position after one frame, and whether scrolling goes on. */
export function swStageStep(top: number, maxTop: number, speed: number, seconds: number): { top: number; goOn: boolean } {
  const next = Math.min(maxTop, top + speed * Math.min(SW_STAGE_MAX_STEP, Math.max(0, seconds)));
  return { top: next, goOn: next < maxTop - SW_STAGE_END_SLACK };
}
