// SPDX-License-Identifier: MIT
// Fitting the game to the screen: the main window and each dialog are drawn at a whole number of
// device pixels per design pixel (so pixel art stays even at ratios such as 2.625), the largest
// at which they fit in what the browser shows of the page, and they are placed on the device
// pixel grid.
'use strict';

const Fit = (() => {
  // The part of the page the player sees, in CSS pixels, as it is when not pinch-zoomed: a
  // pinch magnifies the game rather than shrinking it. A toolbar or a keyboard that covers part
  // of the page is left out.
  function viewport() {
    const v = window.visualViewport;
    if (v) return { width: v.width * v.scale, height: v.height * v.scale };
    return { width: window.innerWidth, height: window.innerHeight };
  }

  function ratio() { return window.devicePixelRatio || 1; }

  // The largest whole number of device pixels per design pixel at which width x height design
  // pixels fit into `room` (CSS pixels); 1 when even that does not fit.
  function largestScale(width, height, room) {
    const fit = Math.min(room.width / width, room.height / height) * ratio();
    return Math.max(1, Math.floor(fit + 1e-6));
  }

  // A length of whole device pixels in CSS pixels.
  function css(devicePixels) { return devicePixels / ratio(); }

  // The CSS offset that centres `size` CSS pixels in `room`, on the device pixel grid and never
  // before the start.
  function centred(size, room) {
    const r = ratio();
    return Math.max(0, Math.floor((room * r - size * r) / 2 + 1e-6)) / r;
  }

  // A dialog scaled to the largest whole-device-pixel size at which it fits, never larger than
  // the main window's scale (or 1x where the main window is drawn smaller than that), centred
  // in the viewport. Its size in design pixels is measured once at one CSS pixel per design
  // pixel; every length inside it is a multiple of --px.
  function placeDialog(dialog, mainScale) {
    const room = viewport();
    dialog.style.setProperty('--px', '1px');
    const design = dialog.getBoundingClientRect();
    const most = Math.max(mainScale, Math.ceil(ratio() - 1e-6));
    let scale = Math.min(most, largestScale(design.width, design.height, room));
    let size;
    for (;;) {
      dialog.style.setProperty('--px', css(scale) + 'px');
      size = dialog.getBoundingClientRect();
      // Text measured at another size may round up by a pixel.
      if (scale === 1 || (size.width <= room.width && size.height <= room.height)) break;
      --scale;
    }
    dialog.style.left = centred(size.width, room.width) + 'px';
    dialog.style.top = centred(size.height, room.height) + 'px';
    dialog.dataset.scale = scale;
    return scale;
  }

  return { viewport, ratio, largestScale, css, centred, placeDialog };
})();
