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
  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    sulvanZuAlt = true;
    if (text) {
      text.textContent = "Dieser Browser ist zu alt für das Spiel. / This browser is too old for the game.";
    }
  }
})();

// The page's own texts follow the game's language, which the game keeps in local storage (it
// starts in English until the player switches).
function sulvanSeitenSprache(sprache) {
  document.documentElement.lang = sprache === "de" ? "de" : "en";
}
(function () {
  var gemerkt = null;
  try { gemerkt = window.localStorage.getItem("sulvan-city-sprache"); } catch (e) { /* no storage */ }
  sulvanSeitenSprache(gemerkt);
})();
