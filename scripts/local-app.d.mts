import type { ChildProcess } from 'node:child_process';
import type { Browser, BrowserContext, LaunchOptions, Page } from 'playwright-core';

export const PAGE_URL: string;
export const CHROMIUM: Required<Pick<LaunchOptions, 'executablePath' | 'headless' | 'args'>>;

export interface Launcher {
  process: ChildProcess;
  /** Resolves with the exit code once the process has ended. */
  exited: Promise<number | null>;
  stop(): Promise<void>;
}
export function startLauncher(): Promise<Launcher>;

export function openBrowser(extraArgs?: string[]): Promise<Browser>;

export interface Profile {
  context: BrowserContext;
  page: Page;
  close(): Promise<void>;
}
export function openProfile(extraArgs?: string[], viewport?: { width: number; height: number }): Promise<Profile>;
