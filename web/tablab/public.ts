// What other features may ask of Tab Lab: the open riff and the library, read only; a riff opened in
// the editor; a riff as an exchange file.
import { type LibraryEntry, type Riff } from '../theory/tab-model';
import { tab26ApplyRiff, tab26Show } from './tab-editor';
import { tab26Stop } from './tab-player';
import { tab26Library, tab26MarkEdited, tab26ReplaceRiff, tab26Riff, tab26Status, tab26Store } from './tab-state';

export { tab26RiffFileText } from './tab-files';

export function tabRiff(): Readonly<Riff> {
  return tab26Riff;
}

export function tabLibrary(): readonly Readonly<LibraryEntry>[] {
  return tab26Library;
}

/**
 * Replaces the open riff by `riff` and shows the editor, the riff marked as not yet in the library;
 * `done` tells where it came from, and the status line adds when storage refused it.
 */
export function openRiff(riff: Riff, done: string): void {
  tab26Stop(false);
  tab26ReplaceRiff(riff);
  tab26ApplyRiff();
  // Not in the library yet: replacing it later asks first.
  tab26MarkEdited();
  const kept = tab26Store();
  tab26Show();
  tab26Status(kept ? done : `${done} Stockage saturé : exporte ton riff JSON.`);
}
