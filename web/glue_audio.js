// Sound through Web Audio: one decoded buffer per file, one gain node per voice.
(function () {
  "use strict";
  var ctx = null;
  var buffers = new Map();  // path -> {buf, failed, waiting: [fn], used}
  var voices = new Map();   // id -> {gain, src, playing, loop, token, path}
  // Decoded music is large (half a minute of stereo is about 11 MB); pieces no voice plays
  // are let go, the least recently used first, beyond this much.
  var KEEP_BYTES = 64 * 1024 * 1024;
  var clock = 0;

  function trim() {
    var inUse = new Set();
    voices.forEach(function (v) { if (v.playing && v.path) inUse.add(v.path); });
    var idle = [];
    var total = 0;
    buffers.forEach(function (b, path) {
      if (!b.buf || inUse.has(path)) return;
      var bytes = b.buf.length * b.buf.numberOfChannels * 4;
      total += bytes;
      idle.push({ path: path, used: b.used, bytes: bytes });
    });
    idle.sort(function (a, b) { return a.used - b.used; });
    for (var i = 0; i < idle.length && total > KEEP_BYTES; i++) {
      buffers.delete(idle[i].path);
      total -= idle[i].bytes;
    }
  }

  function context() {
    if (ctx) return ctx;
    var C = window.AudioContext || window.webkitAudioContext;
    if (!C) return null;
    try { ctx = new C(); } catch (e) { ctx = null; }
    return ctx;
  }

  function buffer(path, then) {
    var b = buffers.get(path);
    if (b) b.used = ++clock;
    if (b) {
      if (b.buf || b.failed) then(b);
      else b.waiting.push(then);
      return;
    }
    b = { buf: null, failed: false, waiting: [then], used: ++clock };
    buffers.set(path, b);
    var c = context();
    fetch("assets/" + path).then(function (r) {
      if (!r.ok) throw new Error(String(r.status));
      return r.arrayBuffer();
    }).then(function (data) {
      return new Promise(function (ok, fail) { c.decodeAudioData(data, ok, fail); });
    }).then(function (decoded) {
      b.buf = decoded;
    }, function () {
      b.failed = true;
      SulvanWeb.report("sound not playable: " + path);
    }).then(function () {
      var w = b.waiting;
      b.waiting = [];
      w.forEach(function (fn) { fn(b); });
    });
  }

  function voice(id) {
    var v = voices.get(id);
    if (!v) {
      v = { gain: null, src: null, playing: false, loop: false, token: 0, level: 0, path: "" };
      voices.set(id, v);
    }
    return v;
  }

  function stopSource(v) {
    if (v.src) {
      try { v.src.onended = null; v.src.stop(); } catch (e) { /* never started */ }
      try { v.src.disconnect(); } catch (e) { /* already */ }
      v.src = null;
    }
  }

  SulvanWeb.audio = {
    // Browsers start sound only after the player touched the page.
    unlock: function () {
      var c = context();
      if (c && c.state === "suspended") c.resume().catch(function () {});
    },
    play: function (id, path, loop, level) {
      var c = context();
      var v = voice(id);
      stopSource(v);
      v.token++;
      v.loop = !!loop;
      v.level = level;
      v.path = path;
      if (!c) { v.playing = false; return; }
      // A short sound asked for before the page may make sound would only pile up.
      if (!loop && c.state !== "running") { v.playing = false; return; }
      v.playing = true;
      var token = v.token;
      buffer(path, function (b) {
        if (v.token !== token || !v.playing) return;
        if (!b.buf) { v.playing = false; return; }
        if (!v.gain) { v.gain = c.createGain(); v.gain.connect(c.destination); }
        v.gain.gain.value = v.level;
        var src = c.createBufferSource();
        src.buffer = b.buf;
        src.loop = v.loop;
        src.connect(v.gain);
        src.onended = function () { if (v.src === src) { v.playing = false; v.src = null; } };
        v.src = src;
        src.start();
        trim();
      });
    },
    stop: function (id) {
      var v = voice(id);
      v.token++;
      stopSource(v);
      v.playing = false;
      trim();
    },
    playing: function (id) {
      var v = voices.get(id);
      return v && v.playing ? 1 : 0;
    },
    level: function (id, level) {
      var v = voice(id);
      v.level = level;
      // Glide over a few milliseconds: fades set the level every frame, and jumps would click.
      if (v.gain && ctx) v.gain.gain.setTargetAtTime(level, ctx.currentTime, 0.01);
    },
    release: function (id) {
      var v = voices.get(id);
      if (!v) return;
      stopSource(v);
      if (v.gain) { try { v.gain.disconnect(); } catch (e) { /* already */ } }
      voices.delete(id);
    },
  };
})();
