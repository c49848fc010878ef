/* Booleans, UTF-16 characters and checks of broken rules. */
#ifndef QN_CHEADER_QNASSERT_H
#define QN_CHEADER_QNASSERT_H

#include <stddef.h>
#include <stdint.h>
#include <uchar.h>

/* Supplies the 16-bit boolean and character types the arrays share, plus a pointer check that
   reports through error_interno. */
typedef int16_t QNBOOL;
#define CIERTO ((QNBOOL)1)
#define FALSO ((QNBOOL)0)

typedef char16_t WCHAR;

QNBOOL error_interno(const char *texto, const char *etiqueta, int32_t linea);

/* The || calls error_interno only for a null pointer, passing the text of the expression with its
   file and line. */
#define assert_no_null(p) ((void)((p) != NULL || error_interno("(" #p ") != NULL", __FILE__, __LINE__)))

#endif
