export const LAYERS: Record<string, number>;
export const ALLOWED: Record<string, string>;
export function importSpecifiers(source: string): string[];
export function crossing(from: string, to: string, allowed?: Record<string, string>): string;
export function checkImports(options?: { root?: string; allowed?: Record<string, string> }): string[];
export function runtimeSpecifiers(source: string): string[];
export function cyclesAcrossFolders(graph: Map<string, string[]>): string[][];
