// The DOM side of the web component layer: small functions the C++ controls call
// with an element's handle, and the listeners that call the C++ entry points
// (kolbrin_event_*, EMSCRIPTEN_KEEPALIVE) back with it. Handles are indexes into
// KolbrinDom.elements; 0 is none (and as a parent, the page's body).
mergeInto(LibraryManager.library, {
  $KolbrinDom: {
    elements: [null],
    // While the picture's menu holds the page (Module.kolbrinHeld above 0: its
    // save yields to the browser in the middle of C++), nothing may call into C++:
    // input is dropped, and what the page must still learn (a resize, a paint) is
    // done on release (Module.kolbrinOnRelease).
    held: function() { return (Module['kolbrinHeld'] || 0) > 0; },
    resizedWhileHeld: false,
    paintsWhileHeld: {},
    element: function(handle) { return KolbrinDom.elements[handle]; },
    string: function(pointer) { return pointer ? UTF8ToString(pointer) : null; },
    // Calls into C++ unless held; the result, or undefined when dropped.
    call: function(entry, args) {
      if (KolbrinDom.held()) return undefined;
      return entry.apply(null, args);
    },
    // A data URL of the picture at pixels (R, G, B, A bytes each), or "" where the
    // browser has no canvas to draw it with.
    dataUrl: function(pixels, width, height) {
      var canvas = window.document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      var context = canvas.getContext && canvas.getContext('2d');
      if (!context || width <= 0 || height <= 0) return '';
      context.putImageData(KolbrinDom.imageData(pixels, width, height), 0, 0);
      return canvas.toDataURL('image/png');
    },
    // The pixels where they lie in the wasm memory; putImageData copies them.
    imageData: function(pixels, width, height) {
      return new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
    },
    // The keys the form acts on, as kolbrin_event_key numbers them (WebKey).
    keyNumber: function(event) {
      switch (event.key) {
        case 'Tab': return 1;
        case 'Enter': return 2;
        case 'Escape': return 3;
        case ' ': return 4;
        case 'ContextMenu': return 5;
        case 'F10': return 6;
      }
      return Array.from(event.key).length === 1 ? 7 : 0;
    },
    keyDown: function(event) {
      // A modal dialog (the error box, the save's progress) takes its own keys.
      if (window.document.querySelector('dialog[open]')) return;
      var key = KolbrinDom.keyNumber(event);
      if (!key) return;
      var modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0)
                      | (event.metaKey ? 8 : 0);
      var character = key === 7 ? event.key.codePointAt(0) : 0;
      if (KolbrinDom.call(_kolbrin_event_key, [key, character, modifiers])) event.preventDefault();
    },
    resized: function() {
      if (KolbrinDom.held()) {
        KolbrinDom.resizedWhileHeld = true;
        return;
      }
      _kolbrin_event_resize();
    },
    // A change of devicePixelRatio (zoom, another screen) fires no resize everywhere.
    watchRatio: function() {
      if (!window.matchMedia) return;
      window.matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)')
        .addEventListener('change', function() { KolbrinDom.resized(); KolbrinDom.watchRatio(); }, {once: true});
    },
    // As on the desktop, a press of any mouse button on what takes no focus (the
    // picture, a panel, a label) leaves the focus where it is, rather than on the
    // form, and only a field has a menu of its own.
    keepFocus: function(event) {
      var target = event.target;
      if (!target.closest || !target.closest('.form')) return;
      if (target.closest('input, button:not(:disabled)')) {
        if (event.type === 'contextmenu' && !target.closest('input')) event.preventDefault();
        return;
      }
      event.preventDefault();
    },
    // Nor does a click on a label move the focus into its field: its access key does.
    noLabelFocus: function(event) {
      if (event.target.closest && event.target.closest('.form label')) event.preventDefault();
    },
    textChild: function(element) {
      var text = element.querySelector(':scope > .text');
      if (!text) {
        text = window.document.createElement('span');
        text.className = 'text';
        element.appendChild(text);
      }
      return text;
    },
  },

  kolbrin_dom_start__deps: ['$KolbrinDom'],
  kolbrin_dom_start: function() {
    if (KolbrinDom.started) return;
    KolbrinDom.started = true;
    window.document.addEventListener('keydown', KolbrinDom.keyDown);
    window.document.addEventListener('mousedown', KolbrinDom.keepFocus);
    window.document.addEventListener('contextmenu', KolbrinDom.keepFocus);
    window.document.addEventListener('click', KolbrinDom.noLabelFocus);
    window.addEventListener('resize', KolbrinDom.resized);
    KolbrinDom.watchRatio();
    // The menu's library lowers Module.kolbrinHeld, then calls this.
    Module['kolbrinOnRelease'] = function() {
      if (KolbrinDom.held()) return;
      var paints = KolbrinDom.paintsWhileHeld;
      KolbrinDom.paintsWhileHeld = {};
      if (KolbrinDom.resizedWhileHeld) {
        KolbrinDom.resizedWhileHeld = false;
        _kolbrin_event_resize();
      }
      for (var handle in paints) _kolbrin_event_paint(+handle);
    };
  },

  kolbrin_dom_create__deps: ['$KolbrinDom'],
  kolbrin_dom_create: function(parent, tag, id) {
    var element = window.document.createElement(UTF8ToString(tag));
    var name = UTF8ToString(id);
    if (name) element.id = name;
    var handle = KolbrinDom.elements.length;
    KolbrinDom.elements.push(element);
    element.kolbrinHandle = handle;
    (parent ? KolbrinDom.element(parent) : window.document.body).appendChild(element);
    return handle;
  },

  kolbrin_dom_remove__deps: ['$KolbrinDom'],
  kolbrin_dom_remove: function(handle) {
    var element = KolbrinDom.element(handle);
    if (element) element.remove();
    KolbrinDom.elements[handle] = null;
  },

  // The element made anew as another tag, with its attributes, children and listeners' handle.
  kolbrin_dom_retag__deps: ['$KolbrinDom', 'kolbrin_dom_listen'],
  kolbrin_dom_retag: function(handle, tag) {
    var old = KolbrinDom.element(handle);
    var element = window.document.createElement(UTF8ToString(tag));
    for (var i = 0; i < old.attributes.length; ++i)
      element.setAttribute(old.attributes[i].name, old.attributes[i].value);
    while (old.firstChild) element.appendChild(old.firstChild);
    element.kolbrinHandle = handle;
    element.kolbrinListening = {};
    var listening = old.kolbrinListening || {};
    old.replaceWith(element);
    KolbrinDom.elements[handle] = element;
    for (var events in listening) _kolbrin_dom_listen(handle, +events);
  },

  kolbrin_dom_style__deps: ['$KolbrinDom'],
  kolbrin_dom_style: function(handle, property, value) {
    KolbrinDom.element(handle).style.setProperty(UTF8ToString(property), UTF8ToString(value));
  },

  // Sets the attribute, or removes it for a null value.
  kolbrin_dom_attribute__deps: ['$KolbrinDom'],
  kolbrin_dom_attribute: function(handle, name, value) {
    var element = KolbrinDom.element(handle);
    if (value) element.setAttribute(UTF8ToString(name), UTF8ToString(value));
    else element.removeAttribute(UTF8ToString(name));
  },

  // The element's text, the access key's character underlined between the rest.
  kolbrin_dom_text__deps: ['$KolbrinDom'],
  kolbrin_dom_text: function(handle, before, key, after) {
    var text = KolbrinDom.textChild(KolbrinDom.element(handle));
    text.textContent = UTF8ToString(before);
    var keyText = UTF8ToString(key);
    if (keyText) {
      var underlined = window.document.createElement('u');
      underlined.textContent = keyText;
      text.appendChild(underlined);
      text.appendChild(window.document.createTextNode(UTF8ToString(after)));
    }
  },

  // The picture in front of the element's text, as an <img> of its own.
  kolbrin_dom_glyph__deps: ['$KolbrinDom'],
  kolbrin_dom_glyph: function(handle, pixels, width, height) {
    var element = KolbrinDom.element(handle);
    var glyph = element.querySelector(':scope > img.glyph');
    if (!glyph) {
      glyph = window.document.createElement('img');
      glyph.className = 'glyph';
      glyph.alt = '';
      element.insertBefore(glyph, element.firstChild);
    }
    glyph.width = width;
    glyph.height = height;
    glyph.src = KolbrinDom.dataUrl(pixels, width, height);
  },

  kolbrin_dom_value_length__deps: ['$KolbrinDom'],
  kolbrin_dom_value_length: function(handle) {
    return lengthBytesUTF8(KolbrinDom.element(handle).value);
  },

  kolbrin_dom_value__deps: ['$KolbrinDom'],
  kolbrin_dom_value: function(handle, out, size) {
    stringToUTF8(KolbrinDom.element(handle).value, out, size);
  },

  kolbrin_dom_set_value__deps: ['$KolbrinDom'],
  kolbrin_dom_set_value: function(handle, value) {
    KolbrinDom.element(handle).value = UTF8ToString(value);
  },

  kolbrin_dom_focus__deps: ['$KolbrinDom'],
  kolbrin_dom_focus: function(handle, selectAll) {
    var element = KolbrinDom.element(handle);
    element.focus();
    if (selectAll) element.select();
  },

  kolbrin_dom_focused: function() {
    var active = window.document.activeElement;
    return (active && active.kolbrinHandle) || 0;
  },

  // Click (1) and context menu (2) events of the element, to C++.
  kolbrin_dom_listen__deps: ['$KolbrinDom'],
  kolbrin_dom_listen: function(handle, events) {
    var element = KolbrinDom.element(handle);
    element.kolbrinListening = element.kolbrinListening || {};
    element.kolbrinListening[events] = true;
    if (events & 1)
      element.addEventListener('click', function() { KolbrinDom.call(_kolbrin_event_click, [handle]); });
    if (events & 2)
      element.addEventListener('contextmenu', function(event) {
        event.preventDefault();
        KolbrinDom.call(_kolbrin_event_context, [handle, Math.round(event.clientX), Math.round(event.clientY)]);
      });
  },

  kolbrin_dom_viewport_width: function() { return window.innerWidth; },
  kolbrin_dom_viewport_height: function() { return window.innerHeight; },
  kolbrin_dom_pixel_ratio: function() { return window.devicePixelRatio || 1; },

  // The element's top left corner in CSS pixels of the viewport.
  kolbrin_dom_origin__deps: ['$KolbrinDom'],
  kolbrin_dom_origin: function(handle, x, y) {
    var box = KolbrinDom.element(handle).getBoundingClientRect();
    HEAP32[x >> 2] = Math.round(box.left);
    HEAP32[y >> 2] = Math.round(box.top);
  },

  // width x height device pixels at left, top (CSS pixels in the parent), shown at
  // the CSS size that makes them one screen pixel each. Setting the size clears a
  // canvas, so only a change does.
  kolbrin_dom_canvas_place__deps: ['$KolbrinDom'],
  kolbrin_dom_canvas_place: function(handle, left, top, width, height, ratio) {
    var canvas = KolbrinDom.element(handle);
    canvas.style.left = left + 'px';
    canvas.style.top = top + 'px';
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    canvas.style.width = (width / ratio) + 'px';
    canvas.style.height = (height / ratio) + 'px';
  },

  // The pixels at the canvas's top left, the background around them.
  kolbrin_dom_canvas_paint__deps: ['$KolbrinDom'],
  kolbrin_dom_canvas_paint: function(handle, pixels, width, height, background) {
    var canvas = KolbrinDom.element(handle);
    var context = canvas.getContext && canvas.getContext('2d');
    if (!context) return;
    context.fillStyle = '#' + ('00000' + (background & 0xFFFFFF).toString(16)).slice(-6);
    context.fillRect(0, 0, canvas.width, canvas.height);
    if (width > 0 && height > 0)
      context.putImageData(KolbrinDom.imageData(pixels, width, height), 0, 0);
  },

  kolbrin_dom_request_paint__deps: ['$KolbrinDom'],
  kolbrin_dom_request_paint: function(handle) {
    var canvas = KolbrinDom.element(handle);
    if (canvas.kolbrinPaintDue) return;
    canvas.kolbrinPaintDue = true;
    window.requestAnimationFrame(function() {
      canvas.kolbrinPaintDue = false;
      if (KolbrinDom.elements[handle] !== canvas) return;
      if (KolbrinDom.held()) KolbrinDom.paintsWhileHeld[handle] = true;
      else _kolbrin_event_paint(handle);
    });
  },

  // How many lines the text takes in the element, wrapped as the element wraps;
  // 0 where the browser lays nothing out.
  kolbrin_dom_text_lines__deps: ['$KolbrinDom'],
  kolbrin_dom_text_lines: function(handle, text) {
    var element = KolbrinDom.element(handle);
    var probe = element.cloneNode(false);
    probe.removeAttribute('id');
    probe.removeAttribute('aria-live');
    probe.style.visibility = 'hidden';
    probe.style.height = 'auto';
    element.parentNode.appendChild(probe);
    probe.textContent = 'X';
    var line = probe.offsetHeight;
    probe.textContent = UTF8ToString(text);
    var all = probe.offsetHeight;
    probe.remove();
    return line > 0 ? Math.round(all / line) : 0;
  },

  kolbrin_dom_title: function(title) {
    window.document.title = UTF8ToString(title);
  },

  kolbrin_dom_icon__deps: ['$KolbrinDom'],
  kolbrin_dom_icon: function(pixels, width, height) {
    var url = KolbrinDom.dataUrl(pixels, width, height);
    if (!url) return;
    var sizes = width + 'x' + height;
    var link = window.document.head.querySelector('link[rel="icon"][sizes="' + sizes + '"]');
    if (!link) {
      link = window.document.createElement('link');
      link.rel = 'icon';
      link.setAttribute('sizes', sizes);
      window.document.head.appendChild(link);
    }
    link.href = url;
  },

  // The error box: modal, the caption, the stop icon, the message and OK, which
  // Enter, Esc and Space press too; the focus goes back where it was.
  kolbrin_dom_error_box: function(caption, message) {
    var document = window.document;
    var box = document.getElementById('errorBox');
    if (!box) {
      box = document.createElement('dialog');
      box.id = 'errorBox';
      box.setAttribute('role', 'alertdialog');
      box.setAttribute('aria-modal', 'true');
      box.setAttribute('aria-labelledby', 'errorBoxCaption');
      box.setAttribute('aria-describedby', 'errorBoxMessage');
      box.innerHTML = '<div class="caption" id="errorBoxCaption"></div>'
        + '<div class="body"><span class="stop" aria-hidden="true"></span>'
        + '<div class="message" id="errorBoxMessage"></div></div>'
        + '<div class="buttons"><button type="button">OK</button></div>';
      var ok = box.querySelector('button');
      var close = function() {
        if (box.close) box.close();
        else box.removeAttribute('open');
        var back = box.kolbrinFocusBack;
        box.kolbrinFocusBack = null;
        if (back && back.isConnected) back.focus();
      };
      ok.addEventListener('click', close);
      box.addEventListener('cancel', function(event) { event.preventDefault(); close(); });
      box.addEventListener('keydown', function(event) {
        if (event.key !== 'Enter' && event.key !== 'Escape' && event.key !== ' ') return;
        event.preventDefault();
        event.stopPropagation();
        close();
      });
      document.body.appendChild(box);
    }
    box.querySelector('.caption').textContent = UTF8ToString(caption);
    box.querySelector('.message').textContent = UTF8ToString(message);
    if (!box.open) {
      box.kolbrinFocusBack = document.activeElement;
      if (box.showModal) box.showModal();
      else box.setAttribute('open', '');
    }
    box.querySelector('button').focus();
  },

  kolbrin_dom_busy: function(busy) {
    window.document.documentElement.classList.toggle('busy', !!busy);
  },

  kolbrin_dom_open: function(url) {
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
  },

  // The program ends once the event that closed its window has been handled.
  kolbrin_dom_request_end: function() {
    setTimeout(function() { _kolbrin_event_end(); }, 0);
  },

  // The end page, where the form was; the browser closes the tab where it lets a page.
  kolbrin_dom_end: function() {
    var document = window.document;
    document.documentElement.classList.remove('busy');
    var ended = document.createElement('div');
    ended.id = 'ended';
    ended.innerHTML = '<p>Kolbrin wurde beendet.</p><button type="button">Neu starten</button>';
    var restart = ended.querySelector('button');
    restart.addEventListener('click', function() { window.location.reload(); });
    document.body.appendChild(ended);
    restart.focus();
    window.close();
  },
});
