// Browser side of the engine: the resource pack, drawing on the 2D canvas, input, sound,
// requests and local storage. The C++ backend (engine/web/) reaches it through EM_JS calls.
// Everything here runs on the page's one thread, between and inside frames.
var SulvanWeb = (function () {
  "use strict";
  var S = {
    canvas: null,
    ctx: null,
    files: new Map(),   // text files of the pack (table, data), read synchronously by the game
    listed: new Set(),  // every path of the pack
    images: new Map(),  // path -> {img, w, h, ok, failed}
    tints: new Map(),   // "path|rgb" -> offscreen canvas with the picture tinted
    tintPixels: 0,
    colors: new Map(),
    metrics: new Map(),
    widths: new Map(),
    events: [],
    pointer: -1,        // id of the pointer (mouse or finger) being followed
    textInput: false,
    reported: new Set(),
    frames: 0,          // frames drawn so far, read by the browser test
  };
  var TEXT_FILE = /\.(csv|json|txt|tsv)$/i;
  var PICTURE = /\.(png|webp|jpe?g|gif|svg)$/i;
  var FONT_FAMILY = { 0: "SulvanText", 1: "SulvanTitel" };

  function report(what) {
    if (S.reported.has(what)) return;
    S.reported.add(what);
    console.warn(what);
  }

  // The game starts in English unless the page remembered German; the loading line follows.
  function loadingWord() {
    try {
      if (window.localStorage.getItem("sulvan-city-sprache") === "de") return "Lade";
    } catch (e) { /* no storage: English */ }
    return "Loading";
  }

  function status(text) {
    if (window.sulvanZuAlt) return;  // the page's own message stays
    var el = document.getElementById("laden-text");
    if (el) el.textContent = text;
  }

  // ---- strings between the two sides ----
  function cstr(s) {
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
  }
  function bytesToHeap(bytes) {
    var p = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, p);
    HEAPU8[p + bytes.length] = 0;
    return p;
  }

  // ---- the resource pack ----
  function loadPicture(path) {
    var entry = { img: new Image(), w: 0, h: 0, ok: false, failed: false };
    S.images.set(path, entry);
    entry.img.decoding = "async";
    entry.img.src = "assets/" + path;
    function loaded() {
      entry.w = entry.img.naturalWidth;
      entry.h = entry.img.naturalHeight;
      entry.ok = entry.w > 0 && entry.h > 0;
      entry.failed = !entry.ok;
      if (entry.failed) report("picture not loadable: " + path);
    }
    if (!entry.img.decode) {
      return new Promise(function (done) {
        entry.img.onload = function () { loaded(); done(); };
        entry.img.onerror = function () { loaded(); done(); };
      });
    }
    // Some browsers refuse to decode ahead of time what they can still draw.
    return entry.img.decode().then(loaded, function () {
      if (entry.img.complete) { loaded(); return; }
      return new Promise(function (done) {
        entry.img.onload = function () { loaded(); done(); };
        entry.img.onerror = function () { loaded(); done(); };
      });
    });
  }

  function loadFile(path) {
    return fetch("assets/" + path).then(function (r) {
      if (!r.ok) throw new Error(String(r.status));
      return r.arrayBuffer();
    }).then(function (buf) {
      S.files.set(path, new Uint8Array(buf));
    }, function () {
      report("file not loadable: " + path);
    });
  }

  // Fetches the list of the pack, its text files, its pictures and the fonts before main()
  // runs, so the game reads its table at once and knows every picture's size from the start.
  function preload() {
    var word = loadingWord();
    status(word + " …");
    return fetch("assets/inhalt.txt").then(function (r) {
      return r.ok ? r.text() : "";
    }, function () { return ""; }).then(function (list) {
      var jobs = [];
      list.split("\n").forEach(function (line) {
        var path = line.trim();
        if (!path) return;
        S.listed.add(path);
        if (TEXT_FILE.test(path)) jobs.push(loadFile(path));
        else if (PICTURE.test(path)) jobs.push(loadPicture(path));
      });
      if (document.fonts && document.fonts.load) {
        ["16px SulvanText", "bold 16px SulvanText", "16px SulvanTitel"].forEach(function (f) {
          jobs.push(document.fonts.load(f).catch(function () { report("font not loadable: " + f); }));
        });
      }
      var done = 0;
      jobs.forEach(function (j) {
        j.then(function () {
          done++;
          status(word + " … " + Math.round(100 * done / jobs.length) + " %");
        });
      });
      return Promise.all(jobs);
    });
  }

  function picture(path) {
    var e = S.images.get(path);
    if (!e) {
      if (S.listed.size && !S.listed.has(path)) {
        report("picture not in the pack: " + path);
        e = { img: null, w: 0, h: 0, ok: false, failed: true };
        S.images.set(path, e);
      } else {
        loadPicture(path);
        e = S.images.get(path);
      }
    }
    return e;
  }

  // ---- drawing ----
  function color(c) {
    var s = S.colors.get(c);
    if (s === undefined) {
      if (S.colors.size > 4096) S.colors.clear();
      s = "rgba(" + ((c >>> 24) & 255) + "," + ((c >>> 16) & 255) + "," + ((c >>> 8) & 255) + "," +
          ((c & 255) / 255) + ")";
      S.colors.set(c, s);
    }
    return s;
  }

  function tinted(path, e, rgb) {
    var key = path + "|" + rgb;
    var t = S.tints.get(key);
    if (t) return t;
    // Bounded by pixels, not entries: one tinted backdrop is as big as a hundred icons.
    if (S.tintPixels + e.w * e.h > 16 * 1024 * 1024) { S.tints.clear(); S.tintPixels = 0; }
    S.tintPixels += e.w * e.h;
    t = document.createElement("canvas");
    t.width = e.w;
    t.height = e.h;
    var g = t.getContext("2d");
    g.drawImage(e.img, 0, 0);
    g.globalCompositeOperation = "multiply";
    g.fillStyle = color(((rgb << 8) | 255) >>> 0);
    g.fillRect(0, 0, e.w, e.h);
    g.globalCompositeOperation = "destination-in";
    g.drawImage(e.img, 0, 0);
    S.tints.set(key, t);
    return t;
  }

  function roundRectPath(g, x, y, w, h, r) {
    r = Math.max(0, Math.min(r, w / 2, h / 2));
    g.beginPath();
    if (r <= 0) { g.rect(x, y, w, h); return; }
    g.moveTo(x + r, y);
    g.arcTo(x + w, y, x + w, y + h, r);
    g.arcTo(x + w, y + h, x, y + h, r);
    g.arcTo(x, y + h, x, y, r);
    g.arcTo(x, y, x + w, y, r);
    g.closePath();
  }

  function fontOf(size, font, bold) {
    return (bold ? "bold " : "") + size + "px " + (FONT_FAMILY[font] || "SulvanText") + ", sans-serif";
  }

  var api = {
    S: S,
    cstr: cstr,
    bytesToHeap: bytesToHeap,
    preload: preload,
    picture: picture,
    report: report,

    attach: function (id) {
      S.canvas = document.getElementById(id);
      if (!S.canvas) {
        S.canvas = document.createElement("canvas");
        S.canvas.id = id;
        document.body.appendChild(S.canvas);
      }
      S.ctx = S.canvas.getContext("2d", { alpha: false });
      SulvanWeb.input.listen(S.canvas);
    },

    // Size of the canvas element in backing pixels, following the viewport and the screen's
    // pixel density so that drawing stays sharp.
    resize: function () {
      var c = S.canvas;
      var dpr = window.devicePixelRatio || 1;
      var w = Math.max(1, Math.round(c.clientWidth * dpr));
      var h = Math.max(1, Math.round(c.clientHeight * dpr));
      if (c.width !== w || c.height !== h) { c.width = w; c.height = h; }
      return [w, h];
    },

    beginFrame: function (scale, ox, oy) {
      S.frames++;
      var g = S.ctx;
      g.setTransform(1, 0, 0, 1, 0, 0);
      g.globalAlpha = 1;
      g.globalCompositeOperation = "source-over";
      g.fillStyle = "#000";
      g.fillRect(0, 0, S.canvas.width, S.canvas.height);
      g.setTransform(scale, 0, 0, scale, ox, oy);
      g.save();
      g.beginPath();
      g.rect(0, 0, 1280, 720);
      g.clip();
      g.imageSmoothingEnabled = true;
      g.imageSmoothingQuality = "high";
      g.lineJoin = "round";
    },
    endFrame: function () {
      S.ctx.restore();
    },

    image: function (path, px, py, sx, sy, rot, ox, oy, fx, fy, tint, alpha, rx, ry, rw, rh) {
      var e = picture(path);
      alpha = Math.min(1, Math.max(0, alpha)) * (tint & 255) / 255;
      if (!e.ok || alpha <= 0) return;
      if (!(rw > 0) || !(rh > 0)) { rx = 0; ry = 0; rw = e.w; rh = e.h; }
      else {
        // Only the part that lies on the picture.
        var x0 = Math.max(0, rx), y0 = Math.max(0, ry);
        var x1 = Math.min(e.w, rx + rw), y1 = Math.min(e.h, ry + rh);
        rx = Math.floor(x0); ry = Math.floor(y0); rw = Math.floor(x1 - x0); rh = Math.floor(y1 - y0);
        if (rw <= 0 || rh <= 0) return;
      }
      // A negative scale mirrors, like the flip flags.
      if (sx < 0) { sx = -sx; fx = !fx; }
      if (sy < 0) { sy = -sy; fy = !fy; }
      if (sx === 0 || sy === 0) return;
      var src = (tint >>> 8) === 0xffffff ? e.img : tinted(path, e, tint >>> 8);
      var g = S.ctx;
      g.save();
      g.globalAlpha = alpha;
      g.translate(px, py);
      if (rot) g.rotate(rot);
      g.scale(sx, sy);
      g.translate(-ox, -oy);
      // Mirroring turns the picture within its own box; the origin stays where it was.
      if (fx || fy) {
        g.translate(fx ? rw : 0, fy ? rh : 0);
        g.scale(fx ? -1 : 1, fy ? -1 : 1);
      }
      g.drawImage(src, rx, ry, rw, rh, 0, 0, rw, rh);
      g.restore();
    },

    fillRect: function (x, y, w, h, c, r) {
      var g = S.ctx;
      g.fillStyle = color(c);
      if (r > 0) { roundRectPath(g, x, y, w, h, r); g.fill(); }
      else g.fillRect(x, y, w, h);
    },
    // The border lies inside the rectangle.
    strokeRect: function (x, y, w, h, c, width, r) {
      var g = S.ctx;
      g.strokeStyle = color(c);
      g.lineWidth = width;
      g.setLineDash([]);
      var i = width / 2;
      roundRectPath(g, x + i, y + i, Math.max(0, w - width), Math.max(0, h - width), Math.max(0, r - i));
      g.stroke();
    },
    circle: function (x, y, radius, c, width, fill) {
      if (!(radius > 0)) return;
      var g = S.ctx;
      g.beginPath();
      g.arc(x, y, radius, 0, 2 * Math.PI);
      if (fill) { g.fillStyle = color(c); g.fill(); }
      else { g.strokeStyle = color(c); g.lineWidth = width; g.setLineDash([]); g.stroke(); }
    },
    arc: function (x, y, radius, a0, a1, c, width, pie) {
      if (!(radius > 0) || a0 === a1) return;
      var g = S.ctx;
      g.beginPath();
      if (pie) g.moveTo(x, y);
      if (Math.abs(a1 - a0) >= 2 * Math.PI) { a1 = a0 + (a1 > a0 ? 2 : -2) * Math.PI; }
      g.arc(x, y, radius, a0, a1, a1 < a0);
      if (pie) { g.closePath(); g.fillStyle = color(c); g.fill(); }
      else { g.strokeStyle = color(c); g.lineWidth = width; g.lineCap = "butt"; g.setLineDash([]); g.stroke(); }
    },
    polygon: function (ptr, n, c) {
      if (n < 3) return;
      var g = S.ctx;
      var base = ptr >> 2;
      g.beginPath();
      g.moveTo(HEAPF32[base], HEAPF32[base + 1]);
      for (var i = 1; i < n; i++) g.lineTo(HEAPF32[base + 2 * i], HEAPF32[base + 2 * i + 1]);
      g.closePath();
      g.fillStyle = color(c);
      g.fill();
    },
    line: function (x0, y0, x1, y1, c, width, dash, gap) {
      var g = S.ctx;
      g.beginPath();
      g.moveTo(x0, y0);
      g.lineTo(x1, y1);
      g.strokeStyle = color(c);
      g.lineWidth = width;
      g.lineCap = "butt";
      g.setLineDash(dash > 0 ? [dash, Math.max(0, gap)] : []);
      g.stroke();
      g.setLineDash([]);
    },

    // Text comes in single lines; the C++ side breaks and places them as on the desktop.
    // Captions are measured every frame; their widths are kept.
    lineWidth: function (str, size, font, bold) {
      var key = size + "|" + font + "|" + bold + "|" + str;
      var w = S.widths.get(key);
      if (w === undefined) {
        var g = S.ctx;
        g.font = fontOf(size, font, bold);
        w = g.measureText(str).width;
        if (S.widths.size > 4096) S.widths.clear();
        S.widths.set(key, w);
      }
      return w;
    },
    // Ascent and full height of the face at this size, as the font file gives them.
    metrics: function (size, font, bold, out) {
      var key = size + "|" + font + "|" + bold;
      var m = S.metrics.get(key);
      if (!m) {
        var g = S.ctx;
        g.font = fontOf(size, font, bold);
        var t = g.measureText("Hg");
        var ascent = t.fontBoundingBoxAscent !== undefined ? t.fontBoundingBoxAscent : size * 0.8;
        var descent = t.fontBoundingBoxDescent !== undefined ? t.fontBoundingBoxDescent : size * 0.25;
        m = [ascent, ascent + descent];
        if (S.metrics.size > 512) S.metrics.clear();
        S.metrics.set(key, m);
      }
      HEAPF32[out >> 2] = m[0];
      HEAPF32[(out >> 2) + 1] = m[1];
    },
    // x is the line's left edge, y its baseline.
    drawLine: function (str, x, y, size, font, bold, c, outline, oc) {
      var g = S.ctx;
      g.font = fontOf(size, font, bold);
      g.textAlign = "left";
      g.textBaseline = "alphabetic";
      if (outline > 0 && (oc & 255) > 0) {
        g.strokeStyle = color(oc);
        g.lineWidth = outline * 2;
        g.lineJoin = "round";
        g.setLineDash([]);
        g.strokeText(str, x, y);
      }
      g.fillStyle = color(c);
      g.fillText(str, x, y);
    },
    pushClip: function (x, y, w, h) {
      var g = S.ctx;
      g.save();
      g.beginPath();
      g.rect(x, y, w, h);
      g.clip();
    },
    pushOffset: function (dx, dy) {
      S.ctx.save();
      S.ctx.translate(dx, dy);
    },
    pop: function () {
      S.ctx.restore();
    },
  };

  return api;
})();

// The pack is loaded before main() runs.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  addRunDependency("sulvan-pack");
  SulvanWeb.preload().then(function () {
    removeRunDependency("sulvan-pack");
  }, function () {
    removeRunDependency("sulvan-pack");
  });
});
