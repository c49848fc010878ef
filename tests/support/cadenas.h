// Text arrays of vectkit as vectors (a test using it imports vectkit).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vectkit/vectkit.h"

namespace qntest {

// The texts of the array, in order; the array is destroyed.
inline std::vector<std::string> toma_cadenas(ArrCADENA_t* arr) {
    std::vector<std::string> r;
    for (uint32_t i = 0, n = arr_NumElemsCADENA(arr); i < n; ++i) r.emplace_back(arr_GetCADENA(arr, i));
    arr_DestruyeCADENA(&arr);
    return r;
}

}  // namespace qntest
