// The songwriter's ChordPro file: written from the song with the Studio's tempo and key, and read back
// only once the whole file is checked and the user agreed to replace the current song.
import { rhythmSettings } from '../audio/rhythm-settings';
import { fileDownload } from '../core/file-download';
import { songFileName } from '../core/project-slug';
import { byId, confirmAction } from '../core/dom';
import { mode, tonic } from '../theory/key-state';
import { k482English } from '../theory/names';
import { CHORDPRO_EXTENSIONS, CHORDPRO_MAX_BYTES, swChordPro, swReadChordPro, type ChordProReading } from './chordpro';
import { songwriter, swRestore } from './songwriter-state';

const plural = (count: number, one: string, many: string) => `${count} ${count > 1 ? many : one}`;

/** What the import says: what came in, and what was kept as text or left out. */
export function chordProReport(reading: ChordProReading): string {
  const { song } = reading;
  const parts = [`✓ Chanson « ${song.title} » importée\u00a0: ${plural(song.sections.length, 'section', 'sections')}.`];
  const unknown = [
    reading.unknownDirectives ? plural(reading.unknownDirectives, 'directive inconnue', 'directives inconnues') : '',
    reading.unknownChords ? plural(reading.unknownChords, 'accord inconnu', 'accords inconnus') : '',
  ].filter(Boolean);
  if (unknown.length) parts.push(`${unknown.join(' et ')} gardé${reading.unknownDirectives + reading.unknownChords > 1 ? 's' : ''} comme texte.`);
  if (reading.droppedSections) parts.push(`${plural(reading.droppedSections, 'section de trop laissée', 'sections de trop laissées')} de côté.`);
  const studio = [reading.tempo ? `tempo ${reading.tempo}` : '', reading.key ? `tonalité ${reading.key}` : ''].filter(Boolean);
  if (studio.length) parts.push(`Le fichier indique ${studio.join(' et ')}\u00a0: règle-les dans le Studio si tu veux les suivre.`);
  return parts.join(' ');
}

function exportChordPro(report: (text: string) => void): void {
  const key = k482English(tonic) + (mode === 'major' ? '' : 'm');
  const name = songFileName(songwriter.title, 'cho');
  fileDownload(name, swChordPro(songwriter, { tempo: rhythmSettings().bpm, key }), 'text/plain;charset=utf-8');
  report(`↓ Export ChordPro demandé\u00a0: ${name}`);
}

async function importChordPro(file: File, report: (text: string) => void): Promise<void> {
  const refuse = (reason: string) => report(`Import impossible\u00a0: ${reason}`);
  if (!CHORDPRO_EXTENSIONS.some((extension) => file.name.toLowerCase().endsWith(extension))) {
    return refuse(`choisis un fichier ${CHORDPRO_EXTENSIONS.join(', ')}.`);
  }
  if (file.size > CHORDPRO_MAX_BYTES) return refuse(`fichier trop volumineux (${CHORDPRO_MAX_BYTES / 1024} Ko maximum).`);
  let text: string;
  try {
    text = await file.text();
  } catch {
    return refuse('lecture du fichier impossible.');
  }
  const result = swReadChordPro(text, file.name.replace(/\.[^.]*$/, ''));
  if (!result.ok) return refuse(result.reason);
  if (!confirmAction(`Remplacer la chanson actuelle par « ${result.reading.song.title} »\u202f? Ses sections, paroles et accords seront remplacés.`)) {
    return report('Import annulé\u00a0: ta chanson actuelle est conservée.');
  }
  // A refused write is said by the song's own status line.
  if (swRestore(result.reading.song)) report(chordProReport(result.reading));
}

export function chordProSetup(report: (text: string) => void): void {
  byId('swChordProExport')?.addEventListener('click', () => exportChordPro(report));
  const input = byId<HTMLInputElement>('swChordProFile');
  byId('swChordProImport')?.addEventListener('click', () => input?.click());
  input?.addEventListener('change', () => {
    const file = input.files?.[0];
    input.value = '';
    if (file) void importChordPro(file, report);
  });
}
