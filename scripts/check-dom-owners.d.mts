export const ALLOWED: Record<string, string>;
export function declaredIds(path: string, text: string): string[];
export function lookedUpIds(source: string, known: ReadonlySet<string> | ReadonlyMap<string, string>): [id: string, line: number][];
export function checkDomOwners(options?: { root?: string; allowed?: Record<string, string> }): string[];
