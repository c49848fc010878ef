// Delayed imports: a library is loaded the first time one of its functions is
// called, and each function is resolved at its own first call. Later calls jump
// straight to the function.
//
// An importer gets, for each imported function, a hidden symbol of the same name:
// a stub of the library's stub object (assembly written by tools/qngen/imports.py,
// which lays out the two records below), that jumps through the function's
// import record, first to the resolver's entry dimp_thunk. A failed load or lookup
// never calls through a null pointer: the call raises dimp::ImportError, which
// names the library and the function; left uncaught it ends the process with
// that message and status 127.
#pragma once

#include <atomic>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace dimp {

struct Library {
    const char* name;               // base name: "vectkit" is found as libvectkit.so
    std::atomic<void*> handle;      // set once loaded; never closed
};

struct Import {
    void* target;                   // where the stub jumps: the resolver, then the function
    Library* library;
    const char* function;
};

class ImportError : public std::runtime_error {
public:
    ImportError(std::string library, std::string function, const std::string& reason);
    const std::string& library() const { return library_; }
    const std::string& function() const { return function_; }

private:
    std::string library_;
    std::string function_;
};

// Folder searched before the ordinary search path. By default the folder of the
// importing library itself; programs set the folder of their libraries.
void set_search_folder(const std::string& folder);
std::string search_folder();

// Exit status of a process ended by an uncaught ImportError.
inline constexpr int kExitStatus = 127;

// The stubs are written to exactly these layouts.
static_assert(sizeof(Library) == 16 && offsetof(Library, handle) == 8);
static_assert(sizeof(Import) == 24 && offsetof(Import, library) == 8 && offsetof(Import, function) == 16);

}  // namespace dimp

extern "C" void* dimp_resolve(dimp::Import* import) noexcept __attribute__((visibility("hidden")));
