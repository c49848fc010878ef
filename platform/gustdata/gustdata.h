// Basic wind data of the base libraries: interpolation in tables.
#pragma once

#include <cstdint>

extern "C" {
// The ordinate at x of the table (xs rising strictly): linear between the two
// neighbouring rows, exact at a row; outside the table, linear along the
// nearest end segment (never clamped). A table of one row gives that row's
// ordinate; an empty one, or counts that differ, 0.
double vbcalculo_calcula_valor_interpolado_array(double x, const double* xs, uint32_t num_xs, const double* ys,
                                                 uint32_t num_ys);
}
