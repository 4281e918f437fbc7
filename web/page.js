// Runs once the module is set up: the page's four screens, built from their layout
// tables and bound to the screens' steps (WebScreens), and the Cinematica API.
//
// Everything a screen does is done by its steps in the module; this script only makes
// the elements, shows the state the module sets on them, passes the user's clicks, bar
// moves and keys in, and paints the drawing area.

// The API for teachers' own pages and for tests. Each call answers with the numbers the
// companion's --tsv rows give for the same case (web/WebApi.h). Cinematica.listo is a
// promise that settles when the module can answer and the menu is shown.
var Cinematica = (function () {
  var ready;
  var listo = new Promise(function (resolve) { ready = resolve; });
  return {
    listo: listo,
    ready: ready,
    directa: function (cintura, hombro, codo, muneca) {
      return Module.directa(cintura, hombro, codo, muneca);
    },
    inversa: function (x, y, z) {
      return Module.inversa(x, y, z);
    },
    dibujo: function (cintura, hombro, codo, muneca, pinzaCerrada) {
      return Module.dibujo(cintura, hombro, codo, muneca, !!pinzaCerrada);
    }
  };
})();
window.Cinematica = Cinematica;

// What the module calls on the page (web/Html*.cpp, web/WebScreens.cpp).
var CinematicaPagina = (function () {
  // 15 twips make one CSS pixel, as 15 make one pixel at the desktop's 96 per inch.
  var kTwipsPerPixel = 15;
  var screens = null;
  var shown = null;

  function px(twips) {
    return Math.round(twips / kTwipsPerPixel) + 'px';
  }

  function colour(bgr) {
    return 'rgb(' + (bgr & 0xff) + ',' + ((bgr >> 8) & 0xff) + ',' + ((bgr >> 16) & 0xff) + ')';
  }

  function section(name) {
    return document.getElementById(name);
  }

  // A caption with its access key: "&Salir" shows "Salir" with the S underlined.
  function setCaption(element, caption) {
    var at = caption.indexOf('&');
    element.textContent = '';
    element.dataset.key = '';
    if (at < 0 || at + 1 >= caption.length) {
      element.textContent = caption;
      return;
    }
    var key = document.createElement('u');
    key.textContent = caption.charAt(at + 1);
    element.append(caption.slice(0, at), key, caption.slice(at + 2));
    element.dataset.key = caption.charAt(at + 1).toLowerCase();
    element.setAttribute('aria-keyshortcuts', 'Alt+' + caption.charAt(at + 1).toUpperCase());
  }

  // A bar: an element with the slider role and an up arrow, a track with its thumb and a
  // down arrow inside; the top end is the larger value.
  function makeBar(screenName, control) {
    var bar = document.createElement('div');
    bar.className = 'barra';
    bar.setAttribute('role', 'slider');
    bar.setAttribute('aria-orientation', 'vertical');
    var up = document.createElement('div');
    up.className = 'flecha arriba';
    var track = document.createElement('div');
    track.className = 'pista';
    var thumb = document.createElement('div');
    thumb.className = 'pulgar';
    track.append(thumb);
    var down = document.createElement('div');
    down.className = 'flecha abajo';
    bar.append(up, track, down);
    var move = function (value) {
      screens.moveBar(screenName, control.name, value);
    };
    var value = function () { return Number(bar.getAttribute('aria-valuenow')); };
    up.addEventListener('mousedown', function (e) { e.preventDefault(); move(value() + control.arrowStep); });
    down.addEventListener('mousedown', function (e) { e.preventDefault(); move(value() - control.arrowStep); });
    track.addEventListener('mousedown', function (e) {
      e.preventDefault();
      if (e.target === thumb) {
        return;
      }
      var above = e.clientY < thumb.getBoundingClientRect().top;
      move(value() + (above ? control.trackStep : -control.trackStep));
    });
    // The thumb is dragged without a change; one follows when it is let go.
    thumb.addEventListener('pointerdown', function (e) {
      e.preventDefault();
      thumb.setPointerCapture(e.pointerId);
      var startY = e.clientY, startTop = thumb.offsetTop;
      var room = track.clientHeight - thumb.offsetHeight;
      var place = function (ev) {
        return Math.max(0, Math.min(room, startTop + ev.clientY - startY));
      };
      var drag = function (ev) { thumb.style.top = place(ev) + 'px'; };
      var drop = function (ev) {
        thumb.removeEventListener('pointermove', drag);
        thumb.removeEventListener('pointerup', drop);
        var top = Number(bar.dataset.top), bottom = Number(bar.dataset.bottom);
        var at = room > 0 ? place(ev) / room : 0;
        var target = Math.round(top - at * (top - bottom));
        if (target === value()) {
          showBar(bar, top, bottom, value(), bar.getAttribute('aria-disabled') !== 'true');
        } else {
          move(target);
        }
      };
      thumb.addEventListener('pointermove', drag);
      thumb.addEventListener('pointerup', drop);
    });
    bar.addEventListener('keydown', function (e) {
      var top = Number(bar.dataset.top), bottom = Number(bar.dataset.bottom);
      var to = {
        ArrowUp: value() + control.arrowStep, ArrowDown: value() - control.arrowStep,
        PageUp: value() + control.trackStep, PageDown: value() - control.trackStep,
        Home: top, End: bottom
      }[e.key];
      if (to !== undefined && !e.altKey) {
        e.preventDefault();
        move(to);
      }
    });
    return bar;
  }

  function showBar(bar, top, bottom, value, enabled) {
    bar.dataset.top = top;
    bar.dataset.bottom = bottom;
    bar.setAttribute('aria-valuemax', top);
    bar.setAttribute('aria-valuemin', bottom);
    bar.setAttribute('aria-valuenow', value);
    bar.setAttribute('aria-disabled', enabled ? 'false' : 'true');
    bar.tabIndex = enabled ? 0 : -1;
    bar.classList.toggle('inactiva', !enabled);
    var track = bar.querySelector('.pista'), thumb = bar.querySelector('.pulgar');
    var room = track.clientHeight - thumb.offsetHeight;
    var at = top === bottom ? 0 : (top - value) / (top - bottom);
    thumb.style.top = Math.round(room * at) + 'px';
  }

  // The forward screen's result, read out when it changes: the three readouts in one.
  function announceResult(screen) {
    var region = screen.querySelector('.resultado');
    if (!region) {
      return;
    }
    var value = function (name) { return document.getElementById(screen.id + '-' + name).value; };
    region.textContent = 'x ' + value('cx') + ', y ' + value('cy') + ', z ' + value('cz');
  }

  function build(name) {
    var layout = Module.layout(name);
    var screen = document.createElement('section');
    screen.id = name;
    screen.hidden = true;
    screen.setAttribute('aria-label', layout.caption);
    var kinematics = layout.controls.some(function (c) { return c.kind === 'bar'; });
    screen.className = kinematics ? 'pantalla maximizada' : 'pantalla fija';
    if (!kinematics) {
      screen.style.width = px(layout.width);
      screen.style.height = px(layout.height);
    }
    if (layout.backgroundColor >= 0) {
      screen.style.background = colour(layout.backgroundColor);
    }
    var title = document.createElement('h1');
    title.className = 'titulo';
    title.textContent = layout.caption;
    screen.append(title);
    var client = document.createElement('div');
    client.className = 'cliente';
    screen.append(client);
    if (kinematics) {
      var canvas = document.createElement('canvas');
      canvas.className = 'dibujo';
      canvas.setAttribute('role', 'img');
      canvas.setAttribute('aria-label', 'dibujo del brazo');
      client.append(canvas);
    }
    // Tab reaches the controls in the table's order; the rest it skips.
    var controls = layout.controls.slice().sort(function (a, b) {
      return (a.tabOrder || 1e9) - (b.tabOrder || 1e9);
    });
    controls.forEach(function (c) {
      var element;
      if (c.kind === 'button') {
        element = document.createElement('button');
        element.type = 'button';
        setCaption(element, c.text);
        element.disabled = !c.enabled;
        element.addEventListener('click', function () { screens.click(name, c.name); });
      } else if (c.kind === 'bar') {
        element = makeBar(name, c);
      } else if (c.kind === 'entry' || c.kind === 'readout') {
        element = document.createElement('input');
        element.type = 'text';
        element.value = c.text;
        element.readOnly = c.kind === 'readout';
        if (element.readOnly) {
          element.setAttribute('aria-readonly', 'true');
        }
      } else if (c.kind === 'label') {
        element = document.createElement('label');
        element.className = 'etiqueta';
        element.textContent = c.text;
        // The verdict is read out as it changes. A fixed label is named by its caption,
        // as on the desktop, and its tooltip becomes its description (left to itself, a
        // browser would name it by the tooltip).
        if (c.name === 'lblSol') {
          element.setAttribute('role', 'status');
          element.setAttribute('aria-live', 'polite');
        } else {
          element.setAttribute('aria-label', c.text);
        }
      } else {
        // The inverse screen's unused box: a Tab stop named as on the desktop.
        element = document.createElement('div');
        element.setAttribute('role', 'group');
        if (c.tabOrder > 0) {
          element.tabIndex = 0;
        }
      }
      element.id = name + '-' + c.name;
      element.dataset.control = c.name;
      element.classList.add('control', c.kind);
      element.style.left = px(c.left);
      element.style.top = px(c.top);
      element.style.width = px(c.width);
      element.style.height = px(c.height);
      element.style.textAlign = c.alignment;
      if (c.pointSize > 0) {
        element.style.font = 'bold ' + c.pointSize + 'pt Arial, "Liberation Sans", sans-serif';
      }
      if (c.toolTip) {
        element.title = c.toolTip;
      }
      if (c.textColor >= 0) {
        element.style.color = colour(c.textColor);
      }
      if (c.backgroundColor >= 0) {
        element.style.background = colour(c.backgroundColor);
      }
      if (c.tabOrder === 0 && c.kind !== 'label') {
        element.tabIndex = -1;
      }
      // Screen readers name a control as on the desktop (a button without a name of its
      // own by its caption).
      if (c.accessibleName) {
        element.setAttribute('aria-label', c.accessibleName);
      }
      client.append(element);
    });
    if (name === 'frmDirecta') {
      var result = document.createElement('div');
      result.className = 'resultado solo-lector';
      result.setAttribute('role', 'status');
      result.setAttribute('aria-live', 'polite');
      client.append(result);
    }
    screen.addEventListener('focusin', function (e) { screen.lastFocus = e.target; });
    document.getElementById('pantallas').append(screen);
    if (kinematics) {
      // The module hands out the screen's surface once the screen is made, right after this.
      watchSurface(canvas, function () { return screens.surface(name); });
    }
  }

  // A fixed screen sits centred on whole pixels: half a pixel would blur its edges and
  // its text.
  function centre(screen) {
    if (screen.classList.contains('fija')) {
      screen.style.left = Math.floor((window.innerWidth - screen.offsetWidth) / 2) + 'px';
      screen.style.top = Math.floor((window.innerHeight - screen.offsetHeight) / 2) + 'px';
    }
  }

  window.addEventListener('resize', function () {
    if (shown) {
      centre(section(shown));
    }
  });

  function show(name) {
    var screen = section(name);
    screen.hidden = false;
    centre(screen);
    shown = name;
    document.title = screen.getAttribute('aria-label');
    var focus = screen.lastFocus;
    if (!focus || focus.disabled || focus.tabIndex < 0) {
      focus = Array.prototype.find.call(screen.querySelectorAll('button, input, [role=slider]'),
        function (e) { return !e.disabled && e.tabIndex >= 0; });
    }
    if (focus) {
      focus.focus();
    }
  }

  // Alt and a caption's underlined letter press that button of the screen shown.
  document.addEventListener('keydown', function (e) {
    if (!e.altKey || !shown || e.key.length !== 1) {
      return;
    }
    var key = e.key.toLowerCase();
    var button = Array.prototype.find.call(section(shown).querySelectorAll('button'),
      function (b) { return b.dataset.key === key; });
    if (button) {
      e.preventDefault();
      if (!button.disabled) {
        button.focus();
        button.click();
      }
    }
  });

  return {
    iniciar: function (webScreens) {
      screens = webScreens;
      screens.start();
    },
    construir: build,
    elemento: function (screen, control) {
      return document.getElementById(screen + '-' + control);
    },
    ponerTitulo: setCaption,
    ponerTexto: function (element, text) {
      if ('value' in element && element.tagName === 'INPUT') {
        element.value = text;
        if (['cx', 'cy', 'cz'].indexOf(element.dataset.control) >= 0) {
          announceResult(element.closest('section'));
        }
      } else {
        element.textContent = text;
      }
    },
    ponerColor: function (element, bgr) {
      element.style.color = colour(bgr);
    },
    mostrarBarra: showBar,
    mostrar: show,
    ocultar: function (name) {
      section(name).hidden = true;
      shown = null;
    },
    terminar: function () {
      document.querySelectorAll('section.pantalla').forEach(function (s) { s.hidden = true; });
      document.getElementById('pantallas').hidden = true;
      document.getElementById('fin').hidden = false;
      document.title = 'Cinemática';
      shown = null;
    }
  };
})();
window.CinematicaPagina = CinematicaPagina;

