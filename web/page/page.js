// The page around the game: checks what the browser can do, loads the game
// with a progress bar, keeps saved progress in the browser's storage, pauses
// the game when the page is put away, starts the offline copy, and lets tests
// talk to the game through window.onet.command(line).
(function () {
  'use strict';

  // This release's game files, named by their contents, and their sizes in bytes.
  const GAME = @GAME@;

  const dataDir = '/data';
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');
  const status = document.getElementById('status');
  const announcer = document.getElementById('announcer');

  function showProblem(text) {
    loading.hidden = true;
    const problem = document.getElementById('problem');
    problem.textContent = text;
    problem.hidden = false;
  }

  function hasWebGL() {
    try {
      const probe = document.createElement('canvas');
      return !!(probe.getContext('webgl') || probe.getContext('experimental-webgl'));
    } catch (e) {
      return false;
    }
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showProblem('This browser cannot run Onet: it lacks WebAssembly. ' +
                'An up-to-date Chrome, Firefox or Safari has it.');
    return;
  }
  if (!hasWebGL()) {
    showProblem('This browser cannot run Onet: WebGL is missing or switched off. ' +
                'Turn on hardware acceleration, or try an up-to-date browser.');
    return;
  }

  // What tests and the curious can ask the running game.
  const onet = {
    // The game files this page loads.
    files: GAME,
    // Bytes of the game files arrived so far, of how many.
    loaded: { bytes: 0, of: GAME.sizes.js + GAME.sizes.wasm + GAME.sizes.data },
    // Milliseconds from navigation to the game's first frame on screen.
    firstFrameMs: null,
    // True when the browser refused persistent storage (private browsing).
    storageRefused: false,
    // One line of the driver protocol in, its answer line out.
    command(line) {
      if (!onet.firstFrameMs) return '{"ok":false,"error":"the game has not started"}';
      return Module.ccall('onet_command', 'string', ['string'], [line]);
    },
    // The notice the game last put over the page, and the texts SHARE handed on.
    notice: null,
    shared: [],
    // The sound output's state: "suspended" until the first tap, then "running".
    audioState() {
      return Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none';
    },
  };
  window.onet = onet;

  // Saved progress: the data folder is a copy of the browser's storage, read
  // before the game starts and written back after each save, one write at a time.
  let saving = false;
  let saveAgain = false;
  // Set once another tab plays: this tab's copy is stale from then on.
  let stoppedForOtherTab = false;
  // The game's values of each save, kept at once where a reload right after finds them.
  const pageCopy = '/tmp/onet-progress.json';
  function keepPageCopy() {
    try {
      localStorage.setItem('onet-progress', FS.readFile(pageCopy, { encoding: 'utf8' }));
    } catch (error) {
      console.warn('onet: could not keep a copy of the progress:', error);
    }
  }
  function handPageCopyToGame() {
    try {
      const copy = localStorage.getItem('onet-progress');
      if (copy) FS.writeFile(pageCopy, copy);
    } catch (error) {
      console.warn('onet: no copy of the progress to hand over:', error);
    }
  }

  function saveProgress() {
    if (onet.storageRefused || stoppedForOtherTab) return;
    if (saving) {
      saveAgain = true;
      return;
    }
    saving = true;
    FS.syncfs(false, (error) => {
      saving = false;
      if (error) console.warn('onet: could not write saved progress:', error);
      if (saveAgain) {
        saveAgain = false;
        saveProgress();
      }
    });
  }

  // Private browsing: the folder stays in memory for this visit only.
  function refuseStorage() {
    onet.storageRefused = true;
    Module.onetStorageRefused = true;
  }

  function loadProgress() {
    FS.mkdir(dataDir);
    // The browser's storage file system stops the whole game where the
    // storage is missing, so it is only mounted where there is some.
    let storage = null;
    try {
      storage = window.indexedDB;
    } catch (error) {
      storage = null;
    }
    if (!storage) {
      refuseStorage();
      return;
    }
    FS.mount(IDBFS, {}, dataDir);
    Module.addRunDependency('saved progress');
    FS.syncfs(true, (error) => {
      if (error) refuseStorage();
      else handPageCopyToGame();
      Module.removeRunDependency('saved progress');
    });
  }

  // Closing the tab or switching away writes what is pending. The game hears
  // of a hidden page by itself; a page put away (into the browser's history)
  // is told, so it is paused when it comes back.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden' && onet.firstFrameMs) saveProgress();
  });
  window.addEventListener('pagehide', () => {
    if (!onet.firstFrameMs) return;
    Module.ccall('onet_page_left', null, [], []);
    saveProgress();
  });

  // The bar counts every byte of the three game files; its last stretch is
  // the game starting up once they are all in.
  const startingShare = 0.05;
  function showProgress() {
    const share = (1 - startingShare) * onet.loaded.bytes / onet.loaded.of;
    progress.style.width = (100 * share).toFixed(1) + '%';
    if (onet.loaded.bytes >= onet.loaded.of) status.textContent = 'Starting…';
  }

  // A game file's answer, its bytes counted on a copy as they arrive.
  async function fetchCounted(name) {
    const answer = await fetch(name);
    if (!answer.ok) throw new Error(`${name}: ${answer.status}`);
    const reader = answer.clone().body.getReader();
    (async () => {
      for (let part = await reader.read(); !part.done; part = await reader.read()) {
        onet.loaded.bytes += part.value.length;
        showProgress();
      }
    })().catch(() => {});
    return answer;
  }

  // All three come at once; the code compiles while it arrives (and, from
  // the offline copy, from the browser's own cache of compiled code).
  const compiled = fetchCounted(GAME.wasm).then((answer) => {
    const spare = answer.clone();
    // A server that names the code's type wrongly still gets it compiled, only not as it arrives.
    return WebAssembly.compileStreaming(answer).catch(() => spare.arrayBuffer().then((b) => WebAssembly.compile(b)));
  });
  const data = fetchCounted(GAME.data).then((r) => r.arrayBuffer());
  const code = fetchCounted(GAME.js).then((r) => r.blob());
  let dataBytes = null;

  window.Module = {
    canvas: canvas,
    // The game picks the first of the browser's languages that it ships.
    arguments: ['--data-dir', dataDir].concat(
        navigator.languages && navigator.languages.length
            ? ['--languages', navigator.languages.join(',')] : []),
    preRun: [loadProgress],
    // Runs once main has handed its loop to the browser; the next animation
    // frame comes right after the game's first one.
    postRun: [() => requestAnimationFrame(() => {
      onet.firstFrameMs = performance.now();
      progress.style.width = '100%';
      loading.hidden = true;
      keepOfflineCopy();
    })],
    // After each save of the game.
    onetSave: () => {
      if (onet.storageRefused || stoppedForOtherTab) return;
      keepPageCopy();
      saveProgress();
    },
    onetStorageRefused: false,
    // Reduced motion starts as the browser asks, until the player chooses in the settings.
    onetReducedMotion: window.matchMedia('(prefers-reduced-motion: reduce)').matches,
    // The player's language, once the game has chosen it, and the canvas's name in it.
    onetLanguage: (code, canvasName) => {
      document.documentElement.lang = code;
      canvas.setAttribute('aria-label', canvasName);
    },
    // What matters to a player who cannot see the screen, read out politely. The same text
    // twice (a second pause) is still news, so the region is emptied first.
    onetAnnounce: (text) => {
      announcer.textContent = '';
      requestAnimationFrame(() => { announcer.textContent = text; });
    },
    // A notice from the game for the player, over the page (a daily date refused).
    onetNotice: (text) => {
      const notice = document.getElementById('notice');
      notice.textContent = text;
      notice.hidden = false;
      onet.notice = text;
    },
    // SHARE: the system's share sheet where there is one, else the clipboard. What was
    // handed on is kept for tests.
    onetShare: (text) => {
      onet.shared.push(text);
      if (navigator.share) {
        navigator.share({ text: text }).catch(() => {});
        return true;
      }
      if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(text).catch((error) => console.warn('onet: not copied:', error));
        return true;
      }
      return false;
    },
    // The packed files and the compiled code, from the fetches above.
    getPreloadedPackage: () => dataBytes,
    instantiateWasm(imports, receive) {
      compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch((error) => showProblem('Onet could not start: ' + error));
      return {};
    },
    locateFile: (name) => ({ 'onet.wasm': GAME.wasm, 'onet.data': GAME.data })[name] || name,
    print: (text) => console.log(text),
    // The game's log lines stay out of the console; its errors are kept.
    printErr: (text) => { if (text.startsWith('error: ')) console.error(text); },
    onAbort: (what) => showProblem('Onet stopped: ' + what),
  };

  // Installed on a phone, the game stays upright; a browser tab may refuse, and that is fine.
  if (window.matchMedia('(display-mode: standalone)').matches && screen.orientation && screen.orientation.lock) {
    screen.orientation.lock('portrait').catch(() => {});
  }

  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  canvas.addEventListener('webglcontextlost', (e) => {
    e.preventDefault();
    showProblem('The graphics were reset by the browser. Reload the page to play on.');
  });

  // The game's script runs once its packed files are in, which it reads as it starts.
  function startGame() {
    Promise.all([code, data]).then(([script, bytes]) => {
      dataBytes = bytes;
      const game = document.createElement('script');
      game.src = URL.createObjectURL(script);
      document.body.appendChild(game);
    }).catch((error) => {
      console.warn('onet: loading failed:', error);
      showProblem('Onet could not be loaded. Check the connection and reload.');
    });
  }

  // Another tab takes over: what this one has is saved, then it stops for good.
  function stopForOtherTab() {
    if (!onet.firstFrameMs || onet.storageRefused) {
      stoppedForOtherTab = true;
      return null;
    }
    if (Module.pauseMainLoop) Module.pauseMainLoop();
    return new Promise((resolve) => {
      FS.syncfs(false, (error) => {
        if (error) console.warn('onet: could not write saved progress:', error);
        stoppedForOtherTab = true;
        resolve();
      });
    });
  }

  if (window.onetTabs) window.onetTabs.whenThisTabPlays(startGame, stopForOtherTab);
  else startGame();

  // The offline copy is made once the game runs, so it never shares the line
  // with the first load; each start asks for a new release, which the next start plays.
  function keepOfflineCopy() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('service-worker.js')
      .then((registration) => registration.update())
      .catch((error) => console.warn('onet: no offline copy:', error));
  }
})();
