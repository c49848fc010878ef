/* The record functions of quonsave_generado.c, written as generated C code is. */
#ifndef QN_TESTS_QUONSAVE_GENERADO_H
#define QN_TESTS_QUONSAVE_GENERADO_H

#ifdef __cplusplus
extern "C" {
#endif

struct quonsave_datos_t;

/* Writes one record: active, named "obra", price 2.5, the numbers {7} and one
   sub-record of 0.5. */
void quonsave_generado_graba(const struct quonsave_datos_t *quonsave);
/* Reads one record and frees it: 1 when it is the record written above, 0 when
   every member is empty or zero, 2 otherwise. */
int quonsave_generado_lee(const struct quonsave_datos_t *quonsave);

#ifdef __cplusplus
}
#endif

#endif
