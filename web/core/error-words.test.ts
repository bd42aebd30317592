import { describe, expect, it } from 'vitest';
import { frenchError, NETWORK_FAILURE, UNKNOWN_FAILURE } from './error-words';

function thrownBy(work: () => unknown): unknown {
  try {
    return work();
  } catch (error) {
    return error;
  }
}

const dom = (name: string, message = 'Some English text') => new DOMException(message, name);

describe('browser errors in French', () => {
  it.each([
    ['a failed fetch (Chromium)', new TypeError('Failed to fetch'), NETWORK_FAILURE],
    ['a failed fetch (Firefox)', new TypeError('NetworkError when attempting to fetch resource.'), NETWORK_FAILURE],
    ['a failed fetch (Safari)', new TypeError('Load failed'), NETWORK_FAILURE],
    ['a refused permission', dom('NotAllowedError', 'Permission denied'), 'autorisation refusée par le navigateur'],
    ['a missing device', dom('NotFoundError', 'Requested device not found'), 'aucun appareil trouvé'],
    ['a busy device', dom('NotReadableError', 'Could not start audio source'), 'appareil occupé par une autre application ou illisible'],
    ['a full storage', dom('QuotaExceededError', "Failed to execute 'setItem' on 'Storage'"), 'stockage du navigateur plein'],
    ['a blocked storage', dom('SecurityError', 'Access is denied for this document.'), 'le navigateur refuse l’accès (données de site bloquées)'],
    ['truncated JSON', thrownBy(() => JSON.parse('{"a":')), 'fichier JSON illisible ou tronqué'],
    ['a value too deep to walk', new RangeError('Maximum call stack size exceeded'), 'données trop grandes ou trop imbriquées'],
    ['the page’s own French error', new Error('Fichier trop volumineux.'), 'Fichier trop volumineux.'],
    ['an unknown browser error', dom('InvalidStateError', 'The object is in an invalid state.'), UNKNOWN_FAILURE],
    ['a TypeError that is no fetch', new TypeError('x is not a function'), UNKNOWN_FAILURE],
    ['a rejection with nothing', undefined, UNKNOWN_FAILURE],
    ['a name from the prototype chain', { name: 'constructor' }, UNKNOWN_FAILURE],
  ])('%s', (_, error, phrase) => {
    expect(frenchError(error)).toBe(phrase);
  });
});
