// Units of measure of the work items. Each returns its static symbol in code
// page 1252.
#pragma once

extern "C" {
const char* unidades_ud(void);
const char* unidades_m2(void);
const char* unidades_m(void);
const char* unidades_kg(void);
// A pressure in kilograms per square metre as tonnes per square metre.
double magnitud_kg_m2_a_Tn_m2(double kg_m2);
}
