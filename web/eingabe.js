// The page's own text prompt for phones and tablets, where typing into text drawn on the
// canvas is awkward. The game calls sulvanFrage(title, value, okText, cancelText) and then
// reads sulvanAntwort once per frame: null while open, then the JSON text {"ok", "text"}.
window.sulvanAntwort = null;
window.sulvanFrage = function (titel, wert, okText, abbruchText) {
  "use strict";
  window.sulvanAntwort = null;
  var alt = document.getElementById("sulvan-eingabe");
  if (alt && alt.parentNode) alt.parentNode.removeChild(alt);

  var layer = document.createElement("div");
  layer.id = "sulvan-eingabe";
  var ls = layer.style;
  ls.position = "fixed";
  ls.left = "0"; ls.top = "0"; ls.right = "0"; ls.bottom = "0";
  ls.zIndex = "99998";
  ls.background = "rgba(10, 14, 40, 0.8)";
  ls.font = "18px system-ui, -apple-system, 'Segoe UI', Roboto, sans-serif";
  ls.userSelect = "text";

  var box = document.createElement("div");
  var bs = box.style;
  bs.position = "absolute";
  bs.top = "8vh";
  bs.left = "50%";
  bs.transform = "translateX(-50%)";
  bs.width = "min(460px, 90vw)";
  bs.boxSizing = "border-box";
  bs.background = "#1b2350";
  bs.border = "2px solid #ffd66b";
  bs.borderRadius = "12px";
  bs.color = "#fff";
  bs.padding = "16px";

  var title = document.createElement("div");
  title.className = "sulvan-titel";
  title.textContent = String(titel == null ? "" : titel);  // plain text, never markup
  title.style.marginBottom = "10px";

  var input = document.createElement("input");
  input.type = "text";
  input.value = String(wert == null ? "" : wert);
  input.setAttribute("autocapitalize", "characters");
  input.setAttribute("autocomplete", "off");
  input.setAttribute("autocorrect", "off");
  input.spellcheck = false;
  var is = input.style;
  is.display = "block";
  is.width = "100%";
  is.boxSizing = "border-box";
  is.fontSize = "20px";
  is.padding = "8px";
  is.borderRadius = "6px";
  is.border = "1px solid #ffd66b";

  var row = document.createElement("div");
  row.style.display = "flex";
  row.style.justifyContent = "flex-end";
  row.style.gap = "10px";
  row.style.marginTop = "14px";

  function button(text, gold) {
    var b = document.createElement("button");
    b.type = "button";
    b.textContent = String(text == null ? "" : text);
    var s = b.style;
    s.font = "inherit";
    s.padding = "8px 18px";
    s.borderRadius = "8px";
    s.border = "1px solid #ffd66b";
    s.background = gold ? "#ffd66b" : "transparent";
    s.color = gold ? "#1b2350" : "#fff";
    s.cursor = "pointer";
    return b;
  }
  var cancel = button(abbruchText, false);
  var ok = button(okText, true);

  function close(confirmed) {
    window.sulvanAntwort = JSON.stringify({ ok: confirmed, text: input.value });
    if (layer.parentNode) layer.parentNode.removeChild(layer);
  }
  ok.addEventListener("click", function () { close(true); });
  cancel.addEventListener("click", function () { close(false); });
  input.addEventListener("keydown", function (e) {
    if (e.key === "Enter") { e.preventDefault(); close(true); }
    else if (e.key === "Escape" || e.key === "Esc") { e.preventDefault(); close(false); }
  });

  row.appendChild(cancel);
  row.appendChild(ok);
  box.appendChild(title);
  box.appendChild(input);
  box.appendChild(row);
  layer.appendChild(box);
  document.body.appendChild(layer);
  input.focus();
  try { input.setSelectionRange(input.value.length, input.value.length); } catch (e) { /* not a text box */ }
};
