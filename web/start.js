// Settings of the game module, read by sulvan-city.js when it starts.
var Module = {
  print: function (text) { console.log(text); },
  printErr: function (text) { console.warn(text); },
  onAbort: function (what) {
    var box = document.getElementById("laden");
    var text = document.getElementById("laden-text");
    if (box) { box.style.display = "flex"; box.className = "fehler"; }
    if (text) text.textContent = "Das Spiel konnte nicht starten. / The game could not start.";
    console.error("game stopped: " + what);
  },
};
if (typeof WebAssembly !== "object") {
  document.getElementById("laden-text").textContent =
    "Dieser Browser kann das Spiel nicht ausführen. / This browser cannot run the game.";
}
