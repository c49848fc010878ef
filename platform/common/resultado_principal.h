// The result that the stand-in main functions return: the integer in the
// environment variable QN_RESULTADO_PRINCIPAL, 0 without it.
#pragma once

#include <cstdint>
#include <cstdlib>

inline int32_t qn_resultado_principal() {
    const char* v = std::getenv("QN_RESULTADO_PRINCIPAL");
    return v ? static_cast<int32_t>(std::strtol(v, nullptr, 10)) : 0;
}
