import { afterEach, describe, expect, it, vi } from 'vitest';
import { shownDraws } from './shown-draws';
import type { WorkspaceName } from './workspace-table';

describe('draws that wait for their workspace', () => {
  afterEach(() => vi.restoreAllMocks());

  function setup(shown: WorkspaceName) {
    const ran: string[] = [];
    const state = { shown };
    const draws = shownDraws((workspace) => workspace === state.shown);
    const draw = (name: string) => () => ran.push(name);
    return { ran, state, draws, draw };
  }

  it('draws a shown workspace at once and a hidden one once, on its next showing, in the order first asked', () => {
    const { ran, state, draws, draw } = setup('home');
    const grid = draw('grid');
    const neck = draw('neck');
    draws.drawWhenShown('home', draw('home'));
    draws.drawWhenShown('tab', grid);
    draws.drawWhenShown('tab', neck);
    draws.drawWhenShown('tab', grid);
    draws.drawWhenShown('lab', draw('lab'));
    expect(ran).toEqual(['home']);

    state.shown = 'tab';
    draws.runWaiting('tab');
    draws.runWaiting('tab');
    expect(ran).toEqual(['home', 'grid', 'neck']);
    draws.drawWhenShown('tab', grid);
    expect(ran).toEqual(['home', 'grid', 'neck', 'grid']);

    state.shown = 'lab';
    draws.runWaiting('lab');
    expect(ran).toEqual(['home', 'grid', 'neck', 'grid', 'lab']);
  });

  it('runs the other waiting draws when one fails', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const { ran, draws, draw } = setup('home');
    draws.drawWhenShown('tab', () => {
      throw new Error('boom');
    });
    draws.drawWhenShown('tab', draw('after'));
    draws.runWaiting('tab');
    expect(ran).toEqual(['after']);
    expect(console.error).toHaveBeenCalledOnce();
  });
});

describe('the boot drawing what waits', () => {
  it('draws every hidden workspace, then what those draws left waiting, until nothing waits', () => {
    const ran: string[] = [];
    const draws = shownDraws((workspace) => workspace === 'home');
    draws.drawWhenShown('studio', () => ran.push('studio'));
    draws.drawWhenShown('tab', () => {
      ran.push('tab');
      draws.drawWhenShown('lab', () => ran.push('lab'));
    });
    draws.drawAllWaiting();
    expect(ran).toEqual(['studio', 'tab', 'lab']);
    draws.runWaiting('studio');
    expect(ran).toHaveLength(3);
  });

  it('throws with a failing draw, so that the boot reports it', () => {
    const draws = shownDraws(() => false);
    draws.drawWhenShown('tab', () => {
      throw new Error('boom');
    });
    expect(() => draws.drawAllWaiting()).toThrow('boom');
  });
});
