// Markup fragments and style sheets are bundled by esbuild; these tell the type checker what they are.
declare module '*.css';
declare module '*.html' {
  const text: string;
  export default text;
}
