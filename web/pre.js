// Runs before the game starts: the game's data is at /data, and the saved progress and
// settings live in /libsdl (the folder SDL names for them), kept in the browser's
// IndexedDB. It is read back before main() so the store opens on the last saved copy.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.SCHOOLRUN_DATA = "/data";
  ENV.XDG_CONFIG_HOME = "/libsdl/config";
  if (typeof window === "undefined") return;  // under Node a run keeps nothing
  ENV.SDL_VIDEODRIVER = "emscripten";  // the page's canvas is the display
  FS.mkdir("/libsdl");
  FS.mount(IDBFS, {}, "/libsdl");
  addRunDependency("kept");
  FS.syncfs(true, function (err) {
    if (err) console.warn("The saved progress could not be read: " + err);
    removeRunDependency("kept");
  });
});
