// Gain envelopes. Every exponential ramp starts from a value set on the timeline, never from whatever
// the parameter happened to hold.

export const SILENT = 0.0001;

export interface Step {
  at: number;
  value: number;
}

/** Silent at t, exponential rise to `peak` at `top`, an optional step, exponential fall to silence at `end`. */
export function riseAndFall(param: AudioParam, t: number, peak: number, top: number, end: number, step?: Step): void {
  param.setValueAtTime(SILENT, t);
  param.exponentialRampToValueAtTime(peak, top);
  if (step) param.setValueAtTime(step.value, step.at);
  param.exponentialRampToValueAtTime(SILENT, end);
}
