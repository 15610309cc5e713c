// The page's side of the game's browser backends (src/platform/backends/Web*.cpp): the
// script they call by name. Naming SDL's audio helpers as dependencies keeps them in the
// page: SDL resumes its audio on the player's first touch or key through the first, and
// calls back into the game through the second.
mergeInto(LibraryManager.library, {
  sr_page_keep__deps: ["$autoResumeAudioContext", "$dynCall"],
  sr_page_keep: function () {},

  // Whether requests can be made at all (not under Node, where headless runs play).
  sr_page_can_request: function () {
    return typeof XMLHttpRequest !== "undefined" ? 1 : 0;
  },

  sr_page_online: function () {
    return typeof navigator !== "undefined" && typeof XMLHttpRequest !== "undefined" &&
      navigator.onLine ? 1 : 0;
  },

  // Stops a running fetch's request; closing the fetch alone would leave it loading.
  sr_page_abort_fetch__deps: ["$Fetch"],
  sr_page_abort_fetch: function (id) {
    var xhr = Fetch.xhrs[id - 1];
    if (xhr) xhr.abort();
  },

  sr_page_first_frame: function () {
    Module.firstFrameAt = performance.now();
  },

  // noopener: the opened page gets no handle back on the game's.
  sr_page_open_tab: function (url) {
    window.open(UTF8ToString(url), "_blank", "noopener");
  },

  sr_page_offer_download: function (file, type) {
    var path = UTF8ToString(file);
    var link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([FS.readFile(path)], { type: UTF8ToString(type) }));
    link.download = path.substring(path.lastIndexOf("/") + 1);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  },

  // Copies the kept folder (/libsdl, web/pre.js) to IndexedDB and tells the game when
  // the copy has ended.
  sr_page_save_kept: function () {
    if (typeof window === "undefined" || !FS.analyzePath("/libsdl").exists) {
      _sr_web_storage_saved(1);  // nothing is kept outside a page
      return;
    }
    FS.syncfs(false, function (err) {
      if (err) console.warn("IndexedDB: " + err);
      _sr_web_storage_saved(err ? 0 : 1);
    });
  },
});
