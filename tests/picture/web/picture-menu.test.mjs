// The page's menu, progress dialog, downloads and clipboard (PictureMenu.js) in
// jsdom, with the C++ side a recorder of the calls it gets.
import {test, beforeEach, afterEach, mock} from 'node:test';
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {createRequire} from 'node:module';

const require = createRequire(import.meta.url);
const {JSDOM} = require('jsdom');
const source = readFileSync(new URL('../../../src/picture/web/PictureMenu.js', import.meta.url), 'utf8');

// As PictureMenu.cpp's Popup writes them.
const Entries = JSON.stringify([
  {command: 0, enabled: true, before: 'Bild ', key: 'k', after: 'opieren', keys: ''},
  {command: 1, enabled: true, before: 'Bild ', key: 's', after: 'peichern unter …', keys: 'Strg+S'},
  {command: 2, enabled: false, before: '', key: 'G', after: 'anzes Dreieck speichern …', keys: 'Strg+Umschalt+S'},
]);
const Menu = 7; // the handle C++ passes

let lib, calls, steps, pageKeys;

beforeEach(() => {
  const dom = new JSDOM('<!DOCTYPE html><body><canvas id="Bild" tabindex="0"></canvas><button id="btnGo">Los</button></body>');
  Object.assign(globalThis, {window: dom.window, document: dom.window.document, navigator: dom.window.navigator});
  calls = [];
  steps = 0; // how many turns C++ still wants
  Object.assign(globalThis, {
    _kolbrin_picture_menu_run: (menu, command) => calls.push(['run', menu, command]),
    _kolbrin_picture_menu_clipboard_refused: menu => calls.push(['refused', menu]),
    _kolbrin_picture_menu_step: menu => (calls.push(['step', menu]), --steps > 0 ? 1 : 0),
    _kolbrin_picture_menu_page_goes: menu => calls.push(['page goes', menu]),
  });
  globalThis.UTF8ToString = text => text; // the tests pass JavaScript strings
  lib = {};
  new Function('mergeInto', 'LibraryManager', source)((into, functions) => Object.assign(into, functions), {library: lib});
  globalThis.KolbrinMenu = lib.$KolbrinMenu;
  lib.kolbrin_menu_init();
  // The page's own key listener, as the layer has it, on the document.
  pageKeys = [];
  document.addEventListener('keydown', event => pageKeys.push(event.key));
  document.getElementById('btnGo').focus();
});

// A save's channel left open would keep node from ending.
afterEach(() => KolbrinMenu.stopTurns());

function open(x = 30, y = 40) {
  lib.kolbrin_menu_open(Menu, x, y, Entries, Entries.length);
  return document.getElementById('BildMenu');
}

// As C++ passes texts: with their length (the tests' stand-in for UTF8ToString
// takes the strings themselves).
const openProgress = (title, text) => lib.kolbrin_progress_open(title, title.length, text, text.length);

function items() {
  return [...document.querySelectorAll('#BildMenu [role=menuitem]')];
}

// Debian 12's node 18 takes the list of timers to mock itself; later versions
// take it in an object.
function mockTimeouts(t) {
  try {
    t.mock.timers.enable({apis: ['setTimeout']});
  } catch (error) {
    if (error.code !== 'ERR_INVALID_ARG_TYPE') throw error;
    t.mock.timers.enable(['setTimeout']);
  }
}

function press(key, options = {}) {
  const event = new window.KeyboardEvent('keydown', {key, bubbles: true, cancelable: true, ...options});
  document.activeElement.dispatchEvent(event);
  return event;
}

