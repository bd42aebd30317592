// Stage mode: the sheet full screen in large type, scrolled at a set speed on display frames.
import { byId, cycleFocus } from '../core/dom';
import { songwriter } from './songwriter-state';
import { swComposePreview } from './songwriter-sheet';
import { swStageFont, swStageSpeed, swStageStep } from './songwriter-stage-rules';

let active = false;
let frame = 0;
/** Time of the previous frame in seconds; null until the first frame of a run. */
let lastFrame: number | null = null;
let speed = 25;
/** Scroll position kept as a float: the element rounds what it is given. */
let position = 0;

const overlay = () => byId('swStageOverlay');
const scroller = () => byId('swStageScroll');
const fieldValue = (id: string) => byId<HTMLInputElement>(id)?.value ?? '';

function pause(): void {
  if (frame) cancelAnimationFrame(frame);
  frame = 0;
  lastFrame = null;
}

function applyFont(): void {
  const box = scroller();
  if (box) box.style.fontSize = `${swStageFont(fieldValue('swStageFont'))}px`;
}

function tick(now: number): void {
  const box = scroller();
  if (!box || !active) return pause();
  const seconds = now / 1000;
  if (lastFrame !== null) {
    if (Math.abs(box.scrollTop - position) >= 1) position = box.scrollTop;
    const step = swStageStep(position, box.scrollHeight - box.clientHeight, speed, seconds - lastFrame);
    position = step.top;
    box.scrollTop = position;
    if (!step.goOn) return pause();
  }
  lastFrame = seconds;
  frame = requestAnimationFrame(tick);
}

function play(): void {
  if (!active) return;
  pause();
  speed = swStageSpeed(fieldValue('swStageSpeed'));
  frame = requestAnimationFrame(tick);
}

function toTop(): void {
  const box = scroller();
  if (box) box.scrollTop = 0;
  position = 0;
  lastFrame = null;
}

export function swStageOpen(): void {
  const box = scroller();
  const dialog = overlay();
  if (!box || !dialog) return;
  pause();
  active = true;
  dialog.hidden = false;
  swComposePreview(box, songwriter);
  applyFont();
  toTop();
  document.body.classList.add('sw-stage-open');
  byId('swStagePlay')?.focus();
}

export function swStageClose(): void {
  if (!active) return;
  pause();
  active = false;
  const dialog = overlay();
  if (dialog) dialog.hidden = true;
  document.body.classList.remove('sw-stage-open');
  byId('swStage')?.focus();
}

export function wireStage(): void {
  byId('swStage')?.addEventListener('click', swStageOpen);
  byId('swStagePlay')?.addEventListener('click', play);
  byId('swStagePause')?.addEventListener('click', pause);
  byId('swStageTop')?.addEventListener('click', toTop);
  byId('swStageClose')?.addEventListener('click', swStageClose);
  byId('swStageFont')?.addEventListener('input', applyFont);
  overlay()?.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      event.stopPropagation();
      swStageClose();
    } else if (event.key === 'Tab') {
      cycleFocus(event, [...overlay()!.querySelectorAll<HTMLElement>('button, input, #swStageScroll')]);
    }
  });
}
