// A bank load refuses an oversized file before reading any of them.
import { describe, expect, it } from 'vitest';
import { loadBank } from './sample-banks';

/** A picked file that fails the test if anything reads it. */
function unread(name: string, size: number): File {
  const read = () => {
    throw new Error(`${name} was read`);
  };
  return { name, size, text: read, arrayBuffer: read } as unknown as File;
}

describe('bank files over their limit', () => {
  it.each([
    ['a description over 2 MB', [unread('banque.sfz', 2 * 1024 * 1024 + 1), unread('A2.wav', 10)], 'Fichier « banque.sfz » trop volumineux (maximum 2 Mo).'],
    ['a sample over 16 MB', [unread('E2.wav', 100), unread('A2.wav', 16 * 1024 * 1024 + 1)], 'Fichier « A2.wav » trop volumineux (maximum 16 Mo).'],
  ])('refuses %s, naming it and the limit', async (_, files, message) => {
    const refusal = await loadBank('nylon', files, false).then(() => '', (error: Error) => error.message);
    expect(refusal.replace(/[\u00a0\u202f]/g, ' ')).toBe(message);
  });
});
