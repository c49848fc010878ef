// Display aspects of the selection functions of product selectors.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

// The 31 words of an aspect, grouped by type in call order.
struct Selaspec_t {
    int32_t enteros_1[13];   // words 1-13
    double reales_1[4];      // words 14-17
    int32_t enteros_2[2];    // words 18-19
    double real_2;           // word 20
    int32_t enteros_3[5];    // words 21-25
    char* textos_1[2];       // words 26-27, never null
    int32_t enteros_4[3];    // words 28-30
    char* texto_2;           // word 31, never null
};

extern "C" {
Selaspec_t* selaspec_crea_generado(
    int32_t e1, int32_t e2, int32_t e3, int32_t e4, int32_t e5, int32_t e6, int32_t e7, int32_t e8,
    int32_t e9, int32_t e10, int32_t e11, int32_t e12, int32_t e13, double r14, double r15, double r16,
    double r17, int32_t e18, int32_t e19, double r20, int32_t e21, int32_t e22, int32_t e23, int32_t e24,
    int32_t e25, const char* t26, const char* t27, int32_t e28, int32_t e29, int32_t e30, const char* t31);
void selaspec_destruye(Selaspec_t** aspecto);
}
