// The page's address as the link to a picture, for PageLink.cpp: its fragment
// handed over as UTF-8 with its length, the link of a run put in its place, and
// that link copied as text. Entries are function expressions, as emscripten 3.1.6
// names them.
mergeInto(LibraryManager.library, {
  $KolbrinLink: {
    coder: null,
    fragment: () => {
      KolbrinLink.coder = KolbrinLink.coder || new TextEncoder();
      return KolbrinLink.coder.encode(window.location.hash.slice(1));
    },
    // A modal dialog (the error box, a save's progress) keeps the page as it is.
    changed: () => {
      if (!window.document.querySelector('dialog[open]'))
        _kolbrin_link_changed();
    },
    // The page's address with `fragment` in place of its own.
    address: fragment => window.location.href.split('#')[0] + '#' + fragment,
  },

  // After the program's start, before the page takes any event; then whenever the
  // fragment changes: a link pasted or edited in the address. A new address set by
  // kolbrin_link_show fires no hashchange.
  kolbrin_link_follow__deps: ['$KolbrinLink', 'kolbrin_link_changed'],
  kolbrin_link_follow: function() {
    queueMicrotask(KolbrinLink.changed);
    window.addEventListener('hashchange', KolbrinLink.changed);
  },

  kolbrin_link_fragment_length__deps: ['$KolbrinLink'],
  kolbrin_link_fragment_length: function() {
    return KolbrinLink.fragment().length;
  },

  // At most size bytes of the fragment at out; how many were written.
  kolbrin_link_fragment__deps: ['$KolbrinLink'],
  kolbrin_link_fragment: function(out, size) {
    const bytes = KolbrinLink.fragment().subarray(0, size);
    HEAPU8.set(bytes, out);
    return bytes.length;
  },

  // Where the page may not change its address (a sandboxed frame, say), it stays:
  // the run that asks has its own work to finish.
  kolbrin_link_show__deps: ['$KolbrinLink'],
  kolbrin_link_show: function(fragment, length) {
    const address = KolbrinLink.address(UTF8ToString(fragment, length));
    try {
      window.history.replaceState(window.history.state, '', address);
    } catch (e) {
      console.warn('kolbrin: the address stays as it is:', e.message);
    }
  },

  // 0 when the browser cannot put a text on the clipboard at all; else 1, and a
  // refusal later calls kolbrin_picture_menu_clipboard_refused.
  kolbrin_link_copy__deps: ['$KolbrinLink', 'kolbrin_picture_menu_clipboard_refused'],
  kolbrin_link_copy: function(handle, fragment, length) {
    const clipboard = window.navigator.clipboard;
    if (!clipboard || !clipboard.writeText)
      return 0;
    try {
      clipboard.writeText(KolbrinLink.address(UTF8ToString(fragment, length))).catch(() => {
        _kolbrin_picture_menu_clipboard_refused(handle);
      });
    } catch (e) {
      return 0;
    }
    return 1;
  },
});
