// Imported records pass through their owner's cleaner; a record whose owner is not on the page is
// kept as it is only when it has the record's JSON shape.
import { cleanerFor } from '../core/storage';
import { matchesShape, type RecordShape } from './backup-keys';

/** The cleaned record, or undefined when it cannot be kept. */
export function cleanRecord(key: string, value: unknown, shape: RecordShape): unknown {
  const clean = cleanerFor(key);
  if (!clean) return matchesShape(value, shape) ? value : undefined;
  try {
    return clean(value);
  } catch {
    return undefined;
  }
}
