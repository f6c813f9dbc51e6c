// JavaScript that SDL's own emscripten code calls from emscripten's library; emscripten's SDL
// port would pull it in, a library built from source has to ask. web_main.cpp calls the
// empty function once, which brings its dependencies into zorblet.js.
mergeInto(LibraryManager.library, {
  zorblet_sdl_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  zorblet_sdl_needs: function () {},
});
