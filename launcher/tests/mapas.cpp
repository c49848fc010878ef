// Preloaded into a program under test: at its exit, copies the program's memory
// map (/proc/self/maps) to the file named by QN_MAPAS_SALIDA, so that a test can
// see every file the run mapped, libraries loaded late included.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace {
__attribute__((destructor)) void al_salir() {
    const char* salida = std::getenv("QN_MAPAS_SALIDA");
    if (!salida) return;
    int de = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    int a = open(salida, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    char bloque[4096];
    ssize_t n = 0;
    while (de >= 0 && a >= 0 && (n = read(de, bloque, sizeof bloque)) > 0)
        if (write(a, bloque, static_cast<size_t>(n)) != n) break;
    if (de >= 0) close(de);
    if (a >= 0) close(a);
}
}  // namespace
