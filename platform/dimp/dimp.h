// Delayed imports: a library is loaded the first time one of its functions is
// called, and each function is resolved at its own first call. Later calls jump
// straight to the function.
//
// An importer gets, for each imported function, a hidden symbol of the same name
// (written by tools/gen_imports.py with DIMP_IMPORT). A failed load or lookup
// never calls through a null pointer: the call raises dimp::ImportError, which
// names the library and the function; left uncaught it ends the process with
// that message and status 127.
#pragma once

#include <atomic>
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

}  // namespace dimp

extern "C" void* dimp_resolve(dimp::Import* import) noexcept __attribute__((visibility("hidden")));

#define DIMP_STR_(x) #x
#define DIMP_STR(x) DIMP_STR_(x)

// One imported function `fn` of library `lib`, its library record `libvar`.
#define DIMP_IMPORT(lib, fn, libvar)                                                        \
    extern "C" __attribute__((visibility("hidden"))) void dimp_first_##lib##__##fn();       \
    extern "C" __attribute__((visibility("hidden"))) dimp::Import dimp_slot_##lib##__##fn;  \
    dimp::Import dimp_slot_##lib##__##fn = {reinterpret_cast<void*>(&dimp_first_##lib##__##fn), \
                                            &libvar, #fn};                                  \
    asm(".text\n"                                                                           \
        ".globl " #fn "\n"                                                                  \
        ".hidden " #fn "\n"                                                                 \
        ".type " #fn ", @function\n" #fn ":\n"                                              \
        "  endbr64\n"                                                                       \
        "  jmp *dimp_slot_" #lib "__" #fn "(%rip)\n"                                        \
        ".size " #fn ", .-" #fn "\n"                                                        \
        ".globl dimp_first_" #lib "__" #fn "\n"                                             \
        ".hidden dimp_first_" #lib "__" #fn "\n"                                            \
        ".type dimp_first_" #lib "__" #fn ", @function\n"                                   \
        "dimp_first_" #lib "__" #fn ":\n"                                                   \
        "  endbr64\n"                                                                       \
        "  lea dimp_slot_" #lib "__" #fn "(%rip), %r11\n"                                   \
        "  jmp dimp_thunk\n"                                                                \
        ".size dimp_first_" #lib "__" #fn ", .-dimp_first_" #lib "__" #fn "\n");
