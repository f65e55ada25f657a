// The page's side of the program, run before main: where the data package mounts, the save
// folder kept in IndexedDB, and the hook each finished save calls.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.GYREBOUND_ASSETS = '/gyrebound/data';
  ENV.GB_FONT_DIR = '/gyrebound/data/fonts';
  var dir = Module.gbSaveDir;
  if (!dir) return;
  FS.mkdir(dir);
  FS.mount(IDBFS, {}, dir);
  // main waits until the saved files are back (or the browser refused them).
  addRunDependency('gb-saves');
  var settled = false;
  var settle = function (err) {
    if (settled) return;
    settled = true;
    Module.gbStorageOk = !err;
    if (err && Module.gbNotice)
      Module.gbNotice('This browser keeps no data for this page: progress lasts until it closes.');
    removeRunDependency('gb-saves');
  };
  setTimeout(function () { settle(new Error('no answer from IndexedDB')); }, 5000);
  Promise.resolve(Module.gbSaveDatabase).then(function (db) {
    // The page opened the database already (loader.js): the file system takes it as its own.
    if (db && !IDBFS.dbs[dir]) IDBFS.dbs[dir] = db;
    try {
      FS.syncfs(true, settle);
    } catch (e) {
      settle(e);
    }
  });
});

// A copy under way when another save finishes is followed by one more, so the last save is
// always the one kept.
var gbSyncing = false, gbSyncAgain = false;
Module.gbPersist = function () {
  if (!Module.gbStorageOk) return;
  if (gbSyncing) {
    gbSyncAgain = true;
    return;
  }
  gbSyncing = true;
  FS.syncfs(false, function (err) {
    gbSyncing = false;
    if (err) console.warn('gyrebound: saving to IndexedDB failed: ' + err);
    if (gbSyncAgain) {
      gbSyncAgain = false;
      Module.gbPersist();
    } else if (Module.gbSaved) {
      Module.gbSaved();
    }
  });
};
