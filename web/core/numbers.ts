// Small numeric helpers shared by models and voices.

/** `value` held within low..high. */
export const clamp = (value: number, low: number, high: number): number => Math.min(high, Math.max(low, value));
