// Mouse, touch and keys on the canvas, collected as events for the next frame; page hiding and
// leaving reach the game at once.
(function () {
  "use strict";
  var S = SulvanWeb.S;

  function typingInPage(e) {
    var t = e.target;
    if (!t || t === window || t === document) return false;
    var tag = (t.tagName || "").toLowerCase();
    return tag === "input" || tag === "textarea" || tag === "select" || t.isContentEditable;
  }

  function position(e) {
    var c = S.canvas;
    var r = c.getBoundingClientRect();
    var fx = r.width > 0 ? c.width / r.width : 1;
    var fy = r.height > 0 ? c.height / r.height : 1;
    return [(e.clientX - r.left) * fx, (e.clientY - r.top) * fy];
  }

  // Events of a finger carry the screen's pixels per CSS pixel: the game sizes what a finger
  // can hit in CSS pixels.
  function finger(e, ev) {
    if (e.pointerType !== "mouse") ev.finger = window.devicePixelRatio || 1;
    return ev;
  }

  function push(ev) {
    if (S.events.length > 2048) S.events.shift();  // a stalled tab must not grow without end
    S.events.push(ev);
  }

  function audioUnlock() {
    if (SulvanWeb.audio && SulvanWeb.audio.unlock) SulvanWeb.audio.unlock();
  }

  // Keys that the page would otherwise use to scroll or leave the canvas.
  var KEEP = { Tab: 1, Backspace: 1, " ": 1, Spacebar: 1, ArrowLeft: 1, ArrowRight: 1, ArrowUp: 1,
               ArrowDown: 1, PageUp: 1, PageDown: 1, Home: 1, End: 1, F9: 1 };

  function listen(c) {
    c.style.touchAction = "none";
    c.addEventListener("contextmenu", function (e) { e.preventDefault(); });
    c.addEventListener("pointerdown", function (e) {
      audioUnlock();
      if (S.pointer !== -1 && e.pointerId !== S.pointer && e.pointerType !== "mouse") return;
      S.pointer = e.pointerId;
      try { c.setPointerCapture(e.pointerId); } catch (err) { /* pointer already gone */ }
      var p = position(e);
      var buttons = e.pointerType === "mouse" ? e.buttons : 1;
      // A finger has no hover: move there first so the widget under it knows it is hovered.
      if (e.pointerType !== "mouse") push(finger(e, { t: "move", x: p[0], y: p[1], buttons: 0 }));
      push(finger(e, { t: "down", x: p[0], y: p[1], button: e.pointerType === "mouse" ? e.button : 0, buttons: buttons }));
      e.preventDefault();
    });
    c.addEventListener("pointermove", function (e) {
      if (e.pointerType !== "mouse" && e.pointerId !== S.pointer) return;
      var p = position(e);
      // A second mouse button pressed or let go while another is held comes as a move.
      if (e.pointerType === "mouse" && e.button >= 0) {
        var bit = e.button === 0 ? 1 : e.button === 1 ? 4 : e.button === 2 ? 2 : 0;
        if (bit) {
          push({ t: (e.buttons & bit) ? "down" : "up", x: p[0], y: p[1], button: e.button, buttons: e.buttons });
          return;
        }
      }
      push(finger(e, { t: "move", x: p[0], y: p[1], buttons: e.pointerType === "mouse" ? e.buttons : 1 }));
    });
    function up(e) {
      if (e.pointerType !== "mouse" && e.pointerId !== S.pointer) return;
      var p = position(e);
      push(finger(e, { t: "up", x: p[0], y: p[1], button: e.pointerType === "mouse" ? e.button : 0,
                       buttons: e.pointerType === "mouse" ? e.buttons : 0 }));
      S.pointer = -1;
    }
    // A finger's press does not count as a gesture that may start sound, its release does.
    c.addEventListener("pointerup", function (e) { audioUnlock(); up(e); });
    c.addEventListener("pointercancel", up);
    c.addEventListener("wheel", function (e) {
      var d = e.deltaY;
      var notches = e.deltaMode === 1 ? d / 3 : e.deltaMode === 2 ? d : d / 100;
      var p = position(e);
      push({ t: "wheel", x: p[0], y: p[1], wheel: -notches, buttons: e.buttons });
      e.preventDefault();
    }, { passive: false });

    window.addEventListener("keydown", function (e) {
      if (typingInPage(e)) return;
      audioUnlock();
      push({ t: "keydown", key: e.key, code: e.code, repeat: e.repeat });
      // Typed text goes out even before the game has turned text input on: a click on a
      // field and the first letters often arrive within one frame. Unfocused, it is ignored.
      var altGr = e.getModifierState && e.getModifierState("AltGraph");  // "@" and "€" on German keys
      if ((altGr || (!e.ctrlKey && !e.metaKey && !e.altKey)) && Array.from(e.key).length === 1) {
        push({ t: "text", text: e.key });
        if (S.textInput) e.preventDefault();
      }
      if (KEEP[e.key]) e.preventDefault();
    });
    window.addEventListener("keyup", function (e) {
      if (typingInPage(e)) return;
      push({ t: "keyup", key: e.key, code: e.code, repeat: false });
    });
    window.addEventListener("paste", function (e) {
      if (!S.textInput || typingInPage(e)) return;
      var text = (e.clipboardData && e.clipboardData.getData("text")) || "";
      text = text.replace(/[\r\n\t]+/g, " ");
      if (text) push({ t: "text", text: text });
      e.preventDefault();
    });
    window.addEventListener("blur", function () { push({ t: "blur" }); });
    window.addEventListener("focus", function () { push({ t: "focus" }); });
    // Hiding stops the frames, so the game hears of it at once, inside the event.
    document.addEventListener("visibilitychange", function () {
      if (typeof _sulvan_web_page_event === "function") _sulvan_web_page_event(document.hidden ? 1 : 2);
    });
    // Back from the browser's page cache: as if the tab had been hidden and is shown again.
    window.addEventListener("pageshow", function (e) {
      if (e.persisted && typeof _sulvan_web_page_event === "function") _sulvan_web_page_event(2);
    });
    window.addEventListener("pagehide", function () {
      if (typeof _sulvan_web_page_event === "function") _sulvan_web_page_event(3);
    });
  }

  SulvanWeb.input = { listen: listen };
})();
