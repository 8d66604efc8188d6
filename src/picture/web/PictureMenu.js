// The picture's menu in the page, as PictureMenu.cpp asks for it: the menu
// #BildMenu, the progress dialog #progress with "Abbrechen", the clipboard,
// downloads, and the turns of a long save. The C++ side is reached only through
// the functions each entry names in its __deps. The look is the page's style
// sheet's (src/app/page.html). The library's own entries are function expressions,
// the form this emscripten's library compiler names.
mergeInto(LibraryManager.library, {
  $KolbrinMenu: {
    menu: null,         // the open menu's element
    returnFocus: null,  // where the focus was before it opened
    progress: null,     // the open progress dialog
    cancelled: false,   // "Abbrechen" or Esc pressed since the dialog opened
    parts: [],          // the download being made
    stepping: 0,        // the menu whose save is taking turns; 0 for none
    turns: null,        // the channel whose messages give the turns, while there are any

    // entries: as PageJs.h says, parsed.
    open: (handle, x, y, entries) => {
      KolbrinMenu.close(false);
      const menu = document.createElement('div');
      menu.id = 'BildMenu';
      menu.setAttribute('role', 'menu');
      menu.setAttribute('aria-label', 'Bild');
      menu.tabIndex = -1;
      entries.forEach((entry, index) => {
        const item = document.createElement('div');
        item.dataset.command = entry.command;
        item.setAttribute('role', 'menuitem');
        item.tabIndex = -1;
        // One element for the caption, so that the entry's layout keeps its spaces.
        const text = document.createElement('span');
        text.append(entry.before);
        if (entry.key) {
          const letter = document.createElement('u');
          letter.textContent = entry.key;
          text.append(letter, entry.after);
          item.dataset.letter = entry.key.toLowerCase();
        }
        item.appendChild(text);
        // The keys are shown by the style sheet, outside the entry's text.
        if (entry.keys) {
          item.dataset.keys = entry.keys;
          item.setAttribute('aria-keyshortcuts', entry.keys.replace('Strg', 'Control').replace('Umschalt', 'Shift'));
        }
        if (!entry.enabled)
          item.setAttribute('aria-disabled', 'true');
        item.addEventListener('click', event => {
          event.stopPropagation();
          KolbrinMenu.choose(handle, index);
        });
        item.addEventListener('mouseenter', () => item.focus());
        menu.appendChild(item);
      });
      menu.addEventListener('keydown', event => KolbrinMenu.key(handle, event));
      menu.addEventListener('contextmenu', event => event.preventDefault());
      KolbrinMenu.returnFocus = document.activeElement;
      // Inside the window it belongs to, the page's main landmark.
      (document.querySelector('[role="main"]') || document.body).appendChild(menu);
      // Inside the viewport, as a desktop menu stays on its screen.
      const width = menu.offsetWidth, height = menu.offsetHeight;
      menu.style.left = Math.max(0, Math.min(x, window.innerWidth - width)) + 'px';
      menu.style.top = Math.max(0, Math.min(y, window.innerHeight - height)) + 'px';
      KolbrinMenu.menu = menu;
      menu.firstChild.focus();
      document.addEventListener('pointerdown', KolbrinMenu.outside, true);
      window.addEventListener('blur', KolbrinMenu.lost);
      window.addEventListener('resize', KolbrinMenu.lost);
    },

    // A click or a tap outside closes the menu, and still does what it does there.
    outside: event => {
      if (KolbrinMenu.menu && !KolbrinMenu.menu.contains(event.target))
        KolbrinMenu.close(false);
    },
    lost: () => KolbrinMenu.close(false),

    close: restoreFocus => {
      const menu = KolbrinMenu.menu;
      if (!menu)
        return;
      KolbrinMenu.menu = null;
      document.removeEventListener('pointerdown', KolbrinMenu.outside, true);
      window.removeEventListener('blur', KolbrinMenu.lost);
      window.removeEventListener('resize', KolbrinMenu.lost);
      const hadFocus = menu.contains(document.activeElement);
      menu.remove();
      if (restoreFocus || hadFocus) {
        const back = KolbrinMenu.returnFocus;
        if (back && back.isConnected && back.focus)
          back.focus();
      }
      KolbrinMenu.returnFocus = null;
    },

    choose: (handle, index) => {
      const item = KolbrinMenu.menu && KolbrinMenu.menu.children[index];
      if (!item || item.getAttribute('aria-disabled') === 'true')
        return;
      KolbrinMenu.close(true);
      _kolbrin_picture_menu_run(handle, Number(item.dataset.command));
    },

    key: (handle, event) => {
      const items = [...KolbrinMenu.menu.children];
      const at = items.indexOf(document.activeElement);
      const moveTo = index => items[(index + items.length) % items.length].focus();
      // WebKitGTK names Shift+Tab only by its code.
      const key = event.key === 'Unidentified' ? event.code : event.key;
      if (key === 'ArrowDown')
        moveTo(at + 1);
      else if (key === 'ArrowUp')
        moveTo(at < 0 ? -1 : at - 1);
      else if (key === 'Home' || key === 'PageUp')
        moveTo(0);
      else if (key === 'End' || key === 'PageDown')
        moveTo(-1);
      else if (key === 'Enter' || key === ' ') {
        if (at >= 0)
          KolbrinMenu.choose(handle, at);
      } else if (['Escape', 'Tab', 'F10', 'ContextMenu', 'Alt'].includes(key))
        KolbrinMenu.close(true);
      else if (event.ctrlKey || event.metaKey) {
        // A shortcut goes on to the page, as from anywhere; the menu has had its turn.
        KolbrinMenu.close(true);
        return;
      } else if (key.length === 1) {
        const letter = key.toLowerCase();
        const index = items.findIndex(item => item.dataset.letter === letter);
        if (index >= 0)
          KolbrinMenu.choose(handle, index);
      } else
        return;
      // The menu's keys are its own: the page's keys and the browser's stay out.
      event.preventDefault();
      event.stopPropagation();
    },

    openProgress: (title, text) => {
      // A menu opened since the save began would stay behind the modal dialog.
      KolbrinMenu.close(false);
      const dialog = document.createElement('dialog');
      dialog.id = 'progress';
      dialog.setAttribute('aria-labelledby', 'progressCaption');
      dialog.setAttribute('aria-describedby', 'progressText');
      const caption = document.createElement('div');
      caption.className = 'caption';
      caption.id = 'progressCaption';
      caption.textContent = title;
      const message = document.createElement('p');
      message.id = 'progressText';
      message.textContent = text;
      const bar = document.createElement('progress');
      bar.max = 1;
      bar.value = 0;
      bar.setAttribute('aria-labelledby', 'progressText');
      const cancel = document.createElement('button');
      cancel.type = 'button';
      cancel.textContent = 'Abbrechen';
      cancel.addEventListener('click', () => { KolbrinMenu.cancelled = true; });
      dialog.append(caption, message, bar, cancel);
      // Esc cancels the save; the dialog itself goes only when the save ends.
      dialog.addEventListener('cancel', event => {
        event.preventDefault();
        KolbrinMenu.cancelled = true;
      });
      dialog.addEventListener('keydown', event => {
        if (event.key === 'Escape')
          KolbrinMenu.cancelled = true;
        // The page's keys wait until the save is over; its saving keys still
        // never save the web page.
        if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 's')
          event.preventDefault();
        event.stopPropagation();
      });
      document.body.appendChild(dialog);
      if (dialog.showModal)
        dialog.showModal();
      else
        dialog.setAttribute('open', '');
      cancel.focus();
      KolbrinMenu.progress = dialog;
      KolbrinMenu.cancelled = false;
    },

    closeProgress: () => {
      const dialog = KolbrinMenu.progress;
      KolbrinMenu.progress = null;
      if (dialog.close)
        dialog.close();
      dialog.remove();
    },

    // One turn of the save, then the next from the channel: its messages are not
    // slowed down in a hidden tab as timers are.
    turn: () => {
      const handle = KolbrinMenu.stepping;
      if (!handle)
        return;
      if (_kolbrin_picture_menu_step(handle))
        KolbrinMenu.turns.port2.postMessage(null);
      else if (KolbrinMenu.stepping === handle) {
        KolbrinMenu.stopTurns();
        // A menu opened meanwhile shows the save's state, every entry disabled.
        KolbrinMenu.close(false);
      }
    },

    stopTurns: () => {
      KolbrinMenu.stepping = 0;
      if (KolbrinMenu.turns)
        KolbrinMenu.turns.port1.close();
      KolbrinMenu.turns = null;
    },

    // Closing or reloading the tab mid-save cancels the save: nothing is
    // downloaded. A page that comes back from the browser's cache saves as before.
    pageGoes: () => {
      const handle = KolbrinMenu.stepping;
      KolbrinMenu.stopTurns();
      if (handle)
        _kolbrin_picture_menu_page_goes(handle);
    },
  },

  kolbrin_menu_open__deps: ['$KolbrinMenu', 'kolbrin_picture_menu_run'],
  kolbrin_menu_open: function(handle, x, y, entries, length) {
    KolbrinMenu.open(handle, x, y, JSON.parse(UTF8ToString(entries, length)));
  },

  // 0 when the browser has no way to put a PNG on the clipboard; else 1, and a
  // refusal later calls kolbrin_picture_menu_clipboard_refused.
  kolbrin_clipboard_write__deps: ['kolbrin_picture_menu_clipboard_refused'],
  kolbrin_clipboard_write: function(handle, bytes, size) {
    if (typeof ClipboardItem === 'undefined' || !navigator.clipboard || !navigator.clipboard.write)
      return 0;
    const png = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: 'image/png'});
    navigator.clipboard.write([new ClipboardItem({'image/png': png})]).catch(() => {
      _kolbrin_picture_menu_clipboard_refused(handle);
    });
    return 1;
  },

  kolbrin_download_part__deps: ['$KolbrinMenu'],
  kolbrin_download_part: function(bytes, size) {
    KolbrinMenu.parts.push(HEAPU8.slice(bytes, bytes + size));
  },

  kolbrin_download_drop__deps: ['$KolbrinMenu'],
  kolbrin_download_drop: function() {
    KolbrinMenu.parts = [];
  },

  kolbrin_download__deps: ['$KolbrinMenu'],
  kolbrin_download: function(name, length) {
    const file = new Blob(KolbrinMenu.parts, {type: 'image/png'});
    KolbrinMenu.parts = [];
    const link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = UTF8ToString(name, length);
    link.hidden = true;
    document.body.appendChild(link);
    link.click();
    link.remove();
    // The browser reads the file after the click has returned.
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  },

  kolbrin_steps_start__deps: ['$KolbrinMenu', 'kolbrin_picture_menu_step'],
  kolbrin_steps_start: function(handle) {
    KolbrinMenu.stepping = handle;
    if (!KolbrinMenu.turns) {
      KolbrinMenu.turns = new MessageChannel();
      KolbrinMenu.turns.port1.onmessage = KolbrinMenu.turn;
    }
    KolbrinMenu.turns.port2.postMessage(null);
  },

  kolbrin_progress_open__deps: ['$KolbrinMenu'],
  kolbrin_progress_open: function(title, titleLength, text, textLength) {
    KolbrinMenu.openProgress(UTF8ToString(title, titleLength), UTF8ToString(text, textLength));
  },

  kolbrin_progress_show__deps: ['$KolbrinMenu'],
  kolbrin_progress_show: function(fraction) {
    KolbrinMenu.progress.querySelector('progress').value = fraction;
  },

  // 1 once the user cancelled: "Abbrechen" or Esc.
  kolbrin_progress_cancelled__deps: ['$KolbrinMenu'],
  kolbrin_progress_cancelled: function() {
    return KolbrinMenu.cancelled ? 1 : 0;
  },

  kolbrin_progress_close__deps: ['$KolbrinMenu'],
  kolbrin_progress_close: function() {
    KolbrinMenu.closeProgress();
  },

  kolbrin_menu_init__deps: ['$KolbrinMenu', 'kolbrin_picture_menu_page_goes'],
  kolbrin_menu_init: function() {
    window.addEventListener('beforeunload', KolbrinMenu.pageGoes);
    window.addEventListener('pagehide', KolbrinMenu.pageGoes);
  },
});
