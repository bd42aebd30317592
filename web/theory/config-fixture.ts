// Test helper: loads the shipped theory data into `C`, as the boot does in the page.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { setConfig, type Config } from '../core/config';

export function loadShippedConfig(): Config {
  const path = fileURLToPath(new URL('../config.json', import.meta.url));
  const config = JSON.parse(readFileSync(path, 'utf8')) as Config;
  setConfig(config);
  return config;
}
