// The page's window for the web backend's tests under node: jsdom's (Debian's
// node-jsdom) on the program's own page (KOLBRIN_PAGE, its scripts not run), made
// before main runs. jsdom lays nothing out and has no canvas; its messages about
// what it does not implement are expected here and dropped.
Module.preRun = [].concat(Module.preRun || [], () => {
  const { JSDOM, VirtualConsole } = require('jsdom');
  const html = require('fs').readFileSync(process.env.KOLBRIN_PAGE, 'utf8');
  const page = new JSDOM(html, { pretendToBeVisual: true, virtualConsole: new VirtualConsole() });
  page.window.document.body.innerHTML = '';
  globalThis.window = page.window;
  // Nor has jsdom matchMedia: here the lists of "(resolution: Ndppx)" follow
  // window.devicePixelRatio, and kolbrinTestRatio(ratio) changes it as a zoom
  // does, firing no resize, only "change" on each list whose match it turns.
  const lists = [];
  window.matchMedia = (media) => {
    const dppx = Number(/resolution:\s*([\d.]+)dppx/.exec(media)?.[1]);
    const list = new window.EventTarget();
    Object.defineProperty(list, 'media', { value: media });
    Object.defineProperty(list, 'matches', { get: () => window.devicePixelRatio === dppx });
    lists.push({ list, matched: list.matches });
    return list;
  };
  window.kolbrinTestRatio = (ratio) => {
    window.devicePixelRatio = ratio;
    for (const entry of lists) {
      if (entry.list.matches === entry.matched) continue;
      entry.matched = entry.list.matches;
      const change = new window.Event('change');
      entry.list.dispatchEvent(Object.assign(change, { media: entry.list.media, matches: entry.matched }));
      entry.list.onchange?.(change);
    }
  };
});
