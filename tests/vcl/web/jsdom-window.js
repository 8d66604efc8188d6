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
});
