// File names made from a song title: plain ASCII letters, digits, "_" and "-".
export const SONG_FILE_FALLBACK = 'Ma_chanson';

export function songDisplayTitle(title: string): string {
  return title.trim() || SONG_FILE_FALLBACK;
}

export function songFileName(title: string, extension = 'json'): string {
  const part = songDisplayTitle(title)
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .replace(/[^A-Za-z0-9_-]+/g, '_')
    .replace(/^_+|_+$/g, '')
    .slice(0, 64);
  return `Vonka_${part || SONG_FILE_FALLBACK}.${extension}`;
}
