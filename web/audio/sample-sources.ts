// SETTING — where the official sample banks are downloaded from. These three bases are the only
// addresses the page ever fetches samples from; change the hosts here if a collection moves (the
// default hosts below have not been checked against the live collections).
import type { BankKey } from './bank-choice';

const META_OPEN_SOUND = 'https://raw.githubusercontent.com/facebookresearch/meta-open-sound/main/';
const FREEPATS_CLEAN = 'https://raw.githubusercontent.com/freepats/electric-guitar-FSBS-clean/master/';

export interface OfficialSource {
  /** Folder every file of the bank is fetched under; ends with "/". */
  base: string;
  /** `manifest`: a Meta Open Sound catalogue with its audio under ogg/; `sfz`: a FreePats SFZ set. */
  catalogue: 'manifest' | 'sfz';
}

export const realOfficial: Record<BankKey, OfficialSource> = {
  nylon: { base: `${META_OPEN_SOUND}systems/instruments/meta-nylon-guitar/`, catalogue: 'manifest' },
  folk: { base: `${META_OPEN_SOUND}systems/instruments/meta-steel-guitar/`, catalogue: 'manifest' },
  clean: { base: FREEPATS_CLEAN, catalogue: 'sfz' },
};

export const FREEPATS_CLEAN_SFZ = 'EGuitarFSBS-clean bridge small 20260807.sfz';

/** The collections' information pages, linked from the Sound Studio. */
export const SAMPLE_INFO_LINKS: readonly { label: string; href: string }[] = [
  { label: 'Meta Open Sound — guitare nylon', href: 'https://github.com/facebookresearch/meta-open-sound/tree/main/systems/instruments/meta-nylon-guitar' },
  { label: 'Meta Open Sound — guitare folk acier', href: 'https://github.com/facebookresearch/meta-open-sound/tree/main/systems/instruments/meta-steel-guitar' },
  { label: 'FreePats — guitare électrique clean', href: 'https://freepats.zenvoid.org/ElectricGuitar/electric-guitar-FSBS-clean.html' },
];
