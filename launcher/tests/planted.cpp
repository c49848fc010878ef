// A library that must never be loaded: it says so on standard error when it is.
#include <unistd.h>

namespace {
__attribute__((constructor)) void al_cargar() {
    static const char kDice[] = "planted library loaded\n";
    ssize_t escrito = write(2, kDice, sizeof kDice - 1);
    (void)escrito;
}
}  // namespace
