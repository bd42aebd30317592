// Imported JSON can carry objects whose own `toString`/`valueOf` are not functions; the built-in
// conversions throw on those. Loaders convert through here so a hostile value is just an invalid one.

/** `Number(value)`, or NaN when the value cannot be converted. */
export function numberOf(value: unknown): number {
  try {
    return Number(value);
  } catch {
    return NaN;
  }
}
