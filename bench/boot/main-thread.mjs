// CPU time of a renderer's main thread in a trace (categories "toplevel,blink.user_timing"): its
// top-level tasks' thread time from the last navigation start to the mark named `until` (to the trace's
// end without one).
export function mainThreadMs(events, until) {
  const starts = events.filter((e) => e.name === 'navigationStart');
  const start = starts.at(-1);
  if (!start) throw new Error('no navigation in the trace');
  const mark = until ? events.find((e) => e.name === until && e.pid === start.pid) : undefined;
  if (until && !mark) throw new Error(`no mark ${until} in the trace`);
  const thread = mark ?? start;
  const tasks = events
    .filter((e) => e.pid === thread.pid && e.tid === thread.tid && e.ph === 'X' && e.cat === 'toplevel')
    .filter((e) => e.ts >= start.ts && (!mark || e.ts < mark.ts))
    .sort((a, b) => a.ts - b.ts);
  let end = -Infinity;
  let micros = 0;
  for (const task of tasks) {
    if (task.ts < end) continue; // nested in the previous task
    micros += task.tdur ?? task.dur;
    end = task.ts + task.dur;
  }
  return micros / 1000;
}
