// The page's window for the web backend's tests under node: jsdom's (Debian's
// node-jsdom), made before main runs. jsdom lays nothing out and has no canvas;
// its messages about what it does not implement are expected here and dropped.
Module.preRun = [].concat(Module.preRun || [], () => {
  const { JSDOM, VirtualConsole } = require('jsdom');
  const page = new JSDOM('<!DOCTYPE html><html lang="de"><head></head><body></body></html>',
                         { pretendToBeVisual: true, virtualConsole: new VirtualConsole() });
  globalThis.window = page.window;
});
