// Typed dynamic arrays: strings (each element its own copy), numbers, points,
// booleans and typed pointers (elements taken over, freed by the array's
// destructor function).
// arr_Crea<kind>(n) gives an array of n elements: 0, FALSO, null pointers,
// each string a new empty string. Functions taking a position report one
// outside the array and leave the array as it was.
#pragma once

#include <cstdint>

struct ArrCADENA_t;
struct ArrULong_t;
struct ArrPunteroConTipo_t;
struct ArrDouble_t;
struct ArrPunto2D_t;

// A point of the plane.
struct Punto2D_t {
    double x;
    double y;
};

// A point of space.
struct Punto3D_t {
    double x;
    double y;
    double z;
};

struct ArrBOOL_t;
struct ArrCADENA_u_t;
struct ArrUChar_t;
struct ArrUShort_t;
struct ArrPunto3D_t;

// Destructor of a pointer element: takes the address of the element.
typedef void (*DestruyeElemento_t)(void** elemento);
// Copy of a pointer element: gives a new element.
typedef void* (*CopiaElemento_t)(const void* elemento);
// Comparisons of elements (CIERTO when equal); a null comparison is exact equality.
typedef int16_t (*IgualesULong_t)(uint32_t a, uint32_t b);
typedef int16_t (*IgualesDouble_t)(double a, double b);
typedef int16_t (*IgualesCADENA_t)(const char* a, const char* b);

