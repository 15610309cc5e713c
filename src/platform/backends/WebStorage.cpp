#include "platform/backends/WebStorage.h"

#include <emscripten.h>
#include <sqlite3.h>

#include <cstring>
#include <map>

#include "platform/core/Log.h"

extern "C" void sr_page_save_kept();  // web/library.js

namespace sr {

namespace {

uint32_t gRequested = 0;
uint32_t gDone = 0;
bool gRunning = false;
bool gAsked = false;

sqlite3_vfs gVfs;
sqlite3_vfs* gBase = nullptr;
// The base layer's file methods with xSync replaced, one copy per kind of file it opens.
std::map<const sqlite3_io_methods*, sqlite3_io_methods> gMethods;
std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> gOriginal;

int SyncThenSave(sqlite3_file* file, int flags) {
    const sqlite3_io_methods* original = gOriginal.at(file->pMethods);
    int rc = original->xSync(file, flags);
    if (rc == SQLITE_OK) WebStorage::RequestSave();
    return rc;
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    int rc = gBase->xOpen(gBase, name, file, flags, outFlags);
    if (rc != SQLITE_OK || !file->pMethods) return rc;
    const sqlite3_io_methods* base = file->pMethods;
    auto [it, fresh] = gMethods.try_emplace(base, *base);
    if (fresh) {
        it->second.xSync = SyncThenSave;
        gOriginal[&it->second] = base;
    }
    file->pMethods = &it->second;
    return rc;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void sr_web_storage_saved(int ok) {
    gRunning = false;
    ++gDone;
    if (!ok) Log::Warning("The saved progress could not be copied to the browser's storage");
}

// For the page's checks: copies finished so far.
extern "C" EMSCRIPTEN_KEEPALIVE uint32_t sr_web_saves_done() { return WebStorage::savesDone(); }

void WebStorage::RequestSave() {
    ++gRequested;
    gAsked = true;
}

void WebStorage::SaveIfAsked() {
    if (!gAsked || gRunning) return;  // a copy that is running is followed by the next
    gAsked = false;
    gRunning = true;
    sr_page_save_kept();
}

uint32_t WebStorage::savesRequested() { return gRequested; }
uint32_t WebStorage::savesDone() { return gDone; }

void WebStorage::Install() {
    if (gBase) return;
    gBase = sqlite3_vfs_find(nullptr);
    if (!gBase) return;
    gVfs = *gBase;
    gVfs.zName = "kept";
    gVfs.xOpen = Open;
    sqlite3_vfs_register(&gVfs, 1);
}

}  // namespace sr
