// Asks the browser to keep this page's storage under pressure; a refusal changes nothing.
export function askPersistentStorage(): void {
  try {
    void navigator.storage?.persist?.().catch(() => undefined);
  } catch {
    // Older browsers have no storage manager.
  }
}
