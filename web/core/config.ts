// The theory data `C`, loaded once at boot and read-only afterwards.

export type Mode = 'major' | 'minor' | 'harmonic';
export type Shape = (number | null)[];

export interface Config {
  noteSharp: string[];
  noteFlat: string[];
  shortSharp: string[];
  shortFlat: string[];
  scaleSteps: Record<Mode, number[]>;
  degrees: Record<Mode, string[]>;
  formulas: Record<string, number[]>;
  suffix: Record<string, string>;
  qualityLabels: Record<string, string>;
  eShapes: Record<string, Shape>;
  aShapes: Record<string, Shape>;
  openShapes: Record<string, Shape>;
  presets: Record<Mode, [string, number[]][]>;
}

/** Live binding: importers see the loaded object once `setConfig` has run. */
export let C: Config = null as unknown as Config;

export function setConfig(config: Config): void {
  C = config;
}
