// Checks and conversions for parsed, untrusted values (stored records, opened files). Imported JSON can
// carry objects whose own `toString`/`valueOf` are not functions; the built-in conversions throw on those,
// so loaders convert through here and a hostile value is just an invalid one.

/** `Number(value)`, or NaN when the value cannot be converted. */
export function numberOf(value: unknown): number {
  try {
    return Number(value);
  } catch {
    return NaN;
  }
}

/** A parsed JSON object (not null, not an array), whose fields are still to be checked. */
export const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** A whole count from 0 to `high`, else 0: stored tallies that cannot be trusted start again. */
export function countUpTo(value: unknown, high: number): number {
  return Number.isSafeInteger(value) && (value as number) >= 0 && (value as number) <= high ? (value as number) : 0;
}
