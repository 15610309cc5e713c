#pragma once
// A shared library opened when it is first needed instead of linked: what it brings is
// mapped only by runs that use it, and stays in a scope of its own, out of the search for
// every later library's symbols.
#include <dlfcn.h>

#include <string>

namespace sr {

// The library's handle, or null with the reason in `error`.
inline void* OpenLibrary(const char* soname, const char* what, std::string& error) {
    void* lib = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        const char* why = dlerror();
        error = std::string("the ") + what + " library " + soname + " cannot be opened (" +
                (why ? why : "unknown reason") + ")";
    }
    return lib;
}

// Sets `out` to the library's function `name`; false when it has none.
template <typename F>
bool FindFunction(void* lib, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(lib, name));
    return out != nullptr;
}

}  // namespace sr