// A surface repaints its canvas once per animation frame when something changed.
function watchSurface(canvas, surfaceOf) {
  var painted = -1;
  var sized = '';
  var surface = null;
  function frame() {
    surface = surface || surfaceOf();
    if (!surface) {
      window.requestAnimationFrame(frame);
      return;
    }
    var size = canvas.clientWidth + 'x' + canvas.clientHeight + '@' + window.devicePixelRatio;
    if (surface.version() !== painted || size !== sized) {
      paintSurface(canvas, surface);
      painted = surface.version();
      sized = size;
    }
    window.requestAnimationFrame(frame);
  }
  window.requestAnimationFrame(frame);
}

// The user's decimal separator and minus sign, as the browser's language writes them.
function browserSymbols() {
  var parts = new Intl.NumberFormat(undefined, { useGrouping: false }).formatToParts(-1.5);
  var find = function (type, fallback) {
    var part = parts.find(function (p) { return p.type === type; });
    return part ? part.value : fallback;
  };
  return { decimal: find('decimal', '.'), minus: find('minusSign', '-') };
}

Module['onRuntimeInitialized'] = function () {
  var symbols = browserSymbols();
  CinematicaPagina.iniciar(new Module.WebScreens(symbols.decimal, symbols.minus));
  Cinematica.ready();
};
