/* Counted memory blocks of quonmem and the ownership macros of generated code. */
#ifndef QN_CHEADER_QUONSPY_H
#define QN_CHEADER_QUONSPY_H

#include <stddef.h>
#include <stdint.h>

void *nousar_spy_malloc(size_t tam, const char *fichero, int32_t linea);
void nousar_libera_doble_puntero(void **p);

/* Gives *pp and clears it (*pp may be NULL). */
static inline void *quonspy_i_toma_puntero(void **pp)
{
    void *p;

    if (pp == NULL)
        return NULL;
    p = *pp;
    *pp = NULL;
    return p;
}

/* A new block for one T. */
#define MALLOC(T) ((T *)nousar_spy_malloc(sizeof(T), __FILE__, __LINE__))

/* Frees *pp, a T *, and clears it. */
#define FREE_PP(pp, T) ((void)sizeof(*(pp) == (T *)0), nousar_libera_doble_puntero((void **)(pp)))

/* Takes over the pointer in *pp, a T *: gives it and clears the caller's variable. */
#define ASIGNA_PUNTERO_PP(pp, T) ((void)sizeof(*(pp) == (T *)0), (T *)quonspy_i_toma_puntero((void **)(pp)))

/* A copy made with funcion, or NULL for NULL. */
#define COPIA_PUNTERO_OPCIONAL(p, T, funcion) ((p) != NULL ? (T *)funcion(p) : (T *)NULL)

/* Destroys *pp with funcion unless it is NULL. */
#define DESTRUYE_PUNTERO_OPCIONAL(pp, T, funcion) \
    do { \
        if (*(pp) != NULL) \
            funcion(pp); \
    } while (0)

/* A function that gives a new object: return type, name and parameter list. */
#define CONSTRUCTOR(tipo, nombre, parametros) tipo nombre parametros

#endif
