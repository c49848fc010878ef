/* The standard C library as generated code uses it. */
#ifndef QN_CHEADER_STANDARC_H
#define QN_CHEADER_STANDARC_H

#include <math.h>
#include <stdlib.h>
#include <string.h>

#endif
