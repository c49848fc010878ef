#include "dimp/dimp.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <vector>

// The resolver's entry, reached from a stub with the import record in r11. It
// keeps every argument register of the original call, asks dimp_resolve for the
// target and jumps there, so the target runs as if called by the original caller.
asm(R"(
    .text
    .globl dimp_thunk
    .hidden dimp_thunk
    .type dimp_thunk, @function
dimp_thunk:
    .cfi_startproc
    endbr64
    pushq %rbp
    .cfi_def_cfa_offset 16
    .cfi_offset %rbp, -16
    movq %rsp, %rbp
    .cfi_def_cfa_register %rbp
    pushq %rdi
    pushq %rsi
    pushq %rdx
    pushq %rcx
    pushq %r8
    pushq %r9
    pushq %rax
    pushq %r10
    subq $128, %rsp
    movdqu %xmm0, 0(%rsp)
    movdqu %xmm1, 16(%rsp)
    movdqu %xmm2, 32(%rsp)
    movdqu %xmm3, 48(%rsp)
    movdqu %xmm4, 64(%rsp)
    movdqu %xmm5, 80(%rsp)
    movdqu %xmm6, 96(%rsp)
    movdqu %xmm7, 112(%rsp)
    movq %r11, %rdi
    call dimp_resolve
    movq %rax, %r11
    movdqu 0(%rsp), %xmm0
    movdqu 16(%rsp), %xmm1
    movdqu 32(%rsp), %xmm2
    movdqu 48(%rsp), %xmm3
    movdqu 64(%rsp), %xmm4
    movdqu 80(%rsp), %xmm5
    movdqu 96(%rsp), %xmm6
    movdqu 112(%rsp), %xmm7
    addq $128, %rsp
    popq %r10
    popq %rax
    popq %r9
    popq %r8
    popq %rcx
    popq %rdx
    popq %rsi
    popq %rdi
    popq %rbp
    .cfi_def_cfa %rsp, 8
    jmp *%r11
    .cfi_endproc
    .size dimp_thunk, .-dimp_thunk
)");

namespace dimp {

ImportError::ImportError(std::string library, std::string function, const std::string& reason)
    : std::runtime_error("cannot bind function \"" + function + "\" of library \"" + library +
                         "\": " + reason),
      library_(std::move(library)),
      function_(std::move(function)) {}

namespace {

std::mutex g_mutex;
std::string g_folder;
bool g_folder_set = false;

// The failure of the last resolution on this thread, raised by fail_entry.
thread_local std::string t_library;
thread_local std::string t_function;
thread_local std::string t_reason;

std::terminate_handler g_previous_terminate = nullptr;

[[noreturn]] void on_terminate() {
    if (std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const ImportError& err) {
            std::fprintf(stderr, "%s\n", err.what());
            std::fflush(stderr);
            _exit(kExitStatus);
        } catch (...) {
        }
    }
    if (g_previous_terminate) g_previous_terminate();
    std::abort();
}

std::string folder_of(const char* path) {
    const char* slash = std::strrchr(path, '/');
    if (!slash) return {};
    return std::string(path, slash == path ? 1 : static_cast<size_t>(slash - path));
}

// The file mapped at `address`, as the kernel names it (never what the process
// was told it is called).
std::string mapped_file(const void* address) {
    FILE* maps = std::fopen("/proc/self/maps", "re");
    if (!maps) return {};
    const auto at = reinterpret_cast<uintptr_t>(address);
    std::string found;
    char line[PATH_MAX + 128];
    while (std::fgets(line, sizeof line, maps)) {
        uintptr_t from = 0, to = 0;
        int path_at = 0;
        if (std::sscanf(line, "%" SCNxPTR "-%" SCNxPTR " %*s %*s %*s %*s %n", &from, &to, &path_at) < 2 ||
            at < from || at >= to || path_at <= 0)
            continue;
        found = line + path_at;
        while (!found.empty() && (found.back() == '\n' || found.back() == ' ')) found.pop_back();
        break;
    }
    std::fclose(maps);
    return found.empty() || found[0] != '/' ? std::string() : found;
}

// Folder of the module (program or library) that this copy of the layer is part of.
// For the main program the loader reports argv[0], which the caller of exec
// chooses freely; the program's own file comes from /proc/self/exe instead.
std::string own_folder() {
    Dl_info info{};
    struct link_map* map = nullptr;
    if (dladdr1(reinterpret_cast<void*>(&dimp_resolve), &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) &&
        map && map->l_name) {
        if (map->l_name[0] == '\0') {
            char exe[PATH_MAX];
            ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
            if (n <= 0) return {};
            exe[n] = '\0';
            return folder_of(exe);
        }
        char real[PATH_MAX];
        if (map->l_name[0] == '/' && realpath(map->l_name, real)) return folder_of(real);
    }
    // A library loaded by a relative path: the file the kernel mapped.
    const std::string file = mapped_file(reinterpret_cast<void*>(&dimp_resolve));
    return file.empty() ? std::string() : folder_of(file.c_str());
}

// The folders the dynamic linker searches for this importer's own
// dependencies (LD_LIBRARY_PATH, its run path, the system folders), absolute
// ones only. Asked of the importer itself, since dlopen may be called on its
// behalf by an interposed wrapper whose search path is another one.
std::vector<std::string> ordinary_folders() {
    std::vector<std::string> out;
    Dl_info info{};
    struct link_map* map = nullptr;
    if (!dladdr1(reinterpret_cast<void*>(&dimp_resolve), &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) ||
        !map)
        return out;
    Dl_serinfo size{};
    if (dlinfo(map, RTLD_DI_SERINFOSIZE, &size) != 0 || size.dls_size < sizeof(Dl_serinfo)) return out;
    std::vector<unsigned char> buffer(size.dls_size);
    auto* serinfo = reinterpret_cast<Dl_serinfo*>(buffer.data());
    *serinfo = size;
    if (dlinfo(map, RTLD_DI_SERINFOSIZE, serinfo) != 0 || dlinfo(map, RTLD_DI_SERINFO, serinfo) != 0) return out;
    for (unsigned i = 0; i < serinfo->dls_cnt; ++i) {
        const char* dir = serinfo->dls_serpath[i].dls_name;
        if (dir && dir[0] == '/') out.emplace_back(dir);
    }
    return out;
}

// Loads `path` if the file is there; false when it is not.
bool try_path(const std::string& path, void*& handle, std::string& reason) {
    if (access(path.c_str(), F_OK) != 0) return false;
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* e = dlerror();
        reason = e ? e : "cannot load " + path;
    }
    return true;
}

