/*
 * Keeps a mutex-guarded stack of functions with their data and runs it, last added first, at
 * process exit or when the probe asks. The first valid addition registers the exit handler. Both
 * ways of running share one loop that pops entries until the stack is empty.
 */
#include "exitlist/exitlist.h"

#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

#include "common/qntypes.h"

namespace {

std::mutex& cerrojo() {
    static std::mutex m;
    return m;
}
// Never destroyed: the list is run at exit, after static destructors may have run.
std::vector<std::pair<FuncionSalida_t, void*>>& lista() {
    static auto* l = new std::vector<std::pair<FuncionSalida_t, void*>>;
    return *l;
}

void ejecuta() {
    for (;;) {
        std::pair<FuncionSalida_t, void*> f;
        {
            std::lock_guard<std::mutex> g(cerrojo());
            if (lista().empty()) return;
            f = lista().back();
            lista().pop_back();
        }
        // Called with the lock released, so the function may itself add another; that one is run
        // next.
        f.first(f.second);
    }
}

void al_salir() { ejecuta(); }

}  // namespace

QN_EXPORT void nousar_atexit_anade(FuncionSalida_t funcion, void* dato) {
    if (!funcion) return;
    static bool registrado = [] { return std::atexit(al_salir) == 0; }();
    (void)registrado;
    std::lock_guard<std::mutex> g(cerrojo());
    lista().emplace_back(funcion, dato);
}

QN_EXPORT uint32_t exitlist_probe_num_pendientes(void) {
    std::lock_guard<std::mutex> g(cerrojo());
    return static_cast<uint32_t>(lista().size());
}

QN_EXPORT void exitlist_probe_ejecuta(void) { ejecuta(); }
