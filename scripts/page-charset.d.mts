export function singleBytePage(html: string): string;
