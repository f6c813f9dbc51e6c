// Runs before the module: arguments from the address, the language from the browser, and the
// progress folder kept in the browser's storage (IndexedDB through emscripten's IDBFS).
var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  // ?autoplay&world=1&level=3&mute&fps -> the desktop command line's options; nothing else is
  // passed on, so an address cannot name files.
  var flags = { autoplay: true, mute: true, fps: true };
  var values = { world: /^[0-9]{1,2}$/, level: /^[0-9]{1,2}$/ };
  var args = [];
  var query = new URLSearchParams(typeof location !== 'undefined' ? location.search : '');
  query.forEach(function (value, key) {
    if (flags[key]) args.push('--' + key);
    else if (values[key] && values[key].test(value)) args.push('--' + key, value);
  });
  if (typeof window !== 'undefined') {
    // The canvas fills the window; SDL follows its CSS size from here on.
    args.push('--window', Math.max(1, window.innerWidth) + 'x' + Math.max(1, window.innerHeight));
  }
  Module.arguments = (Module.arguments || []).concat(args);
})();

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var lang = (typeof navigator !== 'undefined' && navigator.language) || 'en';
  ENV.LANG = lang.replace('-', '_') + '.UTF-8';

  FS.mkdir('/progress');
  FS.mount(IDBFS, {}, '/progress');
  addRunDependency('progress');
  FS.syncfs(true, function (err) {
    // A store the browser refused or cleared is an empty folder: the game starts as with
    // a missing file. A damaged file in it is the settings store's to set aside.
    if (err) console.warn('zorblet: the saved progress could not be read (' + err + ')');
    removeRunDependency('progress');
  });
});

// After each save: copy the folder to IndexedDB. One copy at a time; a save during a copy is
// copied after it, so the last save always lands.
(function () {
  var busy = false, again = false;
  function persist() {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      if (err) console.warn('zorblet: the progress could not be stored (' + err + ')');
      busy = false;
      if (Module.zorbletPersisted) Module.zorbletPersisted(err);
      if (again) { again = false; persist(); }
    });
  }
  Module.zorbletPersist = persist;
  Module.zorbletPersistIdle = function () { return !busy && !again; };
})();
