// The lessons' part of the boot: controls, the two necks, the workspace's entry refresh and the
// reference's link to the scale topic.
import './learn.css';
import { changeMode, changeTonic } from '../composer/public';
import { byId } from '../core/dom';
import { notationRedraw } from '../core/hooks';
import { showWorkspace, workspaceShown } from '../core/navigation';
import { registerEnter } from '../core/workspace-hooks';
import { registerNeck } from '../views/neck-sources';
import { positionRedraw } from '../theory/positions';
import { referenceLinks } from '../theory/reference-links';
import { currentLesson, learn, type LearnTopic } from './learn-state';
import { renderLesson, wireLessonControls } from './lesson-view';
import { renderLearnScale, wireScaleLesson } from './scale-lesson-view';

const TOPICS: Record<LearnTopic, [tab: string, area: string]> = {
  chords: ['learnTabChords', 'chordLessonArea'],
  scales: ['learnTabScales', 'scaleLessonArea'],
};

const visible = () => workspaceShown('learn');
const showing = (topic: LearnTopic) => visible() && learn.learnTopic === topic;

/** Shows the topic and renders it. */
export function setLearnTopic(topic: LearnTopic): void {
  learn.learnTopic = topic;
  for (const [name, [tab, area]] of Object.entries(TOPICS)) {
    const on = name === topic;
    byId(tab)?.setAttribute('aria-pressed', String(on));
    byId(tab)?.classList.toggle('primary', on);
    const panel = byId(area);
    if (panel) panel.hidden = !on;
  }
  if (topic === 'chords') renderLesson();
  else renderLearnScale();
}

const refresh = () => setLearnTopic(learn.learnTopic);

export function setupLessons(): void {
  wireLessonControls();
  wireScaleLesson();
  for (const [topic, [tab]] of Object.entries(TOPICS) as [LearnTopic, [string, string]][]) {
    byId(tab)?.addEventListener('click', () => setLearnTopic(topic));
  }
  registerNeck('learnFretboard', { info: 'learnFretInfo', chord: currentLesson, shown: () => showing('chords') });
  registerNeck('learnScaleFretboard', {
    info: 'learnScaleFretInfo', chord: () => null, shown: () => showing('scales'), arpeggio: false,
  });
  // A change of notation or position made while the lesson is in sight shows at once; elsewhere the entry refresh covers it.
  const refreshInSight = () => {
    if (visible()) refresh();
  };
  notationRedraw.add(refreshInSight);
  positionRedraw.add(refreshInSight);
  registerEnter('learn', refresh);
  // The key is set as the composer's own selectors set it, so the composer redraws too.
  referenceLinks.scaleToLearn = (root, mode) => {
    changeTonic(String(root));
    changeMode(mode);
    learn.learnTopic = 'scales';
    showWorkspace('learn');
  };
}
