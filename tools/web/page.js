// The page's side of the web app, inlined into index.html after the shell's
// Module by tools/web/webapp.py, which sets window.tenfoldSite for the build:
// - the build's files go by names with their content's hash in them
//   (locateFile), so no cache can ever mix two builds;
// - the first data package is fetched at once and mounted before main();
//   the second after the first interactive frame, while the game runs (the
//   game treats its files as still coming until then, see later-assets.txt);
// - the service worker (sw.js) is registered once the game is up, so it
//   caches the build for offline play without slowing the first start;
// - a small "Install" button shows on the home screen where the browser
//   offers to install the page as an app;
// - the browser's bar and that button wear the player's theme.
(() => {
  const site = window.tenfoldSite ?? {
    build: 'dev', files: {}, first: 'tenfold.pack', more: null, later: [], worker: null,
    install: 7400, themes: [{ bar: '#FBF4E6', ink: '#5B4636', ground: '#FFFFFF' }],
  };
  window.tenfoldBuild = site.build;
  const locate = (name) => site.files[name] ?? name;
  Module.locateFile = (name, prefix) => (prefix ?? '') + locate(name);
  // Read by the game at start (WebMain): resource paths that come later.
  Module.tenfoldLater = site.later.join('\n');

  // --- data packages --------------------------------------------------------
  // "TFPK", the index's length, the index ({"files": [[path, offset, size]]})
  // and the files' bytes (tools/web/stage.py).
  function unpack(buffer) {
    const bytes = new Uint8Array(buffer);
    const magic = String.fromCharCode(...bytes.subarray(0, 4));
    if (bytes.length < 8 || magic !== 'TFPK') throw new Error('not a data package');
    const headLength = new DataView(buffer).getUint32(4, true);
    const start = 8 + headLength;
    const index = JSON.parse(new TextDecoder().decode(bytes.subarray(8, start)));
    const files = index.files.map(([path, offset, size]) => ({ path, data: bytes.subarray(start + offset, start + offset + size) }));
    const end = files.reduce((n, f) => Math.max(n, f.data.byteOffset + f.data.length), start);
    if (end !== bytes.length || files.some((f, i) => f.data.length !== index.files[i][2])) {
      throw new Error(`a damaged data package (${bytes.length} bytes)`);
    }
    return files;
  }

  function mount(files) {
    for (const { path, data } of files) {
      const slash = path.lastIndexOf('/');
      const folder = path.substring(0, slash) || '/';
      Module.FS.mkdirTree(folder);
      Module.FS.createDataFile(folder, path.substring(slash + 1), data, true, true, true);
    }
  }

  async function fetchPack(name, reload) {
    const response = await fetch(locate(name), reload ? { cache: 'reload' } : {});
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    return unpack(await response.arrayBuffer());
  }

  // The first package: its download starts now, beside the wasm's; main()
  // waits for it (a run dependency taken before the runtime starts).
  const firstPack = fetchPack(site.first).catch(() => fetchPack(site.first, true));
  Module.preRun = [].concat(Module.preRun ?? [], () => {
    Module.addRunDependency('tenfold-first-pack');
    firstPack.then((files) => {
      mount(files);
      Module.removeRunDependency('tenfold-first-pack');
    }, (e) => {
      Module.setStatus?.(`Tenfold could not load its data (${e.message})`);
      console.error(`tenfold: the first data package did not load: ${e.message}`);
    });
  });

  // The second package, after the first frame; tried again (network back,
  // or with growing pauses) until it is there, the game playing meanwhile.
  async function loadMore() {
    if (!site.more) return;
    for (let attempt = 0; ; attempt++) {
      try {
        mount(await fetchPack(site.more, attempt > 0));
        Module.ccall('tenfold_later_arrived', null, [], []);
        return;
      } catch (e) {
        console.warn(`tenfold: the second data package did not load (${e.message}); trying again`);
        await new Promise((resolve) => {
          const timer = setTimeout(resolve, Math.min(30000, 1000 * 2 ** attempt));
          window.addEventListener('online', () => { clearTimeout(timer); resolve(); }, { once: true });
        });
      }
    }
  }

  // --- offline --------------------------------------------------------------
  function registerWorker() {
    if (!site.worker || !('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register(site.worker, { scope: './' })
      .catch((e) => console.warn(`tenfold: no offline play (${e.message})`));
  }

  // --- install --------------------------------------------------------------
  let offer = null;
  const button = document.createElement('button');
  button.id = 'install';
  button.hidden = true;
  Object.assign(button.style, {
    position: 'absolute', zIndex: 2, border: 'none', borderRadius: '999px', padding: '0.35em 0.9em',
    font: '600 14px sans-serif', boxShadow: '0 1px 4px rgba(0,0,0,0.18)', cursor: 'pointer', opacity: 0.92,
  });
  document.body.appendChild(button);
  button.addEventListener('click', async () => {
    const prompt = offer;
    offer = null;
    placeInstall();
    if (!prompt) return;
    prompt.prompt();
    try {
      await prompt.userChoice;
    } catch {
      // dismissed or unsupported: nothing to undo
    }
  });
  window.addEventListener('beforeinstallprompt', (e) => {
    e.preventDefault();  // ours to offer, from the home screen
    offer = e;
    placeInstall();
  });
  window.addEventListener('appinstalled', () => {
    offer = null;
    placeInstall();
  });

  // The browser's bar and the button in the colours of the player's theme.
  const bar = document.querySelector('meta[name=theme-color]');
  function wearTheme(index) {
    const theme = site.themes[index] ?? site.themes[0];
    if (bar && bar.content !== theme.bar) bar.content = theme.bar;
    button.style.color = theme.ink;
    button.style.background = theme.ground;
  }

  // The button only over the home screen, in the game's language, right of
  // the logo across from the daily deal's card (a place no button of the
  // home screen takes: tests/web/webapp.test.mjs checks that).
  function placeInstall() {
    let show = false;
    if (window.tenfoldInteractiveAt !== undefined) {
      try {
        const state = JSON.parse(Module.ccall('tenfold_dump', 'string', [], []));
        wearTheme(state.theme);
        show = offer !== null && state.current_screen === 'MenuUI' && !state.loading;
        if (show) button.textContent = Module.ccall('tenfold_text', 'string', ['number'], [site.install]);
      } catch {
        show = false;
      }
    }
    if (show) {
      const r = Module.canvas.getBoundingClientRect();
      button.style.fontSize = `${Math.max(12, Math.round(r.height * 0.022))}px`;
      button.style.top = `${Math.round(r.top + r.height * 0.13)}px`;
      button.style.right = `${Math.round(window.innerWidth - r.right + r.width * 0.05)}px`;
    }
    button.hidden = !show;
  }
  setInterval(placeInstall, 500);
  window.addEventListener('resize', placeInstall);
  window.tenfoldInstallButton = button;

  // Called by the game at the end of its first interactive frame.
  Module.onInteractive = () => {
    window.tenfoldInteractiveAt = performance.now();
    placeInstall();
    loadMore().finally(registerWorker);
  };
})();
