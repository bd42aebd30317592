// What other features may ask of the courses: which lessons are mastered, and a chord listener on
// the microphone with the lessons' texts.
export { createChordListener, type ChordListener } from './chord-listening';
export { lessonDone, masteredCount } from './lesson-progress';
export { lessonLinks, openLesson } from './lesson-view';
