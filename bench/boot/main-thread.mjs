// CPU time of a renderer's main thread in a trace (categories "toplevel,blink.user_timing"): its
// top-level tasks' thread time between two points, the last navigation start (or the mark named `from`)
// and the mark named `until` (the trace's end without one). A task that holds a mark counts in proportion
// to its wall time on the right side of the mark: the boot runs init() and the setups after it in one task.
export function mainThreadMs(events, until, from) {
  const starts = events.filter((e) => e.name === 'navigationStart');
  const start = starts.at(-1);
  if (!start) throw new Error('no navigation in the trace');
  const find = (name) => {
    const mark = events.find((e) => e.name === name && e.pid === start.pid && e.ts >= start.ts);
    if (!mark) throw new Error(`no mark ${name} in the trace`);
    return mark;
  };
  const end = until ? find(until) : undefined;
  const begin = from ? find(from) : start;
  const thread = end ?? begin;
  const tasks = events
    .filter((e) => e.pid === thread.pid && e.tid === thread.tid && e.ph === 'X' && e.cat === 'toplevel')
    .sort((a, b) => a.ts - b.ts);
  let last = -Infinity;
  let micros = 0;
  for (const task of tasks) {
    if (task.ts < last) continue; // nested in the previous task
    last = task.ts + task.dur;
    const left = Math.max(task.ts, begin.ts);
    const right = end ? Math.min(last, end.ts) : last;
    if (right <= left) continue;
    const cpu = task.tdur ?? task.dur;
    micros += task.dur > 0 ? (cpu * (right - left)) / task.dur : cpu;
  }
  return micros / 1000;
}
