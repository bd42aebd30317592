// The sample files kept in IndexedDB, so the banks come back at the next start without a network.
// Writes resolve only once their transaction has committed: a refused write is never taken for a saved one.

export const REAL_DB_NAME = 'vonka_real_guitar_475';
const STORE = 'files';

export interface StoredSample {
  /** instrument + ":" + file name */
  id: string;
  instrument: string;
  name: string;
  midi: number;
  vel: number;
  raw: ArrayBuffer;
}

function openDatabase(): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    if (typeof indexedDB === 'undefined') throw new Error('Stockage persistant absent');
    const request = indexedDB.open(REAL_DB_NAME, 1);
    request.onupgradeneeded = () => {
      if (!request.result.objectStoreNames.contains(STORE)) request.result.createObjectStore(STORE);
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error ?? new Error('Base IndexedDB inaccessible'));
  });
}

function finished(transaction: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = transaction.onabort = () => reject(transaction.error ?? new Error('Écriture IndexedDB refusée'));
  });
}

async function write(change: (store: IDBObjectStore) => void): Promise<void> {
  const db = await openDatabase();
  try {
    const transaction = db.transaction(STORE, 'readwrite');
    const done = finished(transaction);
    change(transaction.objectStore(STORE));
    await done;
  } finally {
    db.close();
  }
}

export function storeSample(sample: StoredSample): Promise<void> {
  return write((store) => store.put(sample, sample.id));
}

/** Deletes every record of one bank. */
export function clearStoredBank(instrument: string): Promise<void> {
  const prefix = `${instrument}:`;
  return write((store) => store.delete(IDBKeyRange.bound(prefix, `${prefix}\uffff`)));
}

/** Every stored record, in key order. */
export async function readStoredSamples(): Promise<unknown[]> {
  const db = await openDatabase();
  try {
    return await new Promise((resolve, reject) => {
      const request = db.transaction(STORE, 'readonly').objectStore(STORE).getAll();
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error ?? new Error('Lecture IndexedDB impossible'));
    });
  } finally {
    db.close();
  }
}
