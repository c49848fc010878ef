// Product-selector descriptors of the selection engine. A selector keeps the
// functions it was given and calls none of them; every other descriptor calls
// the functions it is given at once and owns what they return.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct ArrCADENA_t;
struct ArrULong_t;
struct ArrDouble_t;
struct ArrPunto2D_t;
struct ArrPunteroConTipo_t;
struct Keymap_t;
struct Pnsubdiv_t;
struct Namexlate_t;
struct Selaspec_t;
struct Selusado_t;
struct Arboles_t;

typedef ArrPunteroConTipo_t* (*FnPunteros_t)(void);
typedef ArrCADENA_t* (*FnCadenas_t)(void);
typedef ArrULong_t* (*FnULongs_t)(void);
typedef ArrDouble_t* (*FnDoubles_t)(void);
typedef ArrPunto2D_t* (*FnPuntos2D_t)(void);
typedef Keymap_t* (*FnKeymap_t)(void);
typedef Pnsubdiv_t* (*FnPnsubdiv_t)(void);
typedef Namexlate_t* (*FnNamexlate_t)(void);
typedef Selaspec_t* (*FnSelaspec_t)(void);
typedef Selusado_t* (*FnSelusado_t)(void);
typedef const FicheroMemoria_t* (*FnFicheroMemoria_t)(void);
typedef Arboles_t* (*FnArboles_t)(void);

// A selector: its title (a copy) and the functions of its parts.
struct Selector_t {
    char* titulo;
    FnKeymap_t presentaciones;
    FnPnsubdiv_t disposicion;
    int32_t modo;
    FnPunteros_t unidades;      // of Selvauni_t
    FnCadenas_t parametros;
    FnPunteros_t usos;          // of Selusado_t
    FnPunteros_t codigos;       // of Pickfunc_t
    FnPunteros_t textos;        // of Pickfunc_t
    FnPunteros_t expresiones;   // of Pickfunc_t
    const void* palabra_11;
    const void* palabra_12;
    FnPunteros_t dos_numeros;   // of Self2dbl_t
    const void* palabra_14;
    FnPunteros_t curvas;        // of Selfncal_t
    const void* palabra_16;
    FnPunteros_t niveles;       // of Selnivel_t
    FnArboles_t arboles;
};

struct Selnivel_t {
    Namexlate_t* nombre;
    int32_t palabras_2_5[4];
    char* texto_6;
    int32_t palabra_7;
    ArrPunteroConTipo_t* numericas;   // of Selfndbl_t, or null
    ArrPunteroConTipo_t* campos;      // of Selusova_t, or null
    ArrPunteroConTipo_t* evaluadas;   // of Selfeval_t, or null
    int32_t palabra_11;
    ArrPunteroConTipo_t* valores;     // of Selvapni_t
    ArrPunteroConTipo_t* funciones;   // of Selfncni_t
};

struct Selvapni_t {
    uint32_t indice;
    Namexlate_t* nombre;
    char* codigo;
    ArrCADENA_t* referencias;  // or null
    ArrDouble_t* numeros;      // or null
    ArrCADENA_t* textos;       // or null
};

struct Selfncni_t {
    uint32_t indice;
    Selaspec_t* aspecto;
    char* nombre;
    int32_t enteros[4];
    ArrULong_t* valores;  // value indexes, in offering order
};

struct Selvauni_t {
    char* nombre;
    Selusado_t* uso;
};

struct Selusado_t {
    char* nombre;
    ArrCADENA_t* unitarios;     // or null
    ArrCADENA_t* descriptivos;  // or null
    ArrCADENA_t* numericos;     // or null
};

struct Selusova_t {
    char* nombre;
    int32_t tipo;
    int32_t marca;
    int32_t palabra_4;
};

struct Selfndbl_t {
    char* nombre;
    int32_t palabra_2;
};

struct Self2dbl_t {
    char* nombre;
    int32_t enteros[2];
    ArrDouble_t* valores;
};

struct Selfncal_t {
    char* nombre;
    char* nivel;
    int32_t palabra_3;
    char* textos[2];
    ArrPunto2D_t* puntos;
};

struct Selfeval_t {
    char* nombre;
    int32_t componente;
    int32_t palabra_3;
};

// One node of a decoded tree: its function, its codes and its children, as
// ranges of the tree set's arrays.
struct NodoArbol_t {
    uint32_t funcion;
    uint32_t primer_codigo;
    uint32_t num_codigos;
    uint32_t primer_hijo;
    uint32_t num_hijos;
};

