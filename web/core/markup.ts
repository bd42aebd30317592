// Markup built as strings (SVG diagrams, long lists) goes through this builder: attribute values and
// text are escaped, so only numbers and escaped text ever reach innerHTML.

export class Markup {
  constructor(readonly html: string) {}
  toString(): string {
    return this.html;
  }
}

const ESCAPES: Record<string, string> = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };

export function esc(text: string): string {
  return text.replace(/[&<>"']/g, (c) => ESCAPES[c]);
}

type Content = Markup | string | number | null | undefined | false;
type AttrValue = string | number | boolean | null | undefined;

const NAME = /^[A-Za-z][\w:.-]*$/;

function checkedName(name: string): string {
  if (!NAME.test(name)) throw new Error(`invalid markup name: ${name}`);
  return name;
}

function content(parts: Content[]): string {
  let out = '';
  for (const part of parts) {
    if (part === null || part === undefined || part === false) continue;
    out += part instanceof Markup ? part.html : esc(String(part));
  }
  return out;
}

/** One element; `null`, `undefined` and `false` attributes are left out, `true` is a bare attribute. */
export function tag(name: string, attrs: Record<string, AttrValue> = {}, ...children: Content[]): Markup {
  let open = `<${checkedName(name)}`;
  for (const [key, value] of Object.entries(attrs)) {
    if (value === null || value === undefined || value === false) continue;
    open += value === true ? ` ${checkedName(key)}` : ` ${checkedName(key)}="${esc(String(value))}"`;
  }
  return new Markup(`${open}>${content(children)}</${name}>`);
}

/** Joins pieces without wrapping them. */
export function join(...parts: Content[]): Markup {
  return new Markup(content(parts));
}

export function setMarkup(target: Element, markup: Markup): void {
  target.innerHTML = markup.html;
}
