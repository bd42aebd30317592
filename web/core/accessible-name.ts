// Voice-control users say what they see: a control's accessible name must begin with its visible
// text. Speech carries letters and digits only, so signs and case do not count.

const spoken = (text: string) => text.toLocaleLowerCase('fr').replace(/[^\p{L}\p{N}]+/gu, ' ').trim();

/** `detail` when it already begins with the visible text, else the visible text followed by it. */
export function nameStartingWith(visible: string, detail: string): string {
  const shown = spoken(visible);
  if (!shown || `${spoken(detail)} `.startsWith(`${shown} `)) return detail;
  return `${visible.trim()} · ${detail}`;
}
