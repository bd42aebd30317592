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
