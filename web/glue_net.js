// Requests, beacons, local storage and the page's address for the C++ backend.
(function () {
  "use strict";
  var running = new Map();  // id -> AbortController
  var done = [];            // finished answers, handed to the game in its next poll

  SulvanWeb.http = {
    // headers come as "name\nvalue\n..." so no parsing is needed on either side.
    send: function (id, method, url, headerText, body, timeoutMs) {
      var headers = new Headers();
      var parts = headerText ? headerText.split("\n") : [];
      for (var i = 0; i + 1 < parts.length; i += 2) {
        try { headers.append(parts[i], parts[i + 1]); } catch (e) { /* a header the browser refuses */ }
      }
      var ctl = typeof AbortController === "function" ? new AbortController() : null;
      var timer = 0;
      var finished = false;
      function finish(statusCode, text) {
        if (finished) return;
        finished = true;
        if (timer) clearTimeout(timer);
        running.delete(id);
        done.push({ id: id, status: statusCode, body: text });
      }
      if (timeoutMs > 0) {
        timer = setTimeout(function () {
          if (ctl) ctl.abort();
          finish(0, "");
        }, timeoutMs);
      }
      running.set(id, ctl);
      var init = { method: method, headers: headers, credentials: "same-origin", cache: "no-store" };
      if (ctl) init.signal = ctl.signal;
      if (body !== "" && method !== "GET" && method !== "HEAD") init.body = body;
      try {
        fetch(url, init).then(function (r) {
          return r.text().then(function (t) { finish(r.status, t); });
        }).catch(function () { finish(0, ""); });
      } catch (e) {
        finish(0, "");
      }
    },
    // Takes the next finished answer: writes id and status, returns the body (malloc'd) or 0.
    take: function (out) {
      var a = done.shift();
      if (!a) return 0;
      HEAP32[out >> 2] = a.id;
      HEAP32[(out >> 2) + 1] = a.status;
      return SulvanWeb.cstr(a.body);
    },
    beacon: function (url, body) {
      try {
        if (navigator.sendBeacon && navigator.sendBeacon(url, body)) return;
      } catch (e) { /* fall through to a kept-alive request */ }
      try {
        fetch(url, { method: "POST", body: body, keepalive: true, credentials: "same-origin" }).catch(function () {});
      } catch (e) { /* nothing more can be done while the page goes */ }
    },
  };

  SulvanWeb.storage = {
    get: function (key) {
      try {
        var v = window.localStorage.getItem(key);
        return v === null ? 0 : SulvanWeb.cstr(v);
      } catch (e) {
        return 0;
      }
    },
    has: function (key) {
      try {
        return window.localStorage.getItem(key) !== null ? 1 : 0;
      } catch (e) {
        return 0;
      }
    },
    set: function (key, value) {
      // The page's own screens (turn the phone) speak the game's language from its switch on.
      if (key === "sulvan-city-sprache" && typeof sulvanSeitenSprache === "function") sulvanSeitenSprache(value);
      try {
        window.localStorage.setItem(key, value);
        return 1;
      } catch (e) {
        return 0;
      }
    },
    remove: function (key) {
      try {
        var had = window.localStorage.getItem(key) !== null;
        window.localStorage.removeItem(key);
        return had ? 1 : 0;
      } catch (e) {
        return 0;
      }
    },
  };

  SulvanWeb.page = {
    flags: function () {
      var ua = navigator.userAgent || "";
      var touchPoints = navigator.maxTouchPoints || 0;
      var android = /Android/i.test(ua);
      // iPads report themselves as a Mac; only the touch points give them away.
      var ios = /iPhone|iPad|iPod/i.test(ua) || (/Macintosh/i.test(ua) && touchPoints > 1);
      var coarse = false;
      try { coarse = window.matchMedia && window.matchMedia("(pointer: coarse)").matches; } catch (e) { coarse = false; }
      var touch = touchPoints > 0 || coarse || ("ontouchstart" in window);
      return (android ? 1 : 0) | (ios ? 2 : 0) | (touch ? 4 : 0);
    },
    runJs: function (code) {
      var v;
      try {
        v = (0, eval)(code);
      } catch (e) {
        SulvanWeb.report("page script failed: " + e);
        return SulvanWeb.cstr("");
      }
      if (v === undefined) return SulvanWeb.cstr("");
      if (v === null) return SulvanWeb.cstr("null");
      if (typeof v === "object") {
        try { return SulvanWeb.cstr(JSON.stringify(v)); } catch (e) { return SulvanWeb.cstr(String(v)); }
      }
      return SulvanWeb.cstr(String(v));
    },
    replaceAddress: function (url) {
      try { history.replaceState(history.state, "", url); } catch (e) { SulvanWeb.report("address not replaced: " + e); }
    },
  };
})();
