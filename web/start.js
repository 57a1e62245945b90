// Settings of the game module, read by sulvan-city.js when it starts, and a check that the
// browser can run it at all.
var sulvanZuAlt = false;
var Module = {
  print: function (text) { console.log(text); },
  printErr: function (text) { console.warn(text); },
  onAbort: function (what) {
    var box = document.getElementById("laden");
    var text = document.getElementById("laden-text");
    if (box) { box.style.display = "flex"; box.className = "fehler"; }
    if (text && !sulvanZuAlt) text.textContent = "Das Spiel konnte nicht starten. / The game could not start.";
    console.error("game stopped: " + what);
  },
};
(function () {
  var text = document.getElementById("laden-text");
  // The game's waiting code hands over with WebAssembly tail calls (return_call).
  var tailCall = new Uint8Array([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0, 1, 4, 1, 0x60, 0, 0, 3, 2, 1, 0,
                                 0x0a, 6, 1, 4, 0, 0x12, 0, 0x0b]);
  if (typeof WebAssembly !== "object" || !WebAssembly.validate(tailCall)) {
    sulvanZuAlt = true;
    if (text) {
      text.textContent = "Dieser Browser ist zu alt für das Spiel. / This browser is too old for the game.";
    }
  }
})();