test('the menu shows the entries, their states and keys, the first one focused', () => {
  const menu = open();
  assert.equal(menu.getAttribute('role'), 'menu');
  assert.equal(menu.parentElement, document.body);
  assert.deepEqual(items().map(item => item.textContent), ['Bild kopieren', 'Bild speichern unter …', 'Ganzes Dreieck speichern …']);
  assert.deepEqual(items().map(item => item.getAttribute('aria-disabled')), [null, null, 'true']);
  assert.deepEqual(items().map(item => item.querySelector('u').textContent), ['k', 's', 'G']);
  assert.deepEqual(items().map(item => item.dataset.keys), [undefined, 'Strg+S', 'Strg+Umschalt+S']);
  assert.deepEqual(items().map(item => item.getAttribute('aria-keyshortcuts')), [null, 'Control+S', 'Control+Shift+S']);
  assert.equal(document.activeElement, items()[0]);
  assert.equal(menu.style.left, '30px');
  assert.equal(menu.style.top, '40px');
  // Opened again elsewhere: still one menu.
  open(5, 6);
  assert.equal(document.querySelectorAll('#BildMenu').length, 1);
});

test('a caption is shown as text, and one without an access key underlines nothing', () => {
  const entries = JSON.stringify([{command: 0, enabled: true, before: '<b>A & "B"\t', key: '', after: '', keys: ''}]);
  lib.kolbrin_menu_open(Menu, 0, 0, entries, entries.length);
  assert.equal(items()[0].textContent, '<b>A & "B"\t');
  assert.equal(items()[0].querySelector('u'), null);
  press('b');
  assert.deepEqual(calls, []);
});

// Each row: the keys pressed in the open menu, then the entry focused (-1: the
// menu closed) and what C++ was asked to do.
const keyCases = [
  {name: 'down', keys: ['ArrowDown'], focused: 1, calls: []},
  {name: 'down wraps', keys: ['ArrowDown', 'ArrowDown', 'ArrowDown'], focused: 0, calls: []},
  {name: 'up wraps', keys: ['ArrowUp'], focused: 2, calls: []},
  {name: 'end, home', keys: ['End', 'Home'], focused: 0, calls: []},
  {name: 'enter chooses', keys: ['ArrowDown', 'Enter'], focused: -1, calls: [['run', Menu, 1]]},
  {name: 'space chooses', keys: [' '], focused: -1, calls: [['run', Menu, 0]]},
  {name: 'a disabled entry is not chosen', keys: ['End', 'Enter'], focused: 2, calls: []},
  {name: 'its letter chooses', keys: ['s'], focused: -1, calls: [['run', Menu, 1]]},
  {name: 'a capital letter too', keys: ['K'], focused: -1, calls: [['run', Menu, 0]]},
  {name: 'a disabled entry\'s letter does nothing', keys: ['g'], focused: 0, calls: []},
  {name: 'escape closes', keys: ['Escape'], focused: -1, calls: []},
  {name: 'tab closes', keys: ['Tab'], focused: -1, calls: []},
];

for (const row of keyCases) {
  test(`menu keys: ${row.name}`, () => {
    open();
    for (const key of row.keys) {
      const event = press(key);
      assert.ok(event.defaultPrevented, key);
    }
    assert.deepEqual(calls, row.calls);
    // The menu's keys never reach the page's listener.
    assert.deepEqual(pageKeys, []);
    if (row.focused < 0) {
      assert.equal(document.getElementById('BildMenu'), null);
      assert.equal(document.activeElement.id, 'btnGo');
    } else {
      assert.equal(document.activeElement, items()[row.focused]);
    }
  });
}

test('keys the menu does not take go on to the page', () => {
  open();
  const event = press('F5');
  assert.ok(!event.defaultPrevented);
  assert.deepEqual(pageKeys, ['F5']);
});

test('a shortcut closes the menu and goes on to the page', () => {
  open();
  const event = press('s', {ctrlKey: true});
  assert.ok(!event.defaultPrevented);
  assert.deepEqual(pageKeys, ['s']);
  assert.equal(document.getElementById('BildMenu'), null);
  assert.equal(document.activeElement.id, 'btnGo');
  assert.deepEqual(calls, []);
});

test('a click chooses an enabled entry, and only that', () => {
  open();
  items()[2].click();
  assert.notEqual(document.getElementById('BildMenu'), null);
  items()[1].click();
  assert.equal(document.getElementById('BildMenu'), null);
  assert.deepEqual(calls, [['run', Menu, 1]]);
});

