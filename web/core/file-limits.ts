// Size limits of the files the user hands to the page, checked on the file's size before any byte is
// read: a huge file would otherwise hold the page (and its memory) before any check could refuse it.

const MB = 1024 * 1024;

export const FILE_LIMITS = {
  project: 4 * MB,
  sfz: 2 * MB,
  sample: 16 * MB,
} as const;

/** "12 Mo", "128 Ko". */
export function sizeText(bytes: number): string {
  return bytes >= MB ? `${Math.round(bytes / MB)} Mo` : `${Math.round(bytes / 1024)} Ko`;
}

/** Why a file larger than `limit` is refused, naming it when there are several; null when it may be read. */
export function fileTooBig(file: { size: number; name?: string }, limit: number, named = false): string | null {
  if (file.size <= limit) return null;
  const which = named && file.name ? ` «\u00a0${file.name}\u00a0»` : '';
  return `fichier${which} trop volumineux (maximum ${sizeText(limit)})`;
}
