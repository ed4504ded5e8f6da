// One tab plays at a time. The saved progress is one file that each tab copies
// whole into the browser's storage, so two tabs playing would overwrite each
// other's progress. The tab that holds the "onet-play" lock plays; another one
// shows "The game is open in another tab" and a button to play there instead,
// which makes the playing tab save, stop and let go. Where the browser has no
// locks, tabs ask each other over a BroadcastChannel.
(function () {
  'use strict';

  const LOCK = 'onet-play';
  const channel = 'BroadcastChannel' in window ? new BroadcastChannel('onet-tabs') : null;
  const TAKE_OVER = 'onet-take-over';
  let playing = false;
  let stopPlaying = null;
  let letGo = null;

  function showOtherTab() {
    let shown = document.getElementById('other-tab');
    if (!shown) {
      shown = document.createElement('div');
      shown.id = 'other-tab';
      const text = document.createElement('p');
      text.textContent = 'The game is open in another tab';
      const button = document.createElement('button');
      button.id = 'play-here';
      button.textContent = 'Play here';
      button.addEventListener('click', () => {
        // A fresh start reads the progress the other tab saves as it stops.
        sessionStorage.setItem(TAKE_OVER, '1');
        location.reload();
      });
      shown.append(text, button);
      document.body.appendChild(shown);
    }
    document.getElementById('loading').hidden = true;
    shown.hidden = false;
  }

  // Asked by another tab: save, stop, then let the other tab have the lock.
  function yieldToOtherTab() {
    if (!playing) return;
    playing = false;
    Promise.resolve(stopPlaying ? stopPlaying() : null).then(() => {
      showOtherTab();
      if (letGo) letGo();
      if (channel) channel.postMessage('stopped');
    });
  }

  if (channel) {
    channel.onmessage = (event) => {
      if (event.data === 'yield') yieldToOtherTab();
      else if (event.data === 'who-plays' && playing) channel.postMessage('playing');
    };
  }

  // Once, and only where the browser offers it: storage that the browser does not
  // clear when it runs short of room. The answer goes to the page's log.
  function askToKeepStorage() {
    const storage = navigator.storage;
    if (!storage || !storage.persist || !storage.persisted) {
      console.log('onet: persistent storage is not offered by this browser');
      return;
    }
    storage.persisted().then((already) => {
      if (already) return true;
      if (localStorage.getItem('onet-persist-asked')) return false;
      localStorage.setItem('onet-persist-asked', '1');
      return storage.persist();
    }).then((granted) => {
      window.onetTabs.persistent = granted;
      console.log('onet: persistent storage ' + (granted ? 'granted' : 'not granted'));
    }).catch((error) => console.warn('onet: persistent storage not asked:', error));
  }

  function play(start) {
    playing = true;
    askToKeepStorage();
    start();
  }

  // Without locks: a tab that plays answers within a moment.
  function playUnlessAnotherTabAnswers(start, takeOver) {
    if (takeOver) {
      channel.postMessage('yield');
      const onStopped = (event) => {
        if (event.data !== 'stopped') return;
        channel.removeEventListener('message', onStopped);
        clearTimeout(alone);
        play(start);
      };
      channel.addEventListener('message', onStopped);
      const alone = setTimeout(() => {
        channel.removeEventListener('message', onStopped);
        play(start);
      }, 1500);
      return;
    }
    let answered = false;
    const onAnswer = (event) => {
      if (event.data === 'playing') answered = true;
    };
    channel.addEventListener('message', onAnswer);
    channel.postMessage('who-plays');
    setTimeout(() => {
      channel.removeEventListener('message', onAnswer);
      if (answered) showOtherTab();
      else play(start);
    }, 300);
  }

  window.onetTabs = {
    persistent: null,
    // Calls start once this tab may play; stop (which may return a promise) when
    // another tab takes over.
    whenThisTabPlays(start, stop) {
      stopPlaying = stop;
      const takeOver = sessionStorage.getItem(TAKE_OVER) === '1';
      sessionStorage.removeItem(TAKE_OVER);
      if (navigator.locks && navigator.locks.request) {
        if (takeOver && channel) channel.postMessage('yield');
        const options = takeOver ? {} : { ifAvailable: true };
        navigator.locks.request(LOCK, options, (lock) => {
          if (!lock) {
            showOtherTab();
            return null;
          }
          play(start);
          return new Promise((resolve) => { letGo = resolve; });
        });
      } else if (channel) {
        playUnlessAnotherTabAnswers(start, takeOver);
      } else {
        console.log('onet: this browser cannot tell tabs apart; each plays on its own');
        play(start);
      }
    },
  };
})();