// jsdom has no PointerEvent: a mouse event of its type stands in for a press of a
// mouse, a finger or a pen.
const pointerDown = () => new window.MouseEvent('pointerdown', {bubbles: true});

test('a click or a tap outside closes the menu without choosing', () => {
  open();
  document.getElementById('Bild').dispatchEvent(pointerDown());
  assert.equal(document.getElementById('BildMenu'), null);
  assert.deepEqual(calls, []);
  // Its listener went with it: the next menu is not closed by its own clicks.
  open();
  items()[0].dispatchEvent(pointerDown());
  assert.notEqual(document.getElementById('BildMenu'), null);
});

// The channel's messages (which a hidden tab does not slow down as it does timers)
// come in the event loop's own time, later on a busy machine: waits until they
// have given what `done` looks for, then a little longer, so that a turn too many
// would show.
async function turnsUntil(done) {
  const deadline = Date.now() + 5000;
  while (!done() && Date.now() < deadline)
    await new Promise(resolve => setImmediate(resolve));
  await new Promise(resolve => setTimeout(resolve, 20));
}

test('a save takes its turns from the page\'s messages until C++ says it is done', async () => {
  steps = 3;
  lib.kolbrin_steps_start(Menu);
  // Not inside the call that started it: the page's event loop gives the turns.
  assert.deepEqual(calls, []);
  await turnsUntil(() => calls.length >= 3);
  assert.deepEqual(calls, [['step', Menu], ['step', Menu], ['step', Menu]]);
});

test('the page going mid-save tells C++ once, and no turn follows', async () => {
  steps = 1000;
  lib.kolbrin_steps_start(Menu);
  window.dispatchEvent(new window.Event('beforeunload'));
  window.dispatchEvent(new window.Event('pagehide'));
  await turnsUntil(() => true);
  assert.deepEqual(calls, [['page goes', Menu]]);
});

test('the page going while no save runs tells C++ nothing, and a later save takes its turns', async () => {
  window.dispatchEvent(new window.Event('pagehide'));
  steps = 1;
  lib.kolbrin_steps_start(Menu);
  await turnsUntil(() => calls.length >= 1);
  assert.deepEqual(calls, [['step', Menu]]);
});

// A menu opened while a save runs shows its entries disabled; it goes when the
// progress dialog comes in front of it, or when the save is over.
test('a menu opened during a save goes when its progress dialog opens', () => {
  lib.kolbrin_steps_start(Menu);
  open();
  openProgress('Speichern', 'Das ganze Dreieck wird gespeichert …');
  assert.equal(document.getElementById('BildMenu'), null);
  lib.kolbrin_progress_close();
});

test('a menu opened during a save goes when the save is over', async () => {
  steps = 2;
  lib.kolbrin_steps_start(Menu);
  open();
  await turnsUntil(() => calls.length >= 2);
  assert.equal(document.getElementById('BildMenu'), null);
});

// How the progress dialog is cancelled, or is not.
const progressCases = [
  {name: 'left alone', act: () => {}, cancelled: 0},
  {name: 'Abbrechen', act: dialog => dialog.querySelector('button').click(), cancelled: 1},
  {name: 'Esc', act: () => press('Escape'), cancelled: 1},
  {name: 'the dialog\'s cancel event', act: dialog => dialog.dispatchEvent(new window.Event('cancel', {cancelable: true})), cancelled: 1},
];

for (const row of progressCases) {
  test(`progress: ${row.name}`, () => {
    openProgress('Speichern', 'Das ganze Dreieck wird gespeichert …');
    const dialog = document.getElementById('progress');
    assert.ok(dialog.open);
    assert.equal(dialog.querySelector('.caption').textContent, 'Speichern');
    assert.equal(document.getElementById('progressText').textContent, 'Das ganze Dreieck wird gespeichert …');
    assert.equal(document.activeElement.textContent, 'Abbrechen');
    lib.kolbrin_progress_show(0.25);
    assert.equal(dialog.querySelector('progress').value, 0.25);
    row.act(dialog);
    assert.equal(lib.kolbrin_progress_cancelled(), row.cancelled);
    // The page's keys wait until the save is over.
    assert.deepEqual(pageKeys, []);
    lib.kolbrin_progress_close();
    assert.equal(document.getElementById('progress'), null);
  });
}

