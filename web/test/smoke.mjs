// Opens the browser build in headless Chromium, on a desktop-sized and on a phone-sized
// viewport, and checks that the game starts, draws and keeps drawing.
//   node smoke.mjs --url http://127.0.0.1:PORT/ --out DIR [--wasm FILE] [--chromium PATH]
//                  [--only-probe | --only-page] [--slow]
import { chromium } from "playwright-core";
import fs from "node:fs";
import path from "node:path";

function arg(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}
const base = arg("--url", "http://127.0.0.1:8000/");
const outDir = arg("--out", ".");
const wasmFile = arg("--wasm", "");
const executablePath = arg("--chromium", "/usr/bin/chromium");
const FIRST_FRAME_MS = Number(arg("--first-frame-ms", "60000"));
const BROWSERTEST_MS = Number(arg("--browsertest-ms", "90000"));
const slowPath = process.argv.includes("--slow");  // the server answers /langsam late
const onlyProbe = process.argv.includes("--only-probe");
const onlyPage = process.argv.includes("--only-page");  // the game on a desktop and its page pieces

const failures = [];
const say = (line) => console.log("browser: " + line);
const fail = (line) => { failures.push(line); console.log("browser: FAIL " + line); };

// The check of the "BROWSERTEST" line is active only when the game has such a line at all.
const hasBrowserTest = wasmFile !== "" && fs.existsSync(wasmFile) &&
  fs.readFileSync(wasmFile).includes(Buffer.from("BROWSERTEST "));

const flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", "--mute-audio"];
if (typeof process.getuid === "function" && process.getuid() === 0) flags.push("--no-sandbox");

// expected: a pattern of addresses the page is meant to find missing or cut short.
function watch(page, tag, expected = null) {
  const log = { lines: [], errors: [] };
  page.on("console", (m) => log.lines.push(m.text()));
  // The page loads nothing from other hosts.
  page.on("request", (r) => {
    const u = r.url();
    if (u.startsWith("data:") || u.startsWith("blob:")) return;
    if (new URL(u).origin !== new URL(base).origin && !(expected && expected.test(u))) {
      fail(`${tag}: the page asked another host for ${u}`);
    }
  });
  page.on("pageerror", (e) => log.errors.push(String(e && e.message ? e.message : e)));
  page.on("requestfailed", (r) => {
    if (!(expected && expected.test(r.url()))) say(`${tag}: request failed ${r.url()} (${r.failure()?.errorText})`);
  });
  page.on("response", (r) => {
    if (r.status() >= 400 && !r.url().includes("/api/") && !(expected && expected.test(r.url()))) say(`${tag}: ${r.status()} for ${r.url()}`);
  });
  return log;
}

// Waits for the first drawn frame; returns its time after the start of the page load, in ms.
async function firstFrame(page, tag) {
  try {
    await page.waitForFunction(() => typeof window.sulvanErstesBild === "number", null,
      { timeout: FIRST_FRAME_MS, polling: 100 });
  } catch (e) {
    fail(`${tag}: no frame drawn within ${FIRST_FRAME_MS / 1000} s`);
    return null;
  }
  return page.evaluate(() => window.sulvanErstesBild);
}

async function open(page, tag, url) {
  const answer = await page.goto(url, { waitUntil: "load", timeout: FIRST_FRAME_MS });
  if (!answer || answer.status() !== 200) {
    fail(`${tag}: the page answered ${answer ? answer.status() : "nothing"}`);
    return null;
  }
  return firstFrame(page, tag);
}

// A blank canvas is one colour all over (black bars and all); a drawn one has many.
async function canvasColours(page) {
  return page.evaluate(() => {
    const c = document.getElementById("spiel");
    const g = c.getContext("2d");
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    const step = Math.max(4, Math.floor(d.length / 4 / 20000)) * 4;
    for (let i = 0; i < d.length; i += step) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    return { colours: seen.size, width: c.width, height: c.height };
  });
}

// The page's "turn your phone" screen: whether it shows, and the language of its shown text.
async function turnScreen(page) {
  return page.evaluate(() => {
    const box = document.getElementById("quer");
    const shown = !!box && getComputedStyle(box).display !== "none";
    const texts = box ? Array.from(box.querySelectorAll("p")).filter((p) => getComputedStyle(p).display !== "none") : [];
    return { shown, langs: texts.map((p) => p.lang).join(",") };
  });
}

async function framesAdvance(page, tag, what) {
  const before = await page.evaluate(() => SulvanWeb.S.frames);
  try {
    await page.waitForFunction((n) => SulvanWeb.S.frames > n + 2, before, { timeout: 5000 });
  } catch (e) {
    fail(`${tag}: frames stopped ${what}`);
  }
}

