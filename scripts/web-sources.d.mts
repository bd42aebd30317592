export const folderOf: (path: string) => string;
export const stripComments: (source: string) => string;
export function webSources(web: string, names: RegExp): { path: string; text: string }[];
