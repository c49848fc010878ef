/* A function of another library returning the address of a static record: the
   bare cost of a call into a library through a dlsym pointer. */
#include "common/fichmem.tlh"

static const struct FicheroMemoria_t s_registro;

__attribute__((visibility("default"))) const struct FicheroMemoria_t *datamod_bench_lejana(void)
{
    return &s_registro;
}
