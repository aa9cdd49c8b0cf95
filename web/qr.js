// The QR code of a link, drawn as SVG elements (the page's policy allows no image from data):
// dark modules on white with the standard's quiet zone of four modules, whatever the theme, so
// that a camera reads it on a screen, a projection or paper.
import qrcodegen from './qrcodegen.js';

const { QrCode } = qrcodegen;
const quietZone = 4;
const svgSpace = 'http://www.w3.org/2000/svg';

function svgElement(name, attributes) {
  const element = document.createElementNS(svgSpace, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
  return element;
}

// The code of `text` as an SVG image named `name`. The lowest error correction makes the fewest
// and largest modules; the encoder raises it where the size allows.
export function qrDrawing(text, name) {
  const code = QrCode.encodeText(text, QrCode.Ecc.LOW);
  const side = code.size + 2 * quietZone;
  const modules = [];
  for (let y = 0; y < code.size; ++y) {
    for (let x = 0; x < code.size; ++x) {
      if (code.getModule(x, y)) modules.push(`M${x + quietZone} ${y + quietZone}h1v1h-1z`);
    }
  }
  const drawing = svgElement('svg', {
    viewBox: `0 0 ${side} ${side}`, role: 'img', 'aria-label': name, class: 'qr-code',
    'shape-rendering': 'crispEdges', 'data-modules': String(code.size),
  });
  drawing.append(
    svgElement('rect', { width: side, height: side, fill: '#fff' }),
    svgElement('path', { d: modules.join(''), fill: '#000' }),
  );
  return drawing;
}
