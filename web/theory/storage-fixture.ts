// Test helper: a Map-backed local storage that can refuse writes, as a full quota does.
export function fakeStorage(initial: Record<string, string> = {}, refuseWrites = false) {
  const data = new Map(Object.entries(initial));
  const used = () => [...data].reduce((sum, [key, value]) => sum + key.length + value.length, 0);
  const storage = {
    data,
    /** Characters the storage holds at most, keys included, as a browser's quota counts them. */
    quota: Infinity,
    /** Makes the storage exactly full, as after many saves. */
    fill: () => void (storage.quota = used()),
    getItem: (key: string) => data.get(key) ?? null,
    setItem: (key: string, value: string) => {
      const after = used() - (data.has(key) ? key.length + data.get(key)!.length : 0) + key.length + value.length;
      if (refuseWrites || after > storage.quota) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      data.set(key, value);
    },
    removeItem: (key: string) => void data.delete(key),
  };
  return storage;
}