test('the saving keys during a save neither save again nor save the web page', () => {
  openProgress('Speichern', '…');
  for (const shiftKey of [false, true]) {
    const event = press(shiftKey ? 'S' : 's', {ctrlKey: true, shiftKey});
    assert.ok(event.defaultPrevented);
  }
  assert.deepEqual(pageKeys, []);
  assert.equal(lib.kolbrin_progress_cancelled(), 0);
});

test('a new progress dialog starts uncancelled', () => {
  openProgress('Speichern', '…');
  document.querySelector('#progress button').click();
  lib.kolbrin_progress_close();
  openProgress('Speichern', '…');
  assert.equal(lib.kolbrin_progress_cancelled(), 0);
});

test('a download hands the browser the parts as one file under the name', async t => {
  mockTimeouts(t);
  const files = [], revoked = [];
  window.URL.createObjectURL = blob => (files.push(blob), 'blob:1');
  window.URL.revokeObjectURL = url => revoked.push(url);
  globalThis.URL.createObjectURL = window.URL.createObjectURL;
  globalThis.URL.revokeObjectURL = window.URL.revokeObjectURL;
  t.after(() => { delete globalThis.URL.createObjectURL; delete globalThis.URL.revokeObjectURL; });
  const clicked = [];
  window.HTMLAnchorElement.prototype.click = function() { clicked.push([this.download, this.href, this.isConnected]); };
  globalThis.HEAPU8 = new Uint8Array([0, 0x89, 0x50, 0x4e, 0x47, 9]);
  // A save dropped part way leaves nothing of its parts.
  lib.kolbrin_download_part(5, 1);
  lib.kolbrin_download_drop();
  lib.kolbrin_download_part(1, 2);
  HEAPU8.set([0x4e, 0x47], 1); // the memory used again for the next part
  lib.kolbrin_download_part(1, 2);
  const name = 'Pascal-Dreieck 100 Zeilen Teiler 14.png';
  lib.kolbrin_download(name, name.length);
  assert.deepEqual(clicked[0], ['Pascal-Dreieck 100 Zeilen Teiler 14.png', 'blob:1', true]);
  assert.equal(files.length, 1);
  assert.equal(files[0].type, 'image/png');
  assert.deepEqual([...new Uint8Array(await files[0].arrayBuffer())], [0x89, 0x50, 0x4e, 0x47]);
  // The next download starts empty.
  lib.kolbrin_download('leer.png', 8);
  assert.equal(files[1].size, 0);
  // The link does not stay in the page; its file goes once the browser has read it.
  assert.equal(document.querySelectorAll('a').length, 0);
  assert.deepEqual(revoked, []);
  t.mock.timers.tick(60000);
  assert.deepEqual(revoked, ['blob:1', 'blob:1']);
});

test('the clipboard gets a PNG, and a refusal reaches C++', async t => {
  globalThis.HEAPU8 = new Uint8Array([0x89, 0x50, 0x4e, 0x47]);
  // jsdom has no asynchronous clipboard.
  assert.equal(lib.kolbrin_clipboard_write(Menu, 0, 4), 0);

  let written, refuse;
  globalThis.ClipboardItem = class { constructor(types) { this.types = types; } };
  t.after(() => delete globalThis.ClipboardItem);
  Object.defineProperty(navigator, 'clipboard', {value: {write: items => (written = items, new Promise((ok, no) => refuse = no))}});
  assert.equal(lib.kolbrin_clipboard_write(Menu, 0, 4), 1);
  const png = written[0].types['image/png'];
  assert.equal(png.type, 'image/png');
  assert.deepEqual([...new Uint8Array(await png.arrayBuffer())], [0x89, 0x50, 0x4e, 0x47]);

  assert.deepEqual(calls, []);
  refuse(new Error('NotAllowedError'));
  await new Promise(resolve => setTimeout(resolve, 0));
  assert.deepEqual(calls, [['refused', Menu]]);
});
