// The picture's menu in the page, as PictureMenu.cpp asks for it: the menu
// #BildMenu, the progress dialog #progress with "Abbrechen", the clipboard and
// downloads. The C++ side is reached only through its exported functions, and
// never while the save it runs is suspended (kolbrin_hold): then the C++ stack
// is unwound mid-save, and a call into it would run on top of that.
mergeInto(LibraryManager.library, {
  $KolbrinMenu: {
    menu: null,         // the open menu's element
    returnFocus: null,  // where the focus was before it opened
    progress: null,     // the open progress dialog
    cancelled: false,   // "Abbrechen" or Esc pressed since the dialog opened
    pageGoing: false, // the page is closed or loaded anew while a save runs

    held: function() {
      return (Module['kolbrinHeld'] || 0) > 0;
    },

    // Calls the C++ function `name` when the save lets C++ run again.
    callWhenFree: function(name, args) {
      if (KolbrinMenu.held()) {
        setTimeout(function() { KolbrinMenu.callWhenFree(name, args); }, 16);
        return;
      }
      Module[name].apply(null, args);
    },

    // entries: one line each: "1" or "0" (enabled), the command's number, the
    // caption with "&" before the access letter, a tab, and the keys' text
    // ("" for none).
    open: function(handle, x, y, entries) {
      KolbrinMenu.close(false);
      var menu = document.createElement('div');
      menu.id = 'BildMenu';
      menu.setAttribute('role', 'menu');
      menu.setAttribute('aria-label', 'Bild');
      menu.tabIndex = -1;
      entries.split('\n').forEach(function(line, index) {
        var tab = line.indexOf('\t');
        var caption = line.substring(2, tab), keys = line.substring(tab + 1);
        var item = document.createElement('div');
        item.dataset.command = line.charAt(1);
        item.setAttribute('role', 'menuitem');
        item.tabIndex = -1;
        // One element for the caption, so that the entry's layout keeps its spaces.
        var amp = caption.indexOf('&');
        var text = document.createElement('span');
        var letter = document.createElement('u');
        letter.textContent = caption.charAt(amp + 1);
        text.append(caption.substring(0, amp), letter, caption.substring(amp + 2));
        item.appendChild(text);
        item.dataset.letter = caption.charAt(amp + 1).toLowerCase();
        // The keys are shown by the style sheet, outside the entry's text.
        if (keys) {
          item.dataset.keys = keys;
          item.setAttribute('aria-keyshortcuts', keys.replace('Strg', 'Control').replace('Umschalt', 'Shift'));
        }
        if (line.charAt(0) != '1')
          item.setAttribute('aria-disabled', 'true');
        item.addEventListener('click', function(event) {
          event.stopPropagation();
          KolbrinMenu.choose(handle, index);
        });
        item.addEventListener('mouseenter', function() { item.focus(); });
        menu.appendChild(item);
      });
      menu.addEventListener('keydown', function(event) { KolbrinMenu.key(handle, event); });
      menu.addEventListener('contextmenu', function(event) { event.preventDefault(); });
      KolbrinMenu.returnFocus = document.activeElement;
      document.body.appendChild(menu);
      // Inside the viewport, as a desktop menu stays on its screen.
      var width = menu.offsetWidth, height = menu.offsetHeight;
      menu.style.left = Math.max(0, Math.min(x, window.innerWidth - width)) + 'px';
      menu.style.top = Math.max(0, Math.min(y, window.innerHeight - height)) + 'px';
      KolbrinMenu.menu = menu;
      menu.firstChild.focus();
      document.addEventListener('mousedown', KolbrinMenu.outside, true);
      window.addEventListener('blur', KolbrinMenu.lost);
      window.addEventListener('resize', KolbrinMenu.lost);
    },

    // A click outside closes the menu, and still does what it does there.
    outside: function(event) {
      if (KolbrinMenu.menu && !KolbrinMenu.menu.contains(event.target))
        KolbrinMenu.close(false);
    },
    lost: function() { KolbrinMenu.close(false); },

    close: function(restoreFocus) {
      var menu = KolbrinMenu.menu;
      if (!menu)
        return;
      KolbrinMenu.menu = null;
      document.removeEventListener('mousedown', KolbrinMenu.outside, true);
      window.removeEventListener('blur', KolbrinMenu.lost);
      window.removeEventListener('resize', KolbrinMenu.lost);
      var hadFocus = menu.contains(document.activeElement);
      menu.remove();
      if (restoreFocus || hadFocus) {
        var back = KolbrinMenu.returnFocus;
        if (back && back.isConnected && back.focus)
          back.focus();
      }
      KolbrinMenu.returnFocus = null;
    },

    choose: function(handle, index) {
      var item = KolbrinMenu.menu && KolbrinMenu.menu.children[index];
      if (!item || item.getAttribute('aria-disabled') == 'true')
        return;
      KolbrinMenu.close(true);
      KolbrinMenu.callWhenFree('_kolbrin_picture_menu_run', [handle, Number(item.dataset.command)]);
    },

    key: function(handle, event) {
      var items = Array.prototype.slice.call(KolbrinMenu.menu.children);
      var at = items.indexOf(document.activeElement);
      var moveTo = function(index) { items[(index + items.length) % items.length].focus(); };
      var key = event.key;
      if (key == 'ArrowDown')
        moveTo(at + 1);
      else if (key == 'ArrowUp')
        moveTo(at < 0 ? -1 : at - 1);
      else if (key == 'Home' || key == 'PageUp')
        moveTo(0);
      else if (key == 'End' || key == 'PageDown')
        moveTo(-1);
      else if (key == 'Enter' || key == ' ') {
        if (at >= 0)
          KolbrinMenu.choose(handle, at);
      } else if (key == 'Escape' || key == 'Tab' || key == 'F10' || key == 'ContextMenu' || key == 'Alt')
        KolbrinMenu.close(true);
      else if (event.ctrlKey || event.metaKey) {
        // A shortcut goes on to the page, as from anywhere; the menu has had its turn.
        KolbrinMenu.close(true);
        return;
      } else if (key.length == 1) {
        var letter = key.toLowerCase();
        var index = items.findIndex(function(item) { return item.dataset.letter == letter; });
        if (index >= 0)
          KolbrinMenu.choose(handle, index);
      } else
        return;
      // The menu's keys are its own: the page's keys and the browser's stay out.
      event.preventDefault();
      event.stopPropagation();
    },

    openProgress: function(title, text) {
      var dialog = document.createElement('dialog');
      dialog.id = 'progress';
      dialog.setAttribute('aria-labelledby', 'progressCaption');
      dialog.setAttribute('aria-describedby', 'progressText');
      var caption = document.createElement('div');
      caption.className = 'caption';
      caption.id = 'progressCaption';
      caption.textContent = title;
      var message = document.createElement('p');
      message.id = 'progressText';
      message.textContent = text;
      var bar = document.createElement('progress');
      bar.max = 1;
      bar.value = 0;
      bar.setAttribute('aria-labelledby', 'progressText');
      var cancel = document.createElement('button');
      cancel.type = 'button';
      cancel.textContent = 'Abbrechen';
      cancel.addEventListener('click', function() { KolbrinMenu.cancelled = true; });
      dialog.append(caption, message, bar, cancel);
      // Esc cancels the save; the dialog itself goes only when the save ends.
      dialog.addEventListener('cancel', function(event) {
        event.preventDefault();
        KolbrinMenu.cancelled = true;
      });
      dialog.addEventListener('keydown', function(event) {
        if (event.key == 'Escape')
          KolbrinMenu.cancelled = true;
        // The page's keys wait until the save is over; its saving keys still
        // never save the web page.
        if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() == 's')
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

    closeProgress: function() {
      var dialog = KolbrinMenu.progress;
      KolbrinMenu.progress = null;
      if (dialog.close)
        dialog.close();
      dialog.remove();
    },

    // Only a save under way is stopped for it; a page that comes back from the
    // browser's cache saves as before.
    pageGoes: function() {
      if (KolbrinMenu.progress)
        KolbrinMenu.pageGoing = true;
    },
  },

  // The command later, from the page's event loop rather than from inside the
  // handler of the key that asked for it: a save that yields then has only its
  // own frames on the stack.
  kolbrin_run_later__deps: ['$KolbrinMenu'],
  kolbrin_run_later: function(handle, command) {
    setTimeout(function() { KolbrinMenu.callWhenFree('_kolbrin_picture_menu_run', [handle, command]); }, 0);
  },

  kolbrin_menu_open__deps: ['$KolbrinMenu'],
  kolbrin_menu_open: function(handle, x, y, entries) {
    KolbrinMenu.open(handle, x, y, UTF8ToString(entries));
  },

  // 0 when the browser has no way to put a PNG on the clipboard; else 1, and a
  // refusal later calls kolbrin_picture_menu_clipboard_refused.
  kolbrin_clipboard_write__deps: ['$KolbrinMenu'],
  kolbrin_clipboard_write: function(handle, bytes, size) {
    if (typeof ClipboardItem == 'undefined' || !navigator.clipboard || !navigator.clipboard.write)
      return 0;
    var png = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: 'image/png'});
    navigator.clipboard.write([new ClipboardItem({'image/png': png})]).catch(function() {
      KolbrinMenu.callWhenFree('_kolbrin_picture_menu_clipboard_refused', [handle]);
    });
    return 1;
  },

  kolbrin_download: function(name, bytes, size) {
    var file = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: 'image/png'});
    var link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = UTF8ToString(name);
    link.hidden = true;
    document.body.appendChild(link);
    link.click();
    link.remove();
    // The browser reads the file after the click has returned.
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
  },

  kolbrin_progress_open__deps: ['$KolbrinMenu'],
  kolbrin_progress_open: function(title, text) {
    KolbrinMenu.openProgress(UTF8ToString(title), UTF8ToString(text));
  },

  kolbrin_progress_show__deps: ['$KolbrinMenu'],
  kolbrin_progress_show: function(fraction) {
    KolbrinMenu.progress.querySelector('progress').value = fraction;
  },

  // 1 once the save is to stop: "Abbrechen", Esc, or the page going.
  kolbrin_progress_cancelled__deps: ['$KolbrinMenu'],
  kolbrin_progress_cancelled: function() {
    return KolbrinMenu.cancelled || KolbrinMenu.pageGoing ? 1 : 0;
  },

  kolbrin_progress_close__deps: ['$KolbrinMenu'],
  kolbrin_progress_close: function() {
    KolbrinMenu.closeProgress();
  },

  // While held (Module.kolbrinHeld above 0), neither the page's listeners (the
  // layer's kolbrin-dom.js reads the counter) nor the menu call C++; on release
  // the page catches up through its kolbrinOnRelease.
  kolbrin_hold: function() {
    Module['kolbrinHeld'] = (Module['kolbrinHeld'] || 0) + 1;
  },
  kolbrin_release: function() {
    Module['kolbrinHeld'] -= 1;
    if (Module['kolbrinHeld'] == 0 && Module['kolbrinOnRelease'])
      Module['kolbrinOnRelease']();
  },

  kolbrin_menu_init__deps: ['$KolbrinMenu'],
  kolbrin_menu_init: function() {
    // Closing or reloading the tab mid-save: the save stops, nothing is downloaded.
    window.addEventListener('beforeunload', KolbrinMenu.pageGoes);
    window.addEventListener('pagehide', KolbrinMenu.pageGoes);
    // The keys shown beside the menu's entries; the menu's and the dialog's look.
    var style = document.createElement('style');
    style.textContent =
      '#BildMenu{position:fixed;z-index:10;background:#f0f0f0;border:1px solid #979797;' +
      'box-shadow:2px 2px 3px rgba(0,0,0,.35);padding:2px;font:12px Arial,"Liberation Sans","DejaVu Sans",sans-serif;' +
      'outline:none;user-select:none}' +
      '#BildMenu [role=menuitem]{display:flex;padding:3px 12px 3px 24px;white-space:nowrap;outline:none;cursor:default}' +
      '#BildMenu [role=menuitem][data-keys]::after{content:attr(data-keys);margin-left:auto;padding-left:32px}' +
      '#BildMenu [role=menuitem]:focus{background:#0078d7;color:#fff}' +
      '#BildMenu [role=menuitem][aria-disabled=true]{color:#8d8d8d}' +
      '#BildMenu [role=menuitem][aria-disabled=true]:focus{background:#dadada;color:#8d8d8d}' +
      '#progress{min-width:320px;padding:0;border:1px solid #979797;background:#f0f0f0;' +
      'font:12px Arial,"Liberation Sans","DejaVu Sans",sans-serif}' +
      '#progress::backdrop{background:rgba(0,0,0,.15)}' +
      '#progress .caption{background:#0078d7;color:#fff;padding:4px 8px;font-weight:bold}' +
      '#progress p{margin:12px 12px 8px}' +
      '#progress progress{display:block;width:calc(100% - 24px);margin:0 12px 12px}' +
      '#progress button{display:block;margin:0 12px 12px auto;min-width:75px;font:inherit}';
    document.head.appendChild(style);
  },
});
