export const NNBSP: string;
export const NBSP: string;
export function plainText(text: unknown): string;
export interface Fault {
  rule: string;
  index: number;
}
export function mendText(text: string): { faults: Fault[]; mended: string };
export interface TextPiece {
  start: number;
  end: number;
  quote: string;
}
export function tsTextPieces(source: string): TextPiece[];
export function htmlTextPieces(source: string): TextPiece[];
export function mendSource(source: string, kind: 'ts' | 'html'): { faults: { line: number; rule: string; excerpt: string }[]; mended: string };
export function checkTypography(options?: { fix?: boolean; root?: string }): string[];
