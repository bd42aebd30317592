// Page script entry. Importing the features runs their stored-settings reads, then the boot starts.
import './style.css';
import { boot } from './shell/boot';

void boot();
