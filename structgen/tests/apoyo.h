// Helpers of the recforge tests: descriptions built from compact field rows,
// line arrays as vectors, and a fixture that checks reports and leaks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cadenas.h"
#include "codigo.h"
#include "genccampo.h"
#include "gencstruct.h"
#include "informe.h"
#include "sondas.h"
#include "keymap/keymap.h"
#include "tipos_campo.h"
#include "recforge.h"
#include "vectkit/vectkit.h"

namespace prueba {

// One field: the members that the generators read, the rest at neutral values.
struct Campo {
    const char* nombre;
    uint32_t tipo;
    const char* nombre_tipo = "";
    bool es_const = false;
    bool es_opcional = false;
    bool incluye_h = false;
    bool incluye_inl = false;
    double tolerancia = 0.0;
    uint32_t tipo_lista_xml = 0;
};

inline void anyade(gencstruct_t* e, const Campo& c) {
    gencstruct_append_campo(e, c.nombre, c.tipo, c.nombre_tipo, c.es_const, c.incluye_h, c.incluye_inl,
                            c.tolerancia, c.es_opcional, c.nombre, FALSO, FALSO, FALSO, 0, nullptr, FALSO, nullptr,
                            c.tipo_lista_xml, nullptr);
}

// A description with every function file-local except where the flags say,
// and only constructor and destructor generated.
struct Estructura {
    const char* nombre;
    std::vector<Campo> campos;
    bool es_publica = false;
    uint32_t visibilidad_crea = GENCSTRUCT_INTERNA;
    uint32_t visibilidad_destruye = GENCSTRUCT_INTERNA;
    bool genera_copia = false;
    uint32_t visibilidad_copia = GENCSTRUCT_INTERNA;
    bool genera_iguales = false;
};

inline gencstruct_t* crea(const Estructura& d) {
    gencstruct_t* e = getcstruct_crea_vacio(d.nombre, d.es_publica, d.visibilidad_crea, d.visibilidad_destruye,
                                            d.genera_copia, d.visibilidad_copia, FALSO, 1, 1, FALSO, "", FALSO, 1,
                                            FALSO, 1, d.genera_iguales, 1);
    for (const Campo& c : d.campos) anyade(e, c);
    return e;
}

inline void destruye_estructura(void** e) {
    if (*e) gencstruct_destruye(reinterpret_cast<gencstruct_t**>(e));
}

// An owned array of descriptions.
class Estructuras {
public:
    Estructuras() : arr_(arr_CreaPunteroConTipo(0)) {}
    explicit Estructuras(std::initializer_list<Estructura> ds) : Estructuras() {
        for (const Estructura& d : ds) anyade(crea(d));
    }
    ~Estructuras() { arr_DestruyePunteroConTipo(&arr_, destruye_estructura); }
    Estructuras(const Estructuras&) = delete;
    Estructuras& operator=(const Estructuras&) = delete;

    void anyade(gencstruct_t* e) { arr_AppendPunteroConTipo(arr_, e); }
    ArrPunteroConTipo_t* arr() const { return arr_; }
    gencstruct_t* operator[](uint32_t i) const { return static_cast<gencstruct_t*>(arr_GetPunteroConTipo(arr_, i)); }
    std::vector<std::string> nombres() const {
        std::vector<std::string> r;
        for (uint32_t i = 0; i < arr_NumElemsPunteroConTipo(arr_); ++i) r.push_back((*this)[i]->nombre);
        return r;
    }

private:
    ArrPunteroConTipo_t* arr_;
};

// The lines of a generated array, which is destroyed.
inline std::vector<std::string> toma(ArrCADENA_t* arr) { return qntest::toma_cadenas(arr); }

inline std::string une(const std::vector<std::string>& lineas) {
    std::string r;
    for (const std::string& l : lineas) r += l + "\n";
    return r;
}

inline std::string banner() { return "// " + std::string(76, '>'); }
inline std::string separador() { return "// " + std::string(76, '-'); }

// Every test starts with an empty report log, leaves none unread and frees
// every block it was handed.
using Recforge = qntest::InformesLeidosTest;

inline const std::string kCampo = "genccampo (RECFORGE.DLL): ";
inline const std::string kEstr = "gencstruct (RECFORGE.DLL): ";

}  // namespace prueba
