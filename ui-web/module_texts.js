// Put before the module's loader (--pre-js), inside its scope: texts that the
// module hands to the page with their length in bytes. A NUL byte is a
// character of the text like any other, not its end (emscripten's
// UTF8ToString stops at the first one).
function ModuleText(pointer, length) {
  const parts = [];
  let start = pointer;
  const end = pointer + length;
  for (let at = pointer; at <= end; at++) {
    if (at === end || HEAPU8[at] === 0) {
      parts.push(UTF8ArrayToString(HEAPU8, start, at - start));
      start = at + 1;
    }
  }
  return parts.join('\0');
}