// Finds and loads the library. The layer's lock is not held meanwhile: dlopen runs
// the library's constructors, which may call back into this module and resolve
// further imports. Two threads may both load it; the first handle is published
// and the second load only raised the loader's reference count (nothing is closed).
// Only absolute folders are searched, so the current directory never is.
void* load(Library* lib, std::string& reason) {
    if (void* h = lib->handle.load(std::memory_order_acquire)) return h;
    std::string folder;
    bool folder_set = false;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        folder_set = g_folder_set;
        if (folder_set) folder = g_folder;
    }
    if (!folder_set) folder = own_folder();
    const std::string file = std::string("lib") + lib->name + ".so";
    void* h = nullptr;
    bool found = false;
    if (!folder.empty() && folder[0] == '/') found = try_path(folder + "/" + file, h, reason);
    if (!found)
        for (const std::string& dir : ordinary_folders())
            if ((found = try_path(dir + "/" + file, h, reason))) break;
    if (!found) reason = file + " is not in " + (folder.empty() ? std::string("the program's folder") : folder) +
                         " nor on the search path";
    if (!h) return nullptr;
    void* first = nullptr;
    if (!lib->handle.compare_exchange_strong(first, h, std::memory_order_acq_rel, std::memory_order_acquire))
        return first;
    return h;
}

[[noreturn]] void fail_entry() { throw ImportError(t_library, t_function, t_reason); }

}  // namespace

void set_search_folder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_folder = folder;
    g_folder_set = true;
}

std::string search_folder() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_folder_set ? g_folder : own_folder();
}

}  // namespace dimp

extern "C" void* dimp_resolve(dimp::Import* import) noexcept {
    using namespace dimp;
    std::string reason;
    try {
        if (void* h = load(import->library, reason)) {
            dlerror();
            void* f = dlsym(h, import->function);
            if (f) {
                __atomic_store_n(&import->target, f, __ATOMIC_RELEASE);
                return f;
            }
            reason = "the library does not export it";
        }
        t_library = import->library->name;
        t_function = import->function;
        t_reason = reason;
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!g_previous_terminate) g_previous_terminate = std::set_terminate(on_terminate);
    } catch (...) {
        std::fprintf(stderr, "cannot bind function \"%s\" of library \"%s\"\n", import->function,
                     import->library->name);
        _exit(kExitStatus);
    }
    return reinterpret_cast<void*>(&fail_entry);
}
