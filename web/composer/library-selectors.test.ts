import { expect, it } from 'vitest';
import { loadShippedConfig } from '../theory/config-fixture';
import { qualityOptions } from './library-selectors';

loadShippedConfig();

it('offers the qualities in the quality order: the numbered ones first', () => {
  const labels = qualityOptions().map(([, label]) => label);
  expect(labels.slice(0, 6)).toEqual(['Power chord', 'Sixième', 'Septième dominante', 'Neuvième', 'Majeur', 'Mineur']);
  expect(labels).toHaveLength(23);
});
