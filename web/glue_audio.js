// Sound through Web Audio: one decoded buffer per file, one gain node per voice.
(function () {
  "use strict";
  var ctx = null;
  var buffers = new Map();  // path -> {buf, failed, waiting: [fn]}
  var voices = new Map();   // id -> {gain, src, playing, loop, token}

  function context() {
    if (ctx) return ctx;
    var C = window.AudioContext || window.webkitAudioContext;
    if (!C) return null;
    try { ctx = new C(); } catch (e) { ctx = null; }
    return ctx;
  }

  function buffer(path, then) {
    var b = buffers.get(path);
    if (b) {
      if (b.buf || b.failed) then(b);
      else b.waiting.push(then);
      return;
    }
    b = { buf: null, failed: false, waiting: [then] };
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
      v = { gain: null, src: null, playing: false, loop: false, token: 0, level: 0 };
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
      });
    },
    stop: function (id) {
      var v = voice(id);
      v.token++;
      stopSource(v);
      v.playing = false;
    },
    playing: function (id) {
      var v = voices.get(id);
      return v && v.playing ? 1 : 0;
    },
    level: function (id, level) {
      var v = voice(id);
      v.level = level;
      if (v.gain) v.gain.gain.value = level;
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
