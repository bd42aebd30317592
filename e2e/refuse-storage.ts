// Makes the page's local storage refuse every write under one key, as a full or blocked storage does.
import type { BrowserContext } from 'playwright-core';

export async function refuseWrites(context: BrowserContext, refused: string): Promise<void> {
  await context.addInitScript((key) => {
    const original = Storage.prototype.setItem;
    Storage.prototype.setItem = function (name: string, value: string) {
      if (name === key) throw new DOMException('full', 'QuotaExceededError');
      original.call(this, name, value);
    };
  }, refused);
}