extern "C" {
ArrCADENA_t* arr_CreaCADENA(uint32_t num);
void arr_AppendCADENA(ArrCADENA_t* arr, const char* cadena);
// Appends the string itself (a quonmem block), which the array takes over.
void arr_AppendCADENAOriginal(ArrCADENA_t* arr, char* cadena);
uint32_t arr_NumElemsCADENA(const ArrCADENA_t* arr);
const char* arr_GetCADENA(const ArrCADENA_t* arr, uint32_t i);
void arr_DestruyeCADENA(ArrCADENA_t** arr);
ArrCADENA_t* arr_CopiaCADENA(const ArrCADENA_t* arr);

ArrULong_t* arr_CreaULong(uint32_t num);
void arr_AppendULong(ArrULong_t* arr, uint32_t valor);
uint32_t arr_NumElemsULong(const ArrULong_t* arr);
uint32_t arr_GetULong(const ArrULong_t* arr, uint32_t i);
ArrULong_t* arr_CopiaULong(const ArrULong_t* arr);
void arr_DestruyeULong(ArrULong_t** arr);

ArrPunteroConTipo_t* arr_CreaPunteroConTipo(uint32_t num);
void arr_AppendPunteroConTipo(ArrPunteroConTipo_t* arr, void* elemento);
uint32_t arr_NumElemsPunteroConTipo(const ArrPunteroConTipo_t* arr);
void* arr_GetPunteroConTipo(const ArrPunteroConTipo_t* arr, uint32_t i);
// Frees the array; each element with `destruye` when it is given.
void arr_DestruyePunteroConTipo(ArrPunteroConTipo_t** arr, DestruyeElemento_t destruye);

ArrDouble_t* arr_CreaDouble(uint32_t num);
void arr_AppendDouble(ArrDouble_t* arr, double valor);
// Appends `num` copies of `valor`.
void arr_AppendNDoubles(ArrDouble_t* arr, uint32_t num, double valor);
uint32_t arr_NumElemsDouble(const ArrDouble_t* arr);
double arr_GetDouble(const ArrDouble_t* arr, uint32_t i);
void arr_DestruyeDouble(ArrDouble_t** arr);

ArrPunto2D_t* arr_CreaPunto2D(uint32_t num);
void arr_AppendPunto2D(ArrPunto2D_t* arr, double x, double y);
uint32_t arr_NumElemsPunto2D(const ArrPunto2D_t* arr);
// The point i; (0, 0) out of range.
Punto2D_t arr_GetPunto2D(const ArrPunto2D_t* arr, uint32_t i);
void arr_DestruyePunto2D(ArrPunto2D_t** arr);

ArrDouble_t* arr_CopiaDouble(const ArrDouble_t* arr);
ArrPunto2D_t* arr_CopiaPunto2D(const ArrPunto2D_t* arr);

// Empties the array without destroying its elements.
void arr_VaciaPunteroConTipo(ArrPunteroConTipo_t* arr);
// Arrays of optional elements (null elements are kept as null): a copy made with
// `copia` per element, and a destructor that skips null elements.
ArrPunteroConTipo_t* arr_CopiaPunterosOpcionalesConTipo(const ArrPunteroConTipo_t* arr, CopiaElemento_t copia);
void arr_DestruyePunterosOpcionalesConTipo(ArrPunteroConTipo_t** arr, DestruyeElemento_t destruye);
// Arrays whose elements are pointer arrays of elements copied with `copia` and
// destroyed with `destruye`.
ArrPunteroConTipo_t* arr_CopiaArraysPunterosConTipo(const ArrPunteroConTipo_t* arr, CopiaElemento_t copia);
void arr_DestruyeArraysPunterosConTipo(ArrPunteroConTipo_t** arr, DestruyeElemento_t destruye);

ArrBOOL_t* arr_CreaBOOL(uint32_t num);
void arr_AppendBOOL(ArrBOOL_t* arr, int16_t valor);
uint32_t arr_NumElemsBOOL(const ArrBOOL_t* arr);
int16_t arr_GetBOOL(const ArrBOOL_t* arr, uint32_t i);
ArrBOOL_t* arr_CopiaBOOL(const ArrBOOL_t* arr);
void arr_DestruyeBOOL(ArrBOOL_t** arr);

ArrCADENA_u_t* arr_CreaCADENA_u(uint32_t num);
void arr_AppendCADENA_u(ArrCADENA_u_t* arr, const char16_t* cadena);
uint32_t arr_NumElemsCADENA_u(const ArrCADENA_u_t* arr);
const char16_t* arr_GetCADENA_u(const ArrCADENA_u_t* arr, uint32_t i);
ArrCADENA_u_t* arr_CopiaCADENA_u(const ArrCADENA_u_t* arr);
void arr_DestruyeCADENA_u(ArrCADENA_u_t** arr);

ArrUChar_t* arr_CreaUChar(uint32_t num);
void arr_AppendUChar(ArrUChar_t* arr, uint8_t valor);
uint32_t arr_NumElemsUChar(const ArrUChar_t* arr);
uint8_t arr_GetUChar(const ArrUChar_t* arr, uint32_t i);
ArrUChar_t* arr_CopiaUChar(const ArrUChar_t* arr);
void arr_DestruyeUChar(ArrUChar_t** arr);

ArrUShort_t* arr_CreaUShort(uint32_t num);
void arr_AppendUShort(ArrUShort_t* arr, uint16_t valor);
uint32_t arr_NumElemsUShort(const ArrUShort_t* arr);
uint16_t arr_GetUShort(const ArrUShort_t* arr, uint32_t i);
ArrUShort_t* arr_CopiaUShort(const ArrUShort_t* arr);
void arr_DestruyeUShort(ArrUShort_t** arr);

ArrPunto3D_t* arr_CreaPunto3D(uint32_t num);
void arr_AppendPunto3D(ArrPunto3D_t* arr, double x, double y, double z);
uint32_t arr_NumElemsPunto3D(const ArrPunto3D_t* arr);
// The point i; (0, 0, 0) out of range.
Punto3D_t arr_GetPunto3D(const ArrPunto3D_t* arr, uint32_t i);
ArrPunto3D_t* arr_CopiaPunto3D(const ArrPunto3D_t* arr);
void arr_DestruyePunto3D(ArrPunto3D_t** arr);

// Every element set to a value (strings: each a copy); one element set; a
// string inserted at a position (the count appends) or removed.
void arr_InicializaBOOL(ArrBOOL_t* arr, int16_t valor);
void arr_SetBOOL(ArrBOOL_t* arr, uint32_t i, int16_t valor);
void arr_InicializaULong(ArrULong_t* arr, uint32_t valor);
void arr_SetULong(ArrULong_t* arr, uint32_t i, uint32_t valor);
void arr_BorrarULong(ArrULong_t* arr, uint32_t i);
void arr_InicializaDouble(ArrDouble_t* arr, double valor);
void arr_SetDouble(ArrDouble_t* arr, uint32_t i, double valor);
void arr_InicializaCADENA(ArrCADENA_t* arr, const char* cadena);
void arr_SetCADENA(ArrCADENA_t* arr, uint32_t i, const char* cadena);
void arr_InsertarCADENA(ArrCADENA_t* arr, uint32_t i, const char* cadena);
void arr_BorrarCADENA(ArrCADENA_t* arr, uint32_t i);
// The pointer is stored as it is; the array does not free what it replaces.
void arr_SetPunteroConTipo(ArrPunteroConTipo_t* arr, uint32_t i, void* elemento);
void arr_SetPunteroConstArrayConTipo(ArrPunteroConTipo_t* arr, uint32_t i, const ArrPunteroConTipo_t* elemento);

// Whether the value is in the array, and (when `posicion` is given) the
// position of its first occurrence. The two ULong searches are the same.
int16_t arr_ExisteULong(const ArrULong_t* arr, uint32_t valor, IgualesULong_t iguales, uint32_t* posicion);
int16_t arr_ExisteUnicoULong(const ArrULong_t* arr, uint32_t valor, IgualesULong_t iguales, uint32_t* posicion);
int16_t arr_ExisteUnicaCADENA(const ArrCADENA_t* arr, const char* cadena, IgualesCADENA_t iguales);
// Same count and every pair equal under the comparison.
int16_t arr_SonIgualesDouble(const ArrDouble_t* a, const ArrDouble_t* b, IgualesDouble_t iguales);

// arr_NumElemsPunteroConTipo and arr_DestruyePunteroConTipo under other names.
uint32_t arr_NumElemsPuntero(const ArrPunteroConTipo_t* arr);
void arr_DestruyeEstructurasConTipo(ArrPunteroConTipo_t** arr, DestruyeElemento_t destruye);
// Points, booleans and pointers. Setting or inserting at a position outside the
// array (inserting: beyond the count) is reported and changes nothing.
void arr_SetPunto2D(ArrPunto2D_t* arr, uint32_t i, double x, double y);
void arr_SetPunto3D(ArrPunto3D_t* arr, uint32_t i, double x, double y, double z);
void arr_InsertarBOOL(ArrBOOL_t* arr, uint32_t i, int16_t valor);
void arr_InsertarPunteroConTipo(ArrPunteroConTipo_t* arr, uint32_t i, void* elemento);
// Removes element i without destroying it.
void arr_BorrarPunteroConTipo(ArrPunteroConTipo_t* arr, uint32_t i);
// Bounds of the points (an empty array is reported and gives zeros).
void arr_GetMinimaxPunto2D(const ArrPunto2D_t* arr, double* xmin, double* ymin, double* xmax, double* ymax);
// Moves every point by (dx, dy).
void arr_MoverPunto2D(ArrPunto2D_t* arr, double dx, double dy);
// Side i of a closed polygon: point i to point i + 1, the last side back to the first point.
void arr_GetSegmentoPunto2D(const ArrPunto2D_t* arr, uint32_t i, double* x1, double* y1, double* x2, double* y2);
// The points in place (null for an empty array), valid until the array changes.
const Punto2D_t* arr_DatosPunto2D(const ArrPunto2D_t* arr);
// Removes point i.
void arr_BorrarPunto2D(ArrPunto2D_t* arr, uint32_t i);
void arr_BorrarPunto3D(ArrPunto3D_t* arr, uint32_t i);
// A new copy of the string at the position (freed with quonstr_destruye).
char* arr_GetCopiaCADENA(const ArrCADENA_t* arr, uint32_t i);
// Equality of arrays: same length and equal elements in order; two null arrays
// are equal, a null and a present one are not. With a tolerance two numbers
// differ unless |a - b| <= tolerance (a NaN differs from everything). Pointer
// arrays: null elements equal only null ones, the others compared by
// `iguales` (exact pointer equality when it is null).
// Appends `num` doubles given as the little-endian bytes of their bit patterns.
void arr_AppendBytesDouble(ArrDouble_t* arr, const uint8_t* bytes, uint32_t num);
typedef int16_t (*IgualesCADENA_u_t)(const char16_t* a, const char16_t* b);
typedef int16_t (*IgualesElemento_t)(const void* a, const void* b);
int16_t arr_SonIgualesBOOL(const ArrBOOL_t* a, const ArrBOOL_t* b);
int16_t arr_SonIgualesCADENA(const ArrCADENA_t* a, const ArrCADENA_t* b, IgualesCADENA_t iguales);
int16_t arr_SonIgualesCADENA_u(const ArrCADENA_u_t* a, const ArrCADENA_u_t* b, IgualesCADENA_u_t iguales);
int16_t arr_SonIgualesDoubleConTolerancia(const ArrDouble_t* a, const ArrDouble_t* b, double tolerancia);
int16_t arr_SonIgualesUChar(const ArrUChar_t* a, const ArrUChar_t* b);
int16_t arr_SonIgualesULong(const ArrULong_t* a, const ArrULong_t* b);
int16_t arr_SonIgualesUShort(const ArrUShort_t* a, const ArrUShort_t* b);
int16_t arr_ArraysDePunto2DIguales(const ArrPunto2D_t* a, const ArrPunto2D_t* b, double tolerancia);
int16_t arr_SonIgualesPunto3DConTolerancia(const ArrPunto3D_t* a, const ArrPunto3D_t* b, double tolerancia);
int16_t arr_SonIgualesPunterosConTipo(const ArrPunteroConTipo_t* a, const ArrPunteroConTipo_t* b,
                                      IgualesElemento_t iguales);
int16_t arr_SonIgualesArraysPunterosConTipo(const ArrPunteroConTipo_t* a, const ArrPunteroConTipo_t* b,
                                            IgualesElemento_t iguales);
int16_t arr_SonIgualesArrPunteroArrDoubleConTolerancia(const ArrPunteroConTipo_t* a, const ArrPunteroConTipo_t* b,
                                                       double tolerancia);
int16_t arr_SonIgualesArrPunteroArrPunto2DConTolerancia(const ArrPunteroConTipo_t* a, const ArrPunteroConTipo_t* b,
                                                        double tolerancia);
}
