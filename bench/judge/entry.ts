// What the judge bench measures, bundled into one module by run.mjs.
export { heardNotes } from '../../web/audio/heard-notes';
export { tunerDetectPitch, PITCH_FRAME_SIZE } from '../../web/audio/yin';
export { pluckedLine } from '../../web/audio/test-signals';
export { judgePass } from '../../web/audio/pass-judge';
export { pcm16Wave } from '../../web/audio/wav';
