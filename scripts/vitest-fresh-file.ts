// Test files of the shared project run one after another in the same worker. Each starts as if alone:
// the page's modules evaluate afresh (their transformed code stays cached, which is the saving), and the
// globals an earlier file set, stubbed or redefined (a fake document, a local storage that throws) are
// put back as the worker first had them.
import { vi } from 'vitest';

type Globals = Map<PropertyKey, PropertyDescriptor>;
const SNAPSHOT = Symbol.for('vonka.test.globals');
const global = globalThis as unknown as Record<PropertyKey, unknown>;

vi.resetModules();
vi.unstubAllGlobals();
vi.useRealTimers();

const first = global[SNAPSHOT] as Globals | undefined;
if (!first) {
  const globals: Globals = new Map(Reflect.ownKeys(globalThis).map((key) => [key, Reflect.getOwnPropertyDescriptor(globalThis, key)!]));
  Object.defineProperty(globalThis, SNAPSHOT, { value: globals });
} else {
  for (const key of Reflect.ownKeys(globalThis)) {
    if (key !== SNAPSHOT && !first.has(key)) Reflect.deleteProperty(globalThis, key);
  }
  for (const [key, descriptor] of first) {
    const now = Reflect.getOwnPropertyDescriptor(globalThis, key);
    const same = now && now.value === descriptor.value && now.get === descriptor.get && now.set === descriptor.set;
    if (!same) Reflect.defineProperty(globalThis, key, descriptor);
  }
}
