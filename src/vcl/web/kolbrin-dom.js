// The DOM side of the web component layer: small functions the C++ controls call
// with an element's handle, and the listeners that call the C++ entry points
// (DomEvents.cpp) back with it. Handles are indexes into KolbrinDom.elements; 0 is
// none (and as a parent, the page's body). Texts cross as UTF-8 with their length
// in bytes, both ways, so that no character (a NUL neither) ends them early; only
// the wasm memory (HEAPU8) is used of the runtime, with the browser's own coders.
// The functions C++ calls are function expressions: emscripten 3.1.6 names each
// after its key, which it cannot do for an arrow function.
mergeInto(LibraryManager.library, {
  $KolbrinDom: {
    elements: [null],
    // Made when first used: the library's values are written out as text.
    coders: null,
    utf8: () => {
      KolbrinDom.coders = KolbrinDom.coders || {decoder: new TextDecoder(), encoder: new TextEncoder()};
      return KolbrinDom.coders;
    },
    // Where the page writes the texts of a key for kolbrin_event_key, and its size.
    keyText: 0,
    keyTextSize: 0,
    element: (handle) => KolbrinDom.elements[handle],
    text: (pointer, length) => KolbrinDom.utf8().decoder.decode(HEAPU8.subarray(pointer, pointer + length)),
    // The text's UTF-8 at pointer, as much as size bytes take; how much of it was read and written.
    encode: (text, pointer, size) => KolbrinDom.utf8().encoder.encodeInto(text, HEAPU8.subarray(pointer, pointer + size)),
    // A data URL of the picture at pixels (R, G, B, A bytes each), or "" where the
    // browser has no canvas to draw it with.
    dataUrl: (pixels, width, height) => {
      const canvas = window.document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      const context = canvas.getContext && canvas.getContext('2d');
      if (!context || width <= 0 || height <= 0) return '';
      context.putImageData(KolbrinDom.imageData(pixels, width, height), 0, 0);
      return canvas.toDataURL('image/png');
    },
    // The pixels where they lie in the wasm memory now; putImageData copies them.
    imageData: (pixels, width, height) =>
      new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height),
    // The key's event.key and event.code, with the plain modifiers, to C++, which
    // decides what they are; a key whose texts do not fit is none the form knows.
    keyDown: (event) => {
      // A modal dialog (the error box, the save's progress) takes its own keys.
      if (window.document.querySelector('dialog[open]')) return;
      const [keyName, codeName] = [event.key || '', event.code || ''];
      const key = KolbrinDom.encode(keyName, KolbrinDom.keyText, KolbrinDom.keyTextSize);
      const code = KolbrinDom.encode(codeName, KolbrinDom.keyText + key.written, KolbrinDom.keyTextSize - key.written);
      if (key.read !== keyName.length || code.read !== codeName.length) return;
      // An input method's composition sends its keys as keyCode 229 in some browsers.
      const composing = event.isComposing || event.keyCode === 229;
      if (_kolbrin_event_key(key.written, code.written, event.shiftKey, event.ctrlKey, event.altKey, event.metaKey,
                             composing))
        event.preventDefault();
    },
    // A change of devicePixelRatio (zoom, another screen) fires no resize everywhere;
    // the query is of the ratio at the time, so each change asks anew.
    watchRatio: () => {
      if (!window.matchMedia) return;
      window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
        _kolbrin_event_resize();
        KolbrinDom.watchRatio();
      }, {once: true});
    },
    // As on the desktop, a press of any mouse button on what takes no focus (the
    // picture, a panel, a label) leaves the focus where it is, rather than on the
    // form, and only a field has a menu of its own.
    keepFocus: (event) => {
      const target = event.target;
      if (!target.closest || !target.closest('.form')) return;
      if (target.closest('input, button:not(:disabled)')) {
        if (event.type === 'contextmenu' && !target.closest('input')) event.preventDefault();
        return;
      }
      event.preventDefault();
    },
    // The kind of pointer last pressed ("mouse", "touch", "pen"), on the page's root
    // as data-pointer, so that the style sheet can make room for a finger.
    pointerKind: (event) => {
      window.document.documentElement.dataset.pointer = event.pointerType;
    },
    // Nor does a click on a label move the focus into its field: its access key does.
    noLabelFocus: (event) => {
      if (event.target.closest && event.target.closest('.form label')) event.preventDefault();
    },
    // A finger or a pen held this long, moving less than this far (CSS pixels) from
    // where it went down, asks for the element's menu as a right click does.
    longPressMs: 500,
    longPressSlop: 10,
    // The menu's requests of an element: a right click, and a long press, the touch
    // form of it. Browsers differ in what a long press gives: Chrome on Android fires
    // a contextmenu of its own, Safari on iOS none, so whichever of the two comes
    // first asks, and the browser's contextmenu of a press that has asked already is
    // swallowed (it may come before the finger lifts, or after), until the next press.
    // Chromium under touch emulation fires none, and takes even a long press for a
    // tap when the finger lifts: the mouse events and the click of that lift, on the
    // menu now under the finger, are not made.
    menuRequests: (element, handle) => {
      const ask = (x, y) => _kolbrin_event_context(handle, Math.round(x), Math.round(y));
      let press = null;   // the finger or pen down, not yet asking
      let asked = false;  // the last press has asked for the menu
      const drop = () => {
        if (press) clearTimeout(press.timer);
        press = null;
      };
      const askFor = ({x, y}) => {
        drop();
        asked = true;
        ask(x, y);
      };
      element.addEventListener('pointerdown', (event) => {
        drop();
        asked = false;
        if (!event.isPrimary || (event.pointerType !== 'touch' && event.pointerType !== 'pen')) return;
        // Its moves and its lift come here, wherever the menu opens meanwhile; a
        // script's press of a pointer the browser does not know cannot be captured.
        if (event.isTrusted) element.setPointerCapture(event.pointerId);
        const at = {id: event.pointerId, x: event.clientX, y: event.clientY};
        press = Object.assign({timer: setTimeout(() => askFor(at), KolbrinDom.longPressMs)}, at);
      });
      element.addEventListener('pointermove', (event) => {
        if (press && event.pointerId === press.id &&
            Math.hypot(event.clientX - press.x, event.clientY - press.y) >= KolbrinDom.longPressSlop)
          drop();
      });
      for (const type of ['pointerup', 'pointercancel'])
        element.addEventListener(type, (event) => {
          if (press && event.pointerId === press.id) drop();
        });
      element.addEventListener('touchend', (event) => {
        if (asked) event.preventDefault();
      });
      element.addEventListener('contextmenu', (event) => {
        event.preventDefault();
        if (asked) return;
        if (press) askFor(press);
        else ask(event.clientX, event.clientY);
      });
    },
    // What kolbrin_dom_listen adds, by the event's name.
    listeners: {
      click: (element, handle) => element.addEventListener('click', () => _kolbrin_event_click(handle)),
      contextmenu: (element, handle) => KolbrinDom.menuRequests(element, handle),
    },
    listen: (element, name) => {
      element.kolbrinListening.add(name);
      KolbrinDom.listeners[name](element, element.kolbrinHandle);
    },
    textChild: (element) => {
      let text = element.querySelector(':scope > .text');
      if (!text) {
        text = window.document.createElement('span');
        text.className = 'text';
        element.appendChild(text);
      }
      return text;
    },
    // The frame's pixels, from a view made now: the memory may have grown since.
    paint: (canvas, frame) => {
      const context = canvas.getContext && canvas.getContext('2d');
      if (!context) return;
      context.fillStyle = `#${(frame.background & 0xFFFFFF).toString(16).padStart(6, '0')}`;
      context.fillRect(0, 0, canvas.width, canvas.height);
      if (frame.width > 0 && frame.height > 0)
        context.putImageData(KolbrinDom.imageData(frame.pixels, frame.width, frame.height), 0, 0);
    },
    // The error box: modal, the caption, the stop icon, the message and OK, which
    // Enter, Esc and Space press too; the focus goes back where it was.
    errorBox: () => {
      const document = window.document;
      const box = document.createElement('dialog');
      box.id = 'errorBox';
      box.setAttribute('role', 'alertdialog');
      box.setAttribute('aria-modal', 'true');
      box.setAttribute('aria-labelledby', 'errorBoxCaption');
      box.setAttribute('aria-describedby', 'errorBoxMessage');
      box.innerHTML = '<div class="caption" id="errorBoxCaption"></div>'
        + '<div class="body"><span class="stop" aria-hidden="true"></span>'
        + '<div class="message" id="errorBoxMessage"></div></div>'
        + '<div class="buttons"><button type="button">OK</button></div>';
      const close = () => {
        if (box.close) box.close();
        else box.removeAttribute('open');
        const back = box.kolbrinFocusBack;
        box.kolbrinFocusBack = null;
        if (back && back.isConnected) back.focus();
      };
      box.querySelector('button').addEventListener('click', close);
      box.addEventListener('cancel', (event) => {
        event.preventDefault();
        close();
      });
      box.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter' && event.key !== 'Escape' && event.key !== ' ') return;
        event.preventDefault();
        event.stopPropagation();
        close();
      });
      document.body.appendChild(box);
      return box;
    },
  },

  kolbrin_dom_start__deps: ['$KolbrinDom'],
  kolbrin_dom_start: function(keyText, keyTextSize) {
    KolbrinDom.keyText = keyText;
    KolbrinDom.keyTextSize = keyTextSize;
    if (KolbrinDom.started) return;
    KolbrinDom.started = true;
    const document = window.document;
    document.addEventListener('keydown', KolbrinDom.keyDown);
    document.addEventListener('pointerdown', KolbrinDom.pointerKind, true);
    document.addEventListener('mousedown', KolbrinDom.keepFocus);
    document.addEventListener('contextmenu', KolbrinDom.keepFocus);
    document.addEventListener('click', KolbrinDom.noLabelFocus);
    window.addEventListener('resize', () => _kolbrin_event_resize());
    KolbrinDom.watchRatio();
  },

  kolbrin_dom_create__deps: ['$KolbrinDom'],
  kolbrin_dom_create: function(parent, tag, tagLength, id, idLength) {
    const element = window.document.createElement(KolbrinDom.text(tag, tagLength));
    const name = KolbrinDom.text(id, idLength);
    if (name) element.id = name;
    const handle = KolbrinDom.elements.length;
    KolbrinDom.elements.push(element);
    element.kolbrinHandle = handle;
    element.kolbrinListening = new Set();
    (parent ? KolbrinDom.element(parent) : window.document.body).appendChild(element);
    return handle;
  },

  kolbrin_dom_remove__deps: ['$KolbrinDom'],
  kolbrin_dom_remove: function(handle) {
    const element = KolbrinDom.element(handle);
    if (element) element.remove();
    KolbrinDom.elements[handle] = null;
  },

  // The element made anew as another tag, with its attributes, children and listeners.
  kolbrin_dom_retag__deps: ['$KolbrinDom'],
  kolbrin_dom_retag: function(handle, tag, tagLength) {
    const old = KolbrinDom.element(handle);
    const element = window.document.createElement(KolbrinDom.text(tag, tagLength));
    for (const attribute of Array.from(old.attributes)) element.setAttribute(attribute.name, attribute.value);
    element.append(...old.childNodes);
    element.kolbrinHandle = handle;
    element.kolbrinListening = new Set();
    old.replaceWith(element);
    KolbrinDom.elements[handle] = element;
    for (const name of old.kolbrinListening) KolbrinDom.listen(element, name);
  },

  kolbrin_dom_style__deps: ['$KolbrinDom'],
  kolbrin_dom_style: function(handle, property, propertyLength, value, valueLength) {
    KolbrinDom.element(handle).style.setProperty(KolbrinDom.text(property, propertyLength),
                                                 KolbrinDom.text(value, valueLength));
  },

  // Sets the attribute, or removes it for a null value.
  kolbrin_dom_attribute__deps: ['$KolbrinDom'],
  kolbrin_dom_attribute: function(handle, name, nameLength, value, valueLength) {
    const element = KolbrinDom.element(handle);
    if (value) element.setAttribute(KolbrinDom.text(name, nameLength), KolbrinDom.text(value, valueLength));
    else element.removeAttribute(KolbrinDom.text(name, nameLength));
  },

  // The element's text, the access key's character underlined between the rest.
  kolbrin_dom_text__deps: ['$KolbrinDom'],
  kolbrin_dom_text: function(handle, before, beforeLength, key, keyLength, after, afterLength) {
    const text = KolbrinDom.textChild(KolbrinDom.element(handle));
    text.textContent = KolbrinDom.text(before, beforeLength);
    if (keyLength > 0) {
      const underlined = window.document.createElement('u');
      underlined.textContent = KolbrinDom.text(key, keyLength);
      text.append(underlined, KolbrinDom.text(after, afterLength));
    }
  },

  // The picture in front of the element's text, as an <img> of its own.
  kolbrin_dom_glyph__deps: ['$KolbrinDom'],
  kolbrin_dom_glyph: function(handle, pixels, width, height) {
    const element = KolbrinDom.element(handle);
    let glyph = element.querySelector(':scope > img.glyph');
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

  // The length of the field's text in UTF-8, which kolbrin_dom_value then writes.
  kolbrin_dom_value_length__deps: ['$KolbrinDom'],
  kolbrin_dom_value_length: function(handle) {
    return KolbrinDom.utf8().encoder.encode(KolbrinDom.element(handle).value).length;
  },

  // The field's text at out, at most size bytes of it; how many were written.
  kolbrin_dom_value__deps: ['$KolbrinDom'],
  kolbrin_dom_value: function(handle, out, size) {
    return KolbrinDom.encode(KolbrinDom.element(handle).value, out, size).written;
  },

  kolbrin_dom_set_value__deps: ['$KolbrinDom'],
  kolbrin_dom_set_value: function(handle, value, length) {
    KolbrinDom.element(handle).value = KolbrinDom.text(value, length);
  },

  kolbrin_dom_focus__deps: ['$KolbrinDom'],
  kolbrin_dom_focus: function(handle, selectAll) {
    const element = KolbrinDom.element(handle);
    element.focus();
    if (selectAll) element.select();
  },

  kolbrin_dom_focused: function() {
    const active = window.document.activeElement;
    return (active && active.kolbrinHandle) || 0;
  },

  // The element's events of that name (click, contextmenu: see listeners), to C++.
  kolbrin_dom_listen__deps: ['$KolbrinDom'],
  kolbrin_dom_listen: function(handle, name, nameLength) {
    KolbrinDom.listen(KolbrinDom.element(handle), KolbrinDom.text(name, nameLength));
  },

  kolbrin_dom_viewport_width: function() { return window.innerWidth; },
  kolbrin_dom_viewport_height: function() { return window.innerHeight; },
  kolbrin_dom_client_width__deps: ['$KolbrinDom'],
  kolbrin_dom_client_width: function(handle) { return KolbrinDom.element(handle).clientWidth; },
  kolbrin_dom_pixel_ratio: function() { return window.devicePixelRatio || 1; },

  // The element's top left corner in CSS pixels of the viewport, as two ints at x and y.
  kolbrin_dom_origin__deps: ['$KolbrinDom'],
  kolbrin_dom_origin: function(handle, x, y) {
    const box = KolbrinDom.element(handle).getBoundingClientRect();
    const memory = new DataView(HEAPU8.buffer);
    memory.setInt32(x, Math.round(box.left), true);
    memory.setInt32(y, Math.round(box.top), true);
  },

  // width x height device pixels at left, top (CSS pixels in the parent), shown at
  // the CSS size that makes them one screen pixel each. Setting the size clears a
  // canvas, so only a change does.
  kolbrin_dom_canvas_place__deps: ['$KolbrinDom'],
  kolbrin_dom_canvas_place: function(handle, left, top, width, height, ratio) {
    const canvas = KolbrinDom.element(handle);
    canvas.style.left = `${left}px`;
    canvas.style.top = `${top}px`;
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    canvas.style.width = `${width / ratio}px`;
    canvas.style.height = `${height / ratio}px`;
  },

  // The pixels (width x height at the canvas's top left, the background around
  // them) for the next frame; they stay where they are in the memory until then,
  // or until presented anew. A canvas gone by then is left alone.
  kolbrin_dom_present__deps: ['$KolbrinDom'],
  kolbrin_dom_present: function(handle, pixels, width, height, background) {
    const canvas = KolbrinDom.element(handle);
    const due = canvas.kolbrinFrame;
    canvas.kolbrinFrame = {pixels, width, height, background};
    if (due) return;
    window.requestAnimationFrame(() => {
      const frame = canvas.kolbrinFrame;
      canvas.kolbrinFrame = null;
      if (KolbrinDom.elements[handle] === canvas) KolbrinDom.paint(canvas, frame);
    });
  },

  // How many lines the text takes in the element, wrapped as the element wraps;
  // 0 where the browser lays nothing out.
  kolbrin_dom_text_lines__deps: ['$KolbrinDom'],
  kolbrin_dom_text_lines: function(handle, text, length) {
    const element = KolbrinDom.element(handle);
    const probe = element.cloneNode(false);
    probe.removeAttribute('id');
    probe.removeAttribute('aria-live');
    probe.classList.add('probe');
    element.parentNode.appendChild(probe);
    probe.textContent = 'X';
    const line = probe.offsetHeight;
    probe.textContent = KolbrinDom.text(text, length);
    const all = probe.offsetHeight;
    probe.remove();
    return line > 0 ? Math.round(all / line) : 0;
  },

  kolbrin_dom_text_height__deps: ['$KolbrinDom'],
  kolbrin_dom_text_height: function(handle, width, lines) {
    const element = KolbrinDom.element(handle);
    const probe = element.cloneNode(lines === 0);
    for (const name of ['id', 'for', 'aria-live']) probe.removeAttribute(name);
    probe.classList.add('probe');
    if (width > 0) probe.style.width = `${width}px`;
    if (lines > 0) probe.innerHTML = Array(lines).fill('X').join('<br>');
    element.parentNode.appendChild(probe);
    const height = Math.ceil(probe.getBoundingClientRect().height);
    probe.remove();
    return height;
  },

  kolbrin_dom_coarse_pointer: function() {
    return !!window.matchMedia && window.matchMedia('(any-pointer: coarse)').matches;
  },

  kolbrin_dom_title__deps: ['$KolbrinDom'],
  kolbrin_dom_title: function(title, length) {
    window.document.title = KolbrinDom.text(title, length);
  },

  kolbrin_dom_icon__deps: ['$KolbrinDom'],
  kolbrin_dom_icon: function(pixels, width, height) {
    const url = KolbrinDom.dataUrl(pixels, width, height);
    if (!url) return;
    const head = window.document.head;
    const sizes = `${width}x${height}`;
    let link = Array.from(head.querySelectorAll('link[rel="icon"]')).find((icon) => icon.sizes.value === sizes);
    if (!link) {
      link = window.document.createElement('link');
      link.rel = 'icon';
      link.setAttribute('sizes', sizes);
      head.appendChild(link);
    }
    link.href = url;
  },

  kolbrin_dom_error_box__deps: ['$KolbrinDom'],
  kolbrin_dom_error_box: function(caption, captionLength, message, messageLength) {
    const document = window.document;
    const box = document.getElementById('errorBox') || KolbrinDom.errorBox();
    box.querySelector('.caption').textContent = KolbrinDom.text(caption, captionLength);
    box.querySelector('.message').textContent = KolbrinDom.text(message, messageLength);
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

  kolbrin_dom_at_idle: function() {
    const acts = ['keydown', 'pointerdown', 'click', 'contextmenu'];
    let acted = false;
    const act = () => { acted = true; };
    for (const type of acts) window.addEventListener(type, act, true);
    // WebKit has no requestIdleCallback; the timeout keeps every step well before a user could act.
    const later = (step) => window.requestIdleCallback ? window.requestIdleCallback(step, {timeout: 50})
                                                       : setTimeout(step, 0);
    let next = 0;
    const step = () => {
      if (!acted && _kolbrin_event_idle(next++)) return later(step);
      for (const type of acts) window.removeEventListener(type, act, true);
    };
    later(step);
  },

  kolbrin_dom_open__deps: ['$KolbrinDom'],
  kolbrin_dom_open: function(url, length) {
    window.open(KolbrinDom.text(url, length), '_blank', 'noopener,noreferrer');
  },

  // The program ends once the event that closed its window has been handled.
  kolbrin_dom_request_end: function() {
    setTimeout(() => _kolbrin_event_end(), 0);
  },

  // The page's end page (its <template id="endPage">) where the form was; its
  // button loads the page anew. The browser closes the tab where it lets a page.
  kolbrin_dom_end: function() {
    const document = window.document;
    document.documentElement.classList.remove('busy');
    const template = document.getElementById('endPage');
    if (template) document.body.appendChild(template.content.cloneNode(true));
    const restart = document.querySelector('#ended button');
    if (restart) {
      restart.addEventListener('click', () => window.location.reload());
      restart.focus();
    }
    window.close();
  },
});
