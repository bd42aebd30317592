// Keeps the built page in single-byte characters. Chromium decodes a piece of the page into 16-bit text as
// soon as it holds one character above U+00FF, and the inline script then reaches V8 as 16-bit source:
// the HTML parser, the preload scanner and V8's scanner all run slower on it. One typographic apostrophe
// in the markup is enough. esbuild escapes its output (charset "ascii") except inside regular expression
// literals; markup characters become character references, which the parser reads back as the same text,
// the title's included (a launcher recognises a running Vonk'a by the plain name that the head's
// application-name carries in the page's first bytes).

const KEPT = /(<(script|style)\b[^>]*>)([\s\S]*?)(<\/\2\s*>)/gi;
const ABOVE_LATIN1 = /[^\x00-\xff]/gu;
const NON_ASCII = /[^\x00-\x7f]/u;

const reference = (char) => `&#x${char.codePointAt(0).toString(16)};`;

/** `\uXXXX` escapes (a surrogate pair beyond the BMP) read the same in JS strings, templates, identifiers
 * and regular expressions; a `u` expression reads an escaped pair as one character. */
function escapeScript(code) {
  return code.replace(/[^\x00-\x7f]/gu, (char) => Array.from({ length: char.length }, (_, i) =>
    `\\u${char.charCodeAt(i).toString(16).toUpperCase().padStart(4, '0')}`).join(''));
}

function keptBody(tag, body) {
  if (tag === 'script') return escapeScript(body);
  if (NON_ASCII.test(body)) throw new Error(`non-ASCII character left in a style sheet: ${body.match(NON_ASCII)[0]}`);
  return body;
}

/** The page with every character above U+00FF written in ASCII, in the form its context reads back. */
export function singleBytePage(html) {
  let result = '';
  let last = 0;
  for (const match of html.matchAll(KEPT)) {
    const [whole, open, tag, body, close] = match;
    result += html.slice(last, match.index).replace(ABOVE_LATIN1, reference);
    result += open + keptBody(tag.toLowerCase(), body) + close;
    last = match.index + whole.length;
  }
  return result + html.slice(last).replace(ABOVE_LATIN1, reference);
}
