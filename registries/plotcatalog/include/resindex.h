/* The registry of constant generated resources as the generated registry
   sources use it: typed names over resindex's calls. */
#ifndef PLOTCATALOG_RESINDEX_H
#define PLOTCATALOG_RESINDEX_H

#ifdef __cplusplus
extern "C" {
#endif

struct FicheroMemoria_t;
struct RegistroRecursos_t;

typedef const struct FicheroMemoria_t *(*CreaGenerado_t)(void);

struct RegistroRecursos_t *resindex_nousar_crea_generado_const(void);
void resindex_nousar_anyade_generado_const(struct RegistroRecursos_t *registro, const char *clave,
                                           CreaGenerado_t crea);

/* A constructor is a plain function. */
#define CONSTRUCTOR(tipo, nombre, argumentos) tipo nombre argumentos
/* A registry of resources of type T. The part function of a part that holds
   no entries (a short list) registers nothing: its registry parameter may go
   unused. */
#define resindex(T) __attribute__((unused)) struct RegistroRecursos_t
#define resindex_crea_generado_const(T) resindex_nousar_crea_generado_const()
/* The registry gets the accessor's delayed-import stub, named after the
   callback in the stub file, which does what the callback does without the
   callback's own jump; the callback is kept referenced (and then dropped as
   unused by the optimiser). */
#define resindex_anyade_generado_const(r, k, cb, T)                                            \
    do {                                                                                         \
        __attribute__((visibility("hidden"))) extern const struct FicheroMemoria_t *cb##_directo(void); \
        (void)(cb);                                                                              \
        resindex_nousar_anyade_generado_const((r), (k), cb##_directo);                           \
    } while (0)

#ifdef __cplusplus
}
#endif

#endif
