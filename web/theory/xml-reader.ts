// Test helper: reads generated markup as strict XML (balanced tags, quoted attributes, only the five
// standard entities), so a fault in escaping or nesting fails the test instead of passing unseen.

export interface XmlElement {
  name: string;
  attrs: Record<string, string>;
  children: XmlElement[];
  text: string;
}

const ENTITIES: Record<string, string> = { amp: '&', lt: '<', gt: '>', quot: '"', '#39': "'", apos: "'" };

function decode(raw: string): string {
  let out = '';
  for (let i = 0; i < raw.length; i++) {
    const c = raw[i];
    if (c === '<' || c === '>') throw new Error(`raw ${c} in text at ${i}`);
    if (c !== '&') {
      out += c;
      continue;
    }
    const end = raw.indexOf(';', i);
    const value = end < 0 ? undefined : ENTITIES[raw.slice(i + 1, end)];
    if (value === undefined) throw new Error(`bad entity at ${i}`);
    out += value;
    i = end;
  }
  return out;
}

const isNameChar = (c: string) => /[\w:.-]/.test(c);

export function parseXml(source: string): XmlElement {
  let pos = 0;
  const fail = (why: string): never => {
    throw new Error(`${why} at ${pos}: ${source.slice(pos, pos + 30)}`);
  };
  const name = () => {
    const start = pos;
    while (pos < source.length && isNameChar(source[pos])) pos++;
    return pos > start ? source.slice(start, pos) : fail('name expected');
  };
  const skipSpace = () => {
    while (/\s/.test(source[pos] ?? '')) pos++;
  };

  function element(): XmlElement {
    if (source[pos] !== '<') fail('< expected');
    pos++;
    const node: XmlElement = { name: name(), attrs: {}, children: [], text: '' };
    for (;;) {
      skipSpace();
      if (source.startsWith('/>', pos)) {
        pos += 2;
        return node;
      }
      if (source[pos] === '>') break;
      const key = name();
      if (key in node.attrs) fail('duplicate attribute');
      if (source[pos] !== '=' || source[pos + 1] !== '"') fail('quoted value expected');
      const end = source.indexOf('"', pos + 2);
      if (end < 0) fail('unterminated value');
      node.attrs[key] = decode(source.slice(pos + 2, end));
      pos = end + 1;
    }
    pos++;
    for (;;) {
      const next = source.indexOf('<', pos);
      if (next < 0) fail('unclosed element');
      node.text += decode(source.slice(pos, next));
      pos = next;
      if (source.startsWith('</', pos)) {
        pos += 2;
        if (name() !== node.name) fail(`mismatched close of ${node.name}`);
        if (source[pos] !== '>') fail('> expected');
        pos++;
        return node;
      }
      node.children.push(element());
    }
  }

  const root = element();
  if (source.slice(pos).trim()) fail('trailing content');
  return root;
}

/** Every element of the tree, depth first, the root included. */
export function descendants(root: XmlElement): XmlElement[] {
  return [root, ...root.children.flatMap(descendants)];
}
