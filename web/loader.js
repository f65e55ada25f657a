// Loads a program and its data package behind one loading bar, then starts it in the canvas.
// gbStart({name, sizes: {file: bytes}, saveDir, serviceWorker}).
function gbStart(options) {
  'use strict';
  var canvas = document.getElementById('canvas');
  var bar = document.querySelector('#loading div');
  var notice = document.getElementById('notice');
  var total = 0, loaded = {};
  Object.keys(options.sizes).forEach(function (f) { total += options.sizes[f]; });

  function showProgress() {
    var got = 0;
    Object.keys(loaded).forEach(function (f) { got += loaded[f]; });
    bar.style.width = Math.min(100, total ? (100 * got) / total : 0) + '%';
  }

  // Counts the bytes of `response` as they arrive; resolves to a response of the same bytes.
  function counted(file, response) {
    if (!response.ok) throw new Error(file + ': HTTP ' + response.status);
    if (!response.body) return response;
    var size = 0;
    var reader = response.body.getReader();
    var stream = new ReadableStream({
      pull: function (controller) {
        return reader.read().then(function (step) {
          if (step.done) return controller.close();
          size += step.value.length;
          loaded[file] = size;
          showProgress();
          controller.enqueue(step.value);
        });
      }
    });
    return new Response(stream, { headers: response.headers });
  }

  function download(file) {
    return fetch(file).then(function (r) { return counted(file, r); });
  }

  // The program compiles while it downloads (where the browser can), beside the data package.
  function compile(file) {
    var response = download(file);
    if (!WebAssembly.compileStreaming) {
      return response.then(function (r) { return r.arrayBuffer(); }).then(WebAssembly.compile);
    }
    return WebAssembly.compileStreaming(response).catch(function () {
      return fetch(file).then(function (r) { return r.arrayBuffer(); }).then(WebAssembly.compile);
    });
  }

  function say(text) {
    notice.textContent = text;
    notice.style.display = 'block';
  }

  // Browsers start audio only from a touch, a click or a key; the first one also arms the back
  // gesture, which browsers ignore on history entries added without one.
  var armed = false;
  function onUserAction() {
    var sdl = window.Module && Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') sdl.audioContext.resume();
    if (!armed) {
      armed = true;
      history.pushState({ gyrebound: true }, '');
    }
  }
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, onUserAction, true);
  });
  // A hidden tab plays nothing: the game stops there (its frame loop pauses) and so does the
  // sound, which browsers would otherwise keep playing in the background.
  document.addEventListener('visibilitychange', function () {
    var sdl = window.Module && Module.SDL2;
    if (!sdl || !sdl.audioContext) return;
    if (document.hidden) sdl.audioContext.suspend();
    else sdl.audioContext.resume();
  });
  window.addEventListener('popstate', function () {
    history.pushState({ gyrebound: true }, '');
    if (Module._gb_web_escape) Module._gb_web_escape();
  });
  // Pinch and double-tap zoom and the long-press menu stay off the game.
  ['gesturestart', 'dblclick', 'contextmenu'].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });

  // The offline copy is made once the game shows, so its downloads never slow the first start.
  var offlineAsked = false;
  function keepOffline() {
    if (offlineAsked || !options.serviceWorker || !('serviceWorker' in navigator)) return;
    offlineAsked = true;
    navigator.serviceWorker.register(options.serviceWorker).catch(function (e) {
      console.warn('gyrebound: no offline start: ' + e);
    });
  }
  if (options.saveDir && navigator.storage && navigator.storage.persist)
    navigator.storage.persist().catch(function () {});

  // The save folder's database opens while the program downloads, so that reading the saves
  // back (pre.js) waits for no database to open. It is opened as the program's IndexedDB file
  // system (emscripten 3.1.6) opens it: named after the folder, version 21, one store of files
  // indexed by time. Resolves to {db, created} (created: it did not exist, so it holds no saves),
  // or to null where it cannot be opened; the file system then says why.
  function openSaveDatabase(dir) {
    return new Promise(function (resolve) {
      var request = indexedDB.open(dir, 21);
      var created = false;
      request.onupgradeneeded = function (e) {
        created = e.oldVersion === 0;
        var db = request.result;
        var store = db.objectStoreNames.contains('FILE_DATA')
          ? request.transaction.objectStore('FILE_DATA') : db.createObjectStore('FILE_DATA');
        if (!store.indexNames.contains('timestamp'))
          store.createIndex('timestamp', 'timestamp', { unique: false });
      };
      request.onsuccess = function () { resolve({ db: request.result, created: created }); };
      request.onerror = function (e) {
        e.preventDefault();
        resolve(null);
      };
    }).catch(function () { return null; });
  }
  var saveDatabase = options.saveDir && window.indexedDB ? openSaveDatabase(options.saveDir) : null;

  // The data package's bytes go straight into the buffer the program's script takes as its
  // package (the page knows its size), so the script need not wait for them: it starts at once,
  // beside both downloads, and only its instance waits for the program and the package.
  function downloadInto(file, buffer) {
    var bytes = new Uint8Array(buffer);
    var tooLong = function (size) {
      return new Error(file + ': ' + size + ' bytes where ' + bytes.length + ' were expected');
    };
    return fetch(file).then(function (response) {
      if (!response.ok) throw new Error(file + ': HTTP ' + response.status);
      if (!response.body) {
        return response.arrayBuffer().then(function (whole) {
          if (whole.byteLength !== bytes.length) throw tooLong(whole.byteLength);
          bytes.set(new Uint8Array(whole));
          return buffer;
        });
      }
      var reader = response.body.getReader();
      var size = 0;
      var next = function () {
        return reader.read().then(function (step) {
          if (step.done) {
            if (size !== bytes.length) throw tooLong(size);
            return buffer;
          }
          if (size + step.value.length > bytes.length) throw tooLong(size + step.value.length);
          bytes.set(step.value, size);
          size += step.value.length;
          loaded[file] = size;
          showProgress();
          return next();
        });
      };
      return next();
    });
  }

  var name = options.name;
  var program = compile(name + '.wasm');
  var packageBuffer = new ArrayBuffer(options.sizes[name + '.data']);
  var data = downloadInto(name + '.data', packageBuffer);
  var failed = false;
  function cannotLoad(e) {
    if (failed) return;
    failed = true;
    console.error('gyrebound: cannot load: ' + e);
    say('Gyrebound could not load (' + e.message + '). Check the connection and reload.');
  }
  program.catch(cannotLoad);
  data.catch(cannotLoad);
  window.Module = {
    canvas: canvas,
    arguments: options.saveDir ? ['--data-dir', options.saveDir] : [],
    instantiateWasm: function (imports, receive) {
      program.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          data.then(function () { receive(instance, module); }, function () {});
        }, function (e) {
          say('Gyrebound could not start (' + e.message + ').');
        });
      }, function () {});  // cannotLoad has said why
      return {};
    },
    // Asked as the script starts; the package is read once the instance is received.
    getPreloadedPackage: function (file, size) {
      if (size === packageBuffer.byteLength) return packageBuffer;
      cannotLoad(new Error('the page expects a ' + packageBuffer.byteLength + '-byte ' + file +
                           ', its program one of ' + size + ' bytes'));
      return null;
    },
    gbSaveDir: options.saveDir,
    gbSaveDatabase: saveDatabase,
    gbNotice: say,
    gbScene: function (scene) {
      document.getElementById('loading').style.display = 'none';
      if (scene === 2 && !window.gbTitleAt) window.gbTitleAt = performance.now();
      keepOffline();
    },
    gbQuit: function () {
      say('Gyrebound has closed. Tap to start again.');
      window.addEventListener('pointerup', function () { location.reload(); });
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onAbort: function (what) { say('Gyrebound stopped: ' + what); }
  };
  var script = document.createElement('script');
  script.src = name + '.js';
  document.body.appendChild(script);
}
