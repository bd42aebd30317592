// A project load refused by a full storage: the songwriter and the arranger keep their unsaved edits
// in memory, and the rollback itself meets the full storage.
import { beforeAll, describe, expect, it } from 'vitest';
import { connectArrangerView, arr32Project, arr32Save } from '../songwriting/arranger-state';
import { connectSongwriterView, songwriter, swPersist } from '../songwriting/songwriter-state';
import { STORAGE_FULL } from '../core/storage';
import { loadShippedConfig } from '../theory/config-fixture';
import { installFakePage } from './fake-page';
import { loadProjectText } from './project-actions';
import { projectJson, vonkaProjectPayload } from './project-payload';

beforeAll(loadShippedConfig);

const project = (changes: Record<string, unknown>) =>
  projectJson({ ...vonkaProjectPayload(), ...changes });

describe('a project load that a full storage refuses', () => {
  it('leaves every part, in memory and in storage, as it was, and says what to do', () => {
    const page = installFakePage();
    connectSongwriterView(() => {}, () => {});
    connectArrangerView({ status: () => {}, render: () => {}, stop: () => {} });
    expect(loadProjectText(project({ songTitle: 'Départ', tempo: 80, arranger: { title: 'Arrangement stocké', sections: [] } }), { confirmed: true })).toEqual({ outcome: 'loaded' });
    page.storage.fill();
    // Two edits the full storage refuses: they live in memory only.
    arr32Project.title = 'Arrangement modifié, plus long que celui stocké';
    expect(arr32Save()).toBe(false);
    songwriter.title = 'Chanson modifiée, plus longue que celle stockée';
    expect(swPersist()).toBe(false);
    const before = projectJson(vonkaProjectPayload());
    const stored = new Map(page.storage.data);

    const bigger = project({
      songTitle: 'Autre', tempo: 150, tonic: 4, chords: [{ root: 4, quality: 'min', beats: 4 }],
      mixer: { ...(vonkaProjectPayload().mixer as object), guitar: 10 },
      arranger: { title: 'A', sections: [] },
      writer: { title: 'Une chanson bien plus longue que la précédente'.repeat(2), sections: [{ type: 'pont', lyrics: 'x'.repeat(400) }] },
    });
    const said: string[] = [];
    const result = loadProjectText(bigger, { confirmed: true, report: (text) => said.push(text) });

    expect(result).toEqual({ outcome: 'refused', reason: STORAGE_FULL });
    expect(projectJson(vonkaProjectPayload())).toBe(before);
    expect(page.storage.data).toEqual(stored);
    expect(said[0].replace(/[\u00a0\u202f]/g, ' ')).toMatch(/plein.*sauvegarde complète.*libère de la place/);
  });
});
