// Runs once the module is set up: the page's drawing area and the Cinematica API.

// The API for teachers' own pages and for tests. Each call answers with the numbers the
// companion's --tsv rows give for the same case (web/WebApi.h). Cinematica.listo is a
// promise that settles when the module can answer.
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

// A surface repaints its canvas once per animation frame when something changed.
function watchSurface(canvas, surface) {
  var painted = -1;
  var sized = '';
  function frame() {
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

Module['onRuntimeInitialized'] = function () {
  var canvas = document.getElementById('dibujo');
  var surface = new Module.CanvasSurface();
  Module.drawPose(surface, 0, 90, -90, 0);
  watchSurface(canvas, surface);
  document.getElementById('estado').textContent = 'Cinemática';
  Cinematica.ready();
};
