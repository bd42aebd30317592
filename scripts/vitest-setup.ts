// Property tests draw from a fixed seed so a run is reproducible everywhere; set FC_SEED to explore
// other inputs (a failure prints the seed and path that replay it).
import fc from 'fast-check';

fc.configureGlobal({ seed: Number(process.env.FC_SEED ?? 20261215) });
