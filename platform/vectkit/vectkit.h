// Typed dynamic arrays: strings (each element its own copy), unsigned 32-bit
// numbers and typed pointers (elements taken over, freed by the array's
// destructor function).
#pragma once

#include <cstdint>

struct ArrCADENA_t;
struct ArrULong_t;
struct ArrPunteroConTipo_t;

// Destructor of a pointer element: takes the address of the element.
typedef void (*DestruyeElemento_t)(void** elemento);

extern "C" {
ArrCADENA_t* arr_CreaCADENA(uint32_t reserva);
void arr_AppendCADENA(ArrCADENA_t* arr, const char* cadena);
// Appends the string itself (a quonmem block), which the array takes over.
void arr_AppendCADENAOriginal(ArrCADENA_t* arr, char* cadena);
uint32_t arr_NumElemsCADENA(const ArrCADENA_t* arr);
const char* arr_GetCADENA(const ArrCADENA_t* arr, uint32_t i);
void arr_DestruyeCADENA(ArrCADENA_t** arr);

ArrULong_t* arr_CreaULong(uint32_t reserva);
void arr_AppendULong(ArrULong_t* arr, uint32_t valor);
uint32_t arr_NumElemsULong(const ArrULong_t* arr);
uint32_t arr_GetULong(const ArrULong_t* arr, uint32_t i);
ArrULong_t* arr_CopiaULong(const ArrULong_t* arr);
void arr_DestruyeULong(ArrULong_t** arr);

ArrPunteroConTipo_t* arr_CreaPunteroConTipo(uint32_t reserva);
void arr_AppendPunteroConTipo(ArrPunteroConTipo_t* arr, void* elemento);
uint32_t arr_NumElemsPunteroConTipo(const ArrPunteroConTipo_t* arr);
void* arr_GetPunteroConTipo(const ArrPunteroConTipo_t* arr, uint32_t i);
// Frees the array; each element with `destruye` when it is given.
void arr_DestruyePunteroConTipo(ArrPunteroConTipo_t** arr, DestruyeElemento_t destruye);
}
