// The one way the page saves a file: through the host when it can save, else a browser download.
import { hostSaveBinary } from './host-bridge';

const URL_LIFETIME_MS = 2000;

export function fileDownload(name: string, body: string | Uint8Array<ArrayBuffer>, mime: string): void {
  if (hostSaveBinary(name, mime, typeof body === 'string' ? new TextEncoder().encode(body) : body)) return;
  const url = URL.createObjectURL(new Blob([body], { type: mime }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), URL_LIFETIME_MS);
}