function checkErrors(log, tag) {
  for (const e of log.errors) fail(`${tag}: script error: ${e}`);
}

async function desktop(browser) {
  const tag = "desktop";
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const log = watch(page, tag);
  const t = await open(page, tag, new URL("?browsertest", base).href);
  if (t !== null) {
    say(`${tag}: first frame ${Math.round(t)} ms after the start of the page load`);
    await framesAdvance(page, tag, "after the first frame");
    const rate = await page.evaluate(() => new Promise((done) => {
      const n0 = SulvanWeb.S.frames, t0 = performance.now();
      setTimeout(() => done((SulvanWeb.S.frames - n0) * 1000 / (performance.now() - t0)), 2000);
    }));
    say(`${tag}: ${rate.toFixed(1)} frames per second over 2 s (measured, not judged)`);
    const flagsSeen = await page.evaluate(() => SulvanWeb.page.flags());
    if (flagsSeen & 4) fail(`${tag}: a desktop without touch reports a touch screen`);

    // A hidden tab must reach the game inside the event and leave the loop running after it.
    await page.evaluate(() => {
      Object.defineProperty(document, "hidden", { value: true, configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
      Object.defineProperty(document, "hidden", { value: false, configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await framesAdvance(page, tag, "after the tab was hidden and shown");

    if (hasBrowserTest) {
      try {
        const deadline = Date.now() + BROWSERTEST_MS;
        while (Date.now() < deadline && !log.lines.some((l) => l.startsWith("BROWSERTEST "))) {
          await page.waitForTimeout(200);
        }
        await page.waitForTimeout(1500);  // a second line would come right after the first
      } catch (e) { /* judged below */ }
      const lines = log.lines.filter((l) => l.startsWith("BROWSERTEST "));
      if (lines.length !== 1) fail(`${tag}: ${lines.length} lines begin with "BROWSERTEST " (expected exactly 1)`);
      else if (lines[0] !== "BROWSERTEST OK") fail(`${tag}: ${lines[0]}`);
      else say(`${tag}: BROWSERTEST OK`);
    } else {
      say(`${tag}: this build has no browser test yet; checking rendering only`);
      await page.waitForTimeout(1000);
    }
    const c = await canvasColours(page);
    if (c.colours < 8) fail(`${tag}: the canvas looks blank (${c.colours} colours)`);
    else say(`${tag}: canvas ${c.width} x ${c.height} with ${c.colours} colours`);
  }
  await page.screenshot({ path: path.join(outDir, "screenshot.png") });
  checkErrors(log, tag);
  fs.writeFileSync(path.join(outDir, "console-desktop.txt"), log.lines.join("\n") + "\n");
  await context.close();
}

async function phone(browser) {
  const tag = "phone";
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
    userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) " +
      "Chrome/156.0.0.0 Mobile Safari/537.36",
  });
  const page = await context.newPage();
  const log = watch(page, tag);
  const t = await open(page, tag, base);
  if (t !== null) {
    say(`${tag}: first frame ${Math.round(t)} ms after the start of the page load`);
    const flagsSeen = await page.evaluate(() => SulvanWeb.page.flags());
    if (!(flagsSeen & 1)) fail(`${tag}: an Android browser is not reported as Android`);
    if (!(flagsSeen & 4)) fail(`${tag}: a touch screen is not reported`);

    // Drawn at the screen's density, not blown up from CSS pixels.
    const c = await canvasColours(page);
    if (c.width !== 390 * 3 || c.height !== 844 * 3) fail(`${tag}: canvas is ${c.width} x ${c.height}, not 1170 x 2532`);
    if (c.colours < 8) fail(`${tag}: the canvas looks blank (${c.colours} colours)`);
    else say(`${tag}: canvas ${c.width} x ${c.height} with ${c.colours} colours`);

    // A tap is a press and a release at the finger, in canvas coordinates (centre of the canvas).
    await page.touchscreen.tap(195, 422);
    await framesAdvance(page, tag, "after a tap");

    // The page's text prompt: title as plain text, value prefilled, Enter confirms, Escape cancels.
    const prompt = await page.evaluate(() => {
      sulvanFrage("<b>Code</b>", "laterne", "OK", "Abbrechen");
      const layer = document.getElementById("sulvan-eingabe");
      const input = layer && layer.querySelector("input");
      return {
        open: !!layer, answer: window.sulvanAntwort,
        title: layer ? layer.querySelector(".sulvan-titel").textContent : "",
        markup: layer ? layer.querySelectorAll("b").length : -1,
        value: input ? input.value : null, focused: document.activeElement === input,
        caps: input ? input.getAttribute("autocapitalize") : null,
        buttons: layer ? Array.from(layer.querySelectorAll("button")).map((b) => b.textContent) : [],
      };
    });
    if (!prompt.open) fail(`${tag}: the text prompt did not open`);
    if (prompt.answer !== null) fail(`${tag}: the answer is not null while the prompt is open`);
    if (prompt.title !== "<b>Code</b>" || prompt.markup !== 0) fail(`${tag}: the prompt title was taken as markup`);
    if (prompt.value !== "laterne" || !prompt.focused) fail(`${tag}: the prompt field is not prefilled and focused`);
    if (prompt.caps !== "characters") fail(`${tag}: the prompt field does not capitalise`);
    if (prompt.buttons.join("|") !== "Abbrechen|OK") fail(`${tag}: prompt buttons are ${prompt.buttons.join("|")}`);
    await page.keyboard.type("-1234");
    await page.keyboard.press("Enter");
    const ok = await page.evaluate(() => [window.sulvanAntwort, !!document.getElementById("sulvan-eingabe")]);
    if (ok[0] !== JSON.stringify({ ok: true, text: "laterne-1234" }) || ok[1]) fail(`${tag}: prompt OK gave ${ok[0]}`);
    // A second prompt replaces an open one; Escape cancels with the text as it stands.
    const second = await page.evaluate(() => {
      sulvanFrage("A", "1", "OK", "X");
      sulvanFrage("B", "2", "OK", "X");
      return document.querySelectorAll("#sulvan-eingabe").length;
    });
    if (second !== 1) fail(`${tag}: ${second} prompts open after opening two`);
    await page.keyboard.press("Escape");
    const cancelled = await page.evaluate(() => window.sulvanAntwort);
    if (cancelled !== JSON.stringify({ ok: false, text: "2" })) fail(`${tag}: prompt cancel gave ${cancelled}`);
    await framesAdvance(page, tag, "after the prompt");
    await page.screenshot({ path: path.join(outDir, "screenshot_phone.png") });

    // Upright, the page asks to turn the phone, in the game's language, which follows a switch.
    const upright = await turnScreen(page);
    if (!upright.shown) fail(`${tag}: upright, the page does not ask to turn the phone`);
    if (upright.langs !== "en") fail(`${tag}: the turn screen speaks "${upright.langs}", not the game's "en"`);
    await page.evaluate(() => SulvanWeb.storage.set("sulvan-city-sprache", "de"));
    const german = await turnScreen(page);
    if (german.langs !== "de") fail(`${tag}: after the switch to German the turn screen speaks "${german.langs}"`);
    await page.screenshot({ path: path.join(outDir, "screenshot_phone_drehen_de.png") });
    await page.evaluate(() => SulvanWeb.storage.set("sulvan-city-sprache", "en"));

    // Turned sideways: the canvas follows the new viewport at the next frame.
    await page.setViewportSize({ width: 844, height: 390 });
    await framesAdvance(page, tag, "after turning the phone");
    const turned = await canvasColours(page);
    if (turned.width !== 844 * 3 || turned.height !== 390 * 3) {
      fail(`${tag}: turned canvas is ${turned.width} x ${turned.height}, not 2532 x 1170`);
    }
    if (turned.colours < 8) fail(`${tag}: the turned canvas looks blank (${turned.colours} colours)`);
    if ((await turnScreen(page)).shown) fail(`${tag}: sideways, the turn screen still covers the game`);
    await page.screenshot({ path: path.join(outDir, "screenshot_phone_quer.png") });
  } else {
    await page.screenshot({ path: path.join(outDir, "screenshot_phone.png") });
  }
  checkErrors(log, tag);
  fs.writeFileSync(path.join(outDir, "console-phone.txt"), log.lines.join("\n") + "\n");
  await context.close();
}

// The backend's own checks, run by a separate page (built only for this test).
// finger: press, drag and release with a finger instead of the mouse.
async function probe(browser, finger = false) {
  const tag = finger ? "probe (finger)" : "probe";
  // Narrower than the canvas, so the mapping from the letterboxed view back to the canvas counts.
  const context = await browser.newContext({ viewport: { width: 1000, height: 720 }, hasTouch: finger });
  const page = await context.newPage();
  const log = watch(page, tag, /gibt-es-nicht|langsam|127\.0\.0\.1:9\//);
  const answer = await page.goto(new URL("probe.html?probe=1" + (slowPath ? "&langsam=1" : ""), base).href, { waitUntil: "load", timeout: FIRST_FRAME_MS });
  if (!answer || answer.status() !== 200) {
    say(`${tag}: no probe page; backend checks skipped`);
    await context.close();
    return;
  }
  const seen = (prefix) => log.lines.some((l) => l.startsWith(prefix));
  const until = async (prefix, ms) => {
    const deadline = Date.now() + ms;
    while (Date.now() < deadline && !seen(prefix) && !log.errors.length) await page.waitForTimeout(100);
    return seen(prefix);
  };
  if (!(await until("PROBE READY", FIRST_FRAME_MS))) {
    fail(`${tag}: the probe did not start`);
  } else {
    await page.evaluate(() => {
      Object.defineProperty(document, "hidden", { value: true, configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
      Object.defineProperty(document, "hidden", { value: false, configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    // Canvas (100, 100) and (640, 360) in the 1000 x 720 view.
    if (finger) {
      const cdp = await context.newCDPSession(page);
      const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
      await touch("touchStart", [{ x: 78.125, y: 156.875 }]);
      await touch("touchMove", [{ x: 300, y: 250 }]);
      await touch("touchMove", [{ x: 500, y: 360 }]);
      await touch("touchEnd", []);
      await page.mouse.move(500, 360);  // the wheel below turns where the mouse is
    } else {
      await page.mouse.move(78.125, 156.875);
      await page.mouse.down();
      await page.mouse.move(500, 360, { steps: 4 });
      await page.mouse.up();
    }
    await page.mouse.wheel(0, -100);
    await page.keyboard.down("m");
    await page.waitForTimeout(100);
    await page.keyboard.down("m");  // held: comes as a repeat
    await page.waitForTimeout(100);
    await page.keyboard.up("m");
    // A key of a German layout (the driver's keyboard knows only the US one).
    await page.evaluate(() => {
      window.dispatchEvent(new KeyboardEvent("keydown", { key: "\u00c4", code: "Quote", bubbles: true }));
      window.dispatchEvent(new KeyboardEvent("keyup", { key: "\u00c4", code: "Quote", bubbles: true }));
    });
    await page.keyboard.type("1 z");
    // The right button pressed and let go while the left one is held.
    await page.mouse.move(500, 360);
    await page.mouse.down();
    await page.mouse.down({ button: "right" });
    await page.mouse.up({ button: "right" });
    await page.mouse.up();
    await page.waitForTimeout(100);
    await page.evaluate(() => { window.probeEingabeFertig = true; });
    if (!(await until("PROBE DONE", 30000))) fail(`${tag}: the probe did not finish`);
  }
  const lines = log.lines.filter((l) => l.startsWith("PROBE ") && l !== "PROBE READY" && !l.startsWith("PROBE DONE"));
  for (const l of lines) if (!l.endsWith(" ok")) fail(`${tag}: ${l.substring(6)}`);
  say(`${tag}: ${lines.filter((l) => l.endsWith(" ok")).length} of ${lines.length} backend checks ok`);
  checkErrors(log, tag);
  fs.writeFileSync(path.join(outDir, finger ? "console-probe-finger.txt" : "console-probe.txt"), log.lines.join("\n") + "\n");
  await context.close();
}

// A browser without WebAssembly is told so instead of getting a broken page.
async function oldBrowser(browser) {
  const tag = "old browser";
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.addInitScript(() => {
    delete window.WebAssembly;
  });
  await page.goto(base, { waitUntil: "load", timeout: FIRST_FRAME_MS });
  await page.waitForTimeout(500);
  const text = await page.evaluate(() => document.getElementById("laden-text").textContent);
  if (!text.includes("too old")) fail(`${tag}: the loading line says "${text}"`);
  else say(`${tag}: told it is too old`);
  await context.close();
}

// The page pieces of the game against the reference server: the "code" query, the remembered
// language and the beacons that leaving the page sends.
async function pagePieces(browser) {
  const tag = "page";
  const untilTrue = async (page, fn, arg, ms = FIRST_FRAME_MS) => {
    try {
      await page.waitForFunction(fn, arg, { timeout: ms, polling: 100 });
      return true;
    } catch (e) {
      return false;
    }
  };
  const storedCode = (page) => page.evaluate(() => localStorage.getItem("sulvan-city-code"));

  // A first start gets a code from the server and keeps the packet for leaving the page.
  let context = await browser.newContext();
  let page = await context.newPage();
  let log = watch(page, tag);
  if ((await open(page, tag, base)) === null) { await context.close(); return; }
  if (!(await untilTrue(page, () => !!localStorage.getItem("sulvan-city-code") && !!window.sulvanStand))) {
    fail(`${tag}: the game got no code or keeps no packet for leaving the page`);
    await context.close();
    return;
  }
  const code = await storedCode(page);
  say(`${tag}: the game plays ${code}`);
  const beacons = [];
  page.on("request", (r) => { if (r.method() === "POST" && r.url().includes(code)) beacons.push(r); });
  await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent("pagehide", { persisted: false })));
  await page.waitForTimeout(1000);
  // Leaving saves first, so the packet sent is the one kept after that save.
  const stand = await page.evaluate(() => window.sulvanStand);
  const sent = beacons.map((r) => [new URL(r.url()).pathname, r.postData()]);
  if (sent.length !== 2) {
    fail(`${tag}: leaving the page sent ${sent.length} beacons, not 2`);
  } else {
    const packet = JSON.parse(sent[0][1] || "null");
    if (sent[0][0] !== `/api/stand/${code}` || sent[0][1] !== stand.inhalt || !packet || !packet.stand || !packet.stand.stadt) {
      fail(`${tag}: the first beacon is not the last save (${sent[0][0]})`);
    } else if (sent[1][0] !== `/api/sitzung/${code}` || JSON.parse(sent[1][1] || "{}").freigeben !== true) {
      fail(`${tag}: the second beacon does not free the session (${sent[1][0]})`);
    } else {
      say(`${tag}: leaving the page sends the last save and frees the session`);
    }
  }
  checkErrors(log, tag);
  await context.close();

  // The "code" query: taken over and removed (known), removed but ignored (unknown), kept
  // (not shaped like a code).
  const cases = [
    { query: `?code=${code.toLowerCase()}&x=1`, search: "?x=1", taken: true },
    { query: "?code=BOJE-8264-WOLKE", search: "", taken: false },
    { query: "?code=hallo", search: "?code=hallo", taken: false },
  ];
  for (const c of cases) {
    context = await browser.newContext();
    page = await context.newPage();
    log = watch(page, tag);
    if ((await open(page, tag, new URL(c.query, base).href)) !== null) {
      // Done once the game holds a code of its own or the one it took.
      await untilTrue(page, () => !!localStorage.getItem("sulvan-city-code") && !!window.sulvanStand);
      await page.waitForTimeout(300);
      const search = await page.evaluate(() => location.search);
      const kept = await storedCode(page);
      if (search !== c.search) fail(`${tag}: ${c.query} left the address at "${search}", not "${c.search}"`);
      else if ((kept === code) !== c.taken) fail(`${tag}: ${c.query} made the game play ${kept}`);
      else say(`${tag}: ${c.query} -> address "${search}", plays ${c.taken ? "that code" : "its own code"}`);
    }
    checkErrors(log, tag);
    await context.close();
  }

  // A remembered language the game does not know starts in English; L switches to German.
  context = await browser.newContext();
  page = await context.newPage();
  log = watch(page, tag);
  await page.addInitScript(() => {
    if (!sessionStorage.getItem("gesetzt")) { localStorage.setItem("sulvan-city-sprache", "fr"); sessionStorage.setItem("gesetzt", "1"); }
  });
  if ((await open(page, tag, new URL("?browsertest", base).href)) !== null) {
    await page.waitForTimeout(500);
    await page.keyboard.press("l");
    const switched = await untilTrue(page, () => localStorage.getItem("sulvan-city-sprache") === "de", null, 5000);
    if (!switched) {
      fail(`${tag}: with "fr" remembered, L stored "${await page.evaluate(() => localStorage.getItem("sulvan-city-sprache"))}", not "de"`);
    } else {
      say(`${tag}: "fr" remembered starts in English, L switches to German`);
    }
    await page.screenshot({ path: path.join(outDir, "screenshot_de.png") });
  }
  checkErrors(log, tag);
  await context.close();
}

let browser;
try {
  browser = await chromium.launch({ executablePath, args: flags, headless: true, timeout: 60000 });
  if (!onlyProbe) {
    await desktop(browser);
    if (!onlyPage) {
      await phone(browser);
      await oldBrowser(browser);
    }
    if (!slowPath) await pagePieces(browser);
  }
  if (!onlyPage) {
    await probe(browser);
    if (!onlyProbe) await probe(browser, true);
  }
} catch (e) {
  fail("the browser run broke off: " + (e && e.message ? e.message.split("\n")[0] : e));
} finally {
  if (browser) await browser.close().catch(() => {});
}
if (failures.length) {
  console.log(`browser: ${failures.length} check(s) failed`);
  process.exit(1);
}
say("all checks passed");
