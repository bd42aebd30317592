// Cleaner for the "true"/"false" flags, as imported from a backup (text or boolean).
export function cleanFlag(raw: unknown): boolean {
  return raw === true || raw === 'true';
}
