// The page around the game: checks what the browser can do, loads the game
// with a progress bar, keeps saved progress in the browser's storage, starts
// the offline cache, and lets tests talk to the game through
// window.onet.command(line).
(function () {
  'use strict';

  const dataDir = '/data';
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');
  const status = document.getElementById('status');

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
    // Milliseconds from navigation to the game's first frame on screen.
    firstFrameMs: null,
    // True when the browser refused persistent storage (private browsing).
    storageRefused: false,
    // One line of the driver protocol in, its answer line out.
    command(line) {
      if (!onet.firstFrameMs) return '{"ok":false,"error":"the game has not started"}';
      return Module.ccall('onet_command', 'string', ['string'], [line]);
    },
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

  // Closing the tab or switching away writes what is pending.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden' && onet.firstFrameMs) saveProgress();
  });
  window.addEventListener('pagehide', () => {
    if (onet.firstFrameMs) saveProgress();
  });

  // "Downloading data... (12345/67890)" from the file loader moves the bar.
  function setStatus(text) {
    const counts = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    if (counts) progress.style.width = (100 * counts[1] / counts[2]).toFixed(1) + '%';
    else if (text) status.textContent = text;
  }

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
      loading.hidden = true;
    })],
    // After each save of the game.
    onetSave: () => {
      if (onet.storageRefused || stoppedForOtherTab) return;
      keepPageCopy();
      saveProgress();
    },
    onetStorageRefused: false,
    setStatus: setStatus,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => showProblem('Onet stopped: ' + what),
  };

  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  canvas.addEventListener('webglcontextlost', (e) => {
    e.preventDefault();
    showProblem('The graphics were reset by the browser. Reload the page to play on.');
  });

  function startGame() {
    const game = document.createElement('script');
    game.src = 'onet.js';
    game.onerror = () => showProblem('Onet could not be loaded. Check the connection and reload.');
    document.body.appendChild(game);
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

  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('service-worker.js').catch((error) => {
      console.warn('onet: no offline copy:', error);
    });
  }
})();
