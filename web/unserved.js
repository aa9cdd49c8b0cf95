'use strict';

// Opened from a folder (a file:// address), a browser loads none of the page's modules and
// cannot fetch its core: the page says that it must be served, and how. A classic script,
// since a module would not run there at all. page.js hides the word again where it starts.
if (location.protocol === 'file:') {
  document.getElementById('screen').dataset.state = 'failed';
  document.getElementById('unserved').hidden = false;
}
