// The walk the page-wide audits share: every workspace, its fold-outs open and each of its tabs shown.
import type { Page } from 'playwright-core';

/** One navigation target per workspace; `live` opens the tuner workspace on its notes view. */
export const TARGETS = [
  'home', 'reference', 'tuner', 'live', 'academy', 'practice5', 'firstsongs', 'firstriff', 'advanced', 'learn',
  'coach', 'master', 'tab', 'lab', 'studio', 'writer', 'arranger', 'settings',
];

/** Tabs, and the pressed buttons that switch a workspace between panels. */
const TABS = '.workspace:not([hidden]) :is([role="tab"], button[aria-controls][aria-pressed])';

export async function go(page: Page, target: string): Promise<void> {
  await page.evaluate((t) => document.querySelector<HTMLElement>(`#k46Sidebar [data-k46-target="${t}"]`)?.click(), target);
  await page.locator(`#k46Sidebar [data-k46-target="${target}"][aria-current="page"]`).waitFor({ state: 'attached' });
}

async function openFoldOuts(page: Page): Promise<void> {
  await page.evaluate(() => {
    for (const d of document.querySelectorAll<HTMLDetailsElement>('.workspace:not([hidden]) details')) d.open = true;
  });
}

/** Shows each tab of the current workspace in turn (ids only: some tabs are built after the switch). */
async function eachTab(page: Page, visit: (tab: string) => Promise<void>): Promise<void> {
  await visit('');
  const tabs = await page.$$eval(TABS, (nodes) => nodes.map((n) => n.id).filter(Boolean));
  for (const tab of tabs) {
    await page.click(`#${tab}`);
    await openFoldOuts(page);
    await visit(tab);
  }
}

/** Some content for the lists and cards to show: three chords in the composer. */
export async function fillComposer(page: Page): Promise<void> {
  await go(page, 'studio');
  for (let i = 0; i < 3; i += 1) await page.locator('#k497KeyChords .k497-chip').nth(i).click();
}

/** Every workspace in turn, fold-outs open, then each of its tabs: `visit` is called at each stop. */
export async function walk(page: Page, visit: (where: string) => Promise<void>): Promise<void> {
  for (const target of TARGETS) {
    await go(page, target);
    await openFoldOuts(page);
    await eachTab(page, (tab) => visit(tab ? `${target}/${tab}` : target));
  }
}
