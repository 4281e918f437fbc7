// Runs before the module is set up: how the module is started, and how a drawing
// area's shapes are painted onto a canvas.

// The module is inlined in the page as a data address. Emscripten would fetch it from
// there; it is decoded and compiled here instead, so that the page asks for nothing.
Module['instantiateWasm'] = function (imports, receive) {
  WebAssembly.instantiate(tryParseAsDataURI(wasmBinaryFile), imports).then(function (result) {
    receive(result.instance, result.module);
  });
  return {};
};

// The colours and the pen of the desktop's drawing area: its background (the light grey
// of Qt's palette, #efefef), lines 2 pixels wide with square ends, joint discs filled black and
// outlined in the fore colour (black) with the same pen.
var kDrawingBackground = '#efefef';
var kLineWidth = 2;
var kDiscColour = '#000000';

function colourOfBgr(bgr) {
  var red = bgr & 0xff, green = (bgr >> 8) & 0xff, blue = (bgr >> 16) & 0xff;
  return 'rgb(' + red + ',' + green + ',' + blue + ')';
}

// Paints the surface's shapes over the whole canvas, the view stretched over it as over
// the desktop's maximised window: each axis on its own, discs measured across so that
// they stay round. The canvas holds device pixels; lines are 2 CSS pixels wide.
function paintSurface(canvas, surface) {
  var ratio = window.devicePixelRatio || 1;
  var width = canvas.clientWidth, height = canvas.clientHeight;
  var deviceWidth = Math.round(width * ratio), deviceHeight = Math.round(height * ratio);
  if (canvas.width !== deviceWidth || canvas.height !== deviceHeight) {
    canvas.width = deviceWidth;
    canvas.height = deviceHeight;
  }
  var context = canvas.getContext('2d');
  context.setTransform(ratio, 0, 0, ratio, 0, 0);
  context.fillStyle = kDrawingBackground;
  context.fillRect(0, 0, width, height);
  if (!surface.hasView()) {
    return;
  }
  var view = surface.view();
  var left = view[0], top = view[1];
  var spanX = view[2] - left, spanY = view[3] - top;
  if (spanX === 0 || spanY === 0) {
    return;
  }
  var scaleX = width / spanX, scaleY = height / spanY;
  context.lineWidth = kLineWidth;
  context.lineCap = 'square';
  context.lineJoin = 'miter';
  var shapes = surface.shapes();
  for (var i = 0; i < shapes.length; i += 6) {
    var x1 = (shapes[i + 1] - left) * scaleX, y1 = (shapes[i + 2] - top) * scaleY;
    if (shapes[i] === 1) {
      context.strokeStyle = colourOfBgr(shapes[i + 5]);
      context.beginPath();
      context.moveTo(x1, y1);
      context.lineTo((shapes[i + 3] - left) * scaleX, (shapes[i + 4] - top) * scaleY);
      context.stroke();
    } else {
      context.strokeStyle = kDiscColour;
      context.fillStyle = kDiscColour;
      context.beginPath();
      context.arc(x1, y1, shapes[i + 5] * Math.abs(scaleX), 0, 2 * Math.PI);
      context.fill();
      context.stroke();
    }
  }
}