// A decoded tree set, and the record it was read from. The arrays live in the
// tree set's own block, sized from the blob's length.
struct Arboles_t {
    const FicheroMemoria_t* registro;
    const uint8_t* bits;       // what the record held when it was read
    uint32_t longitud;
    char* etiqueta;
    uint32_t num_raices;
    uint32_t num_nodos;
    uint32_t num_codigos;
    uint32_t num_hijos;
    uint32_t* raices;       // node indexes
    NodoArbol_t* nodos;     // depth first, in stored order
    char** codigos;         // heap texts
    uint32_t* hijos;        // node indexes
};

// Nesting limit of a tree: levels below the root node.
inline constexpr uint32_t kArbolesProfundidadMaxima = 64;

extern "C" {
Selector_t* pickcore_crea_generado(const char* titulo, FnKeymap_t presentaciones, FnPnsubdiv_t disposicion,
                                   int32_t modo, FnPunteros_t unidades, FnCadenas_t parametros,
                                   FnPunteros_t usos, FnPunteros_t codigos, FnPunteros_t textos,
                                   FnPunteros_t expresiones, const void* palabra_11, const void* palabra_12,
                                   FnPunteros_t dos_numeros, const void* palabra_14, FnPunteros_t curvas,
                                   const void* palabra_16, FnPunteros_t niveles, FnArboles_t arboles);
void pickcore_destruye(Selector_t** selector);

Selnivel_t* selnivel_crea_generado(FnNamexlate_t nombre, int32_t palabra_2, int32_t palabra_3, int32_t palabra_4,
                                   int32_t palabra_5, const char* texto_6, int32_t palabra_7,
                                   FnPunteros_t numericas, FnPunteros_t campos, FnPunteros_t evaluadas,
                                   int32_t palabra_11, FnPunteros_t valores, FnPunteros_t funciones);
Selvapni_t* selvapni_crea_generado(uint32_t indice, FnNamexlate_t nombre, const char* codigo,
                                   FnCadenas_t referencias, FnDoubles_t numeros, FnCadenas_t textos);
Selfncni_t* selfncni_crea_generado(uint32_t indice, FnSelaspec_t aspecto, const char* nombre, int32_t entero_1,
                                   int32_t entero_2, int32_t entero_3, int32_t entero_4, FnULongs_t valores);
Selvauni_t* selvauni_crea_generado(const char* nombre, FnSelusado_t uso);
Selusado_t* selusado_crea_generado(const char* nombre, FnCadenas_t unitarios, FnCadenas_t descriptivos,
                                   FnCadenas_t numericos);
Selusova_t* selusova_crea_generado(const char* nombre, int32_t tipo, int32_t marca, int32_t palabra_4);
Selfndbl_t* selfndbl_crea_generado(const char* nombre, int32_t palabra_2);
Self2dbl_t* self2dbl_crea_generado(const char* nombre, int32_t entero_1, int32_t entero_2, FnDoubles_t valores);
Selfncal_t* selfncal_crea_generado(const char* nombre, const char* nivel, int32_t palabra_3, const char* texto_4,
                                   const char* texto_5, FnPuntos2D_t puntos);
Selfeval_t* selfeval_crea_generado(const char* nombre, int32_t componente, int32_t palabra_3);

// Destructors, usable as element destructors of pointer arrays.
void selnivel_destruye(void** nivel);
void selvapni_destruye(void** valor);
void selfncni_destruye(void** funcion);
void selvauni_destruye(void** unidad);
void selusado_destruye(void** uso);
void selusova_destruye(void** campo);
void selfndbl_destruye(void** variable);
void self2dbl_destruye(void** variable);
void selfncal_destruye(void** variable);
void selfeval_destruye(void** variable);

// Calls the record function and decodes its blob. A blob that does not hold
// exactly the header and the root nodes is reported and gives null.
Arboles_t* arboles_crea_generado(FnFicheroMemoria_t registro);
void arboles_destruye(Arboles_t** arboles);

// Probes. The bytes of a tree set written back in the stored format (a new
// quonmem block of *longitud bytes).
uint8_t* arboles_probe_codifica(const Arboles_t* arboles, uint32_t* longitud);
// A new text (UTF-8): the selector materialised, every part function called,
// printed one item a line; everything built for it is freed again.
char* pickcore_probe_imprime(const Selector_t* selector);
}
