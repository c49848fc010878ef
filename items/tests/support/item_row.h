// One row type for the work items the tests expect, and one checker of an item's
// descriptor and definition against its row, as the item engine gets them.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "common/cp1252.h"
#include "item_fixture.h"
#include "itembase/itembase.h"
#include "itemcore/itemcore.h"
#include "keymap/keymap.h"
#include "layoutkit/layoutkit.h"
#include "quonmsgs/quonmsgs.h"
#include "quonstr/quonstr.h"
#include "riskinfo/riskinfo.h"
#include "unitcost/unitcost.h"
#include "utilbox/unidades.h"
#include "utilbox2/utilbox2.h"
#include "vectkit/vectkit.h"

enum class Unit { Ud, M2, M, Kg };
// bpvisproy: all thirteen flags 1, 1, 1, 0, 0 and nine times 1, or all 0.
enum class Vis { All, Without3And4, None };
struct Date {
    int dia, mes, anyo;
};

struct ItemRow {
    const char* modulo;
    const char* codigo;
    const char* base;
    Unit unidad;
    const char* familia;  // as `selectores` holds it
    const char* opcion;   // module of <family>_anyade_seleccion; null: no _crea
    bool normativa;
    int marca;
    Vis vis;
    std::array<int, 3> bpdefproy;
    const char* mantenimiento;
    int bprevis_marca;
    Date fecha;
    std::array<uint32_t, 5> lineas;  // materiales, maquinaria, mano_de_obra, otros_conceptos, residuos
    const char* titulo;              // Castellano, UTF-8
};

inline void PrintTo(const ItemRow& it, std::ostream* os) { *os << it.codigo; }

using Quantity = std::variant<double, const char*>;

// A yield line as resource and quantity.
struct Line {
    std::string recurso;
    Quantity cantidad;
};

inline bool operator==(const Line& a, const Line& b) {
    if (a.recurso != b.recurso || a.cantidad.index() != b.cantidad.index()) return false;
    if (a.cantidad.index() == 0) return std::get<0>(a.cantidad) == std::get<0>(b.cantidad);
    return std::string(std::get<1>(a.cantidad)) == std::get<1>(b.cantidad);
}

// The lines of a yield group (every line's first text is empty).
inline std::vector<Line> lines(ArrPunteroConTipo_t* a) {
    std::vector<Line> out;
    if (!a) return out;
    for (uint32_t i = 0; i < arr_NumElemsPunteroConTipo(a); ++i) {
        auto* m = static_cast<Mtrendim_t*>(arr_GetPunteroConTipo(a, i));
        Mtrendim_t l = *m;
        EXPECT_STREQ(l.texto, "");
        if (l.es_expresion) out.push_back({l.recurso, l.expresion});
        else out.push_back({l.recurso, l.cantidad});
    }
    return out;
}

// Takes a new code-page-1252 text, frees it and gives it as UTF-8.
inline std::string take_utf8(char* s) {
    std::string r = s ? cp1252_a_utf8(s) : "<null>";
    quonstr_destruye(&s);
    return r;
}

// An item's descriptor and its definition, freed on scope exit.
struct Built {
    Partida_t* partida = nullptr;
    Uodefgen_t* def = nullptr;
    explicit Built(const ItemRow& it) {
        auto fn = item_fn<CreaPartida>(it.modulo, lower(it.codigo) + "_crea_partida");
        if (!fn) return;
        partida = fn();
        if (partida && partida->definicion) def = partida->definicion();
    }
    ~Built() {
        itemcore_destruye_definicion(&def);
        itemcore_destruye_partida(&partida);
    }
    Built(const Built&) = delete;
    Built& operator=(const Built&) = delete;
};

// Everything the row fixes of the item's descriptor and definition, and what
// every item has alike. The current language is left Castellano.
inline void check_item(const ItemRow& it, const Built& b) {
    ASSERT_NE(b.partida, nullptr);
    ASSERT_NE(b.def, nullptr);
    Partida_t p = *b.partida;
    EXPECT_STREQ(p.codigo, it.codigo);
    ASSERT_NE(p.codigo_base, nullptr);
    EXPECT_STREQ(p.codigo_base, it.base);
    EXPECT_EQ(std::string(p.capitulo), std::string(it.codigo, 3));
    const char* (*const units[])(void) = {unidades_ud, unidades_m2, unidades_m, unidades_kg};
    EXPECT_STREQ(p.unidad(), units[static_cast<int>(it.unidad)]());
    const std::string c = lower(it.codigo);
    if (it.normativa) {
        ASSERT_NE(p.normativa, nullptr);
        EXPECT_EQ(std::string(p.normativa()), "normativ_" + c + "_normativa_de_aplicacion");
    } else {
        EXPECT_EQ(p.normativa, nullptr);
    }
    EXPECT_EQ(p.doble, 2.0);
    const char* suf[] = {"compatib_%_compatibilidad", "compprev_%_cond_prev_soporte",
                         "condambien_%_cond_prev_ambientales", "condcontrat_%_cond_prev_contratista",
                         "incluye_%_incluye", "ensaprue_%_pruebas_de_servicio", "ensayos_%_ensayos",
                         "condterm_%_condiciones_terminacion", "garancal_%_conservacion_mantenimiento",
                         "critmedi_%_critmedi_proyecto"};
    for (uint32_t i = 0; i < NUM_ESPECIFICACIONES; ++i) {
        std::string want = suf[i];
        want.replace(want.find('%'), 1, c);
        EXPECT_EQ(p.especificaciones[i](), want);
    }
    EXPECT_EQ(std::string(p.critmedi_obra()), "critmobr_" + c + "_critmedi_obra");

    msidioma_probe_pon_idioma(IDIOMA_CASTELLANO);
    EXPECT_EQ(take_utf8(p.titulo()), it.titulo);

    Uodefgen_t d = *b.def;
    EXPECT_EQ(d.marca, it.marca);
    Bpvisproy_t vis = *d.bpvisproy;
    for (int i = 0; i < 13; ++i) {
        const int want = it.vis == Vis::None || (it.vis == Vis::Without3And4 && (i == 2 || i == 3)) ? 0 : 1;
        EXPECT_EQ(vis.marcas[i], want) << "bpvisproy marca_" << i + 1;
    }
    Bpdefproy_t dfl = *d.bpdefproy;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dfl.marcas[i], it.bpdefproy[i]) << "bpdefproy marca_" << i + 1;

    EXPECT_EQ(arr_NumElemsCADENA(d.revisores), 0u);
    ASSERT_EQ(arr_NumElemsCADENA(d.selectores), 1u);
    EXPECT_STREQ(arr_GetCADENA(d.selectores, 0), it.familia);
    Keymap_t* presentaciones = d.presentaciones;  // a copy: the record is packed
    EXPECT_NE(presentaciones, nullptr);
    Pnsubdiv_t div = *d.pnsubdiv;
    EXPECT_EQ(div.marca, FALSO);
    EXPECT_EQ(div.texto, nullptr);
    EXPECT_EQ(div.num_divisiones, 0u);
    EXPECT_EQ(div.num_divisiones_2, 0u);
    EXPECT_EQ(div.hijos, nullptr);
    Paramext_t px = *d.paramext;
    for (ArrCADENA_t* a : {px.variables_nombre_texto, px.variables_nombre_variable, px.variables_double,
                           px.valor_defecto_vars_nombre_texto, px.valor_defecto_vars_nombre_variable})
        EXPECT_EQ(arr_NumElemsCADENA(a), 0u);
    EXPECT_EQ(arr_NumElemsDouble(px.valor_defecto_vars_double), 0u);

    ArrPunteroConTipo_t* groups[] = {d.materiales, d.maquinaria, d.mano_de_obra, d.otros_conceptos, d.residuos};
    const char* names[] = {"materiales", "maquinaria", "mano_de_obra", "otros_conceptos", "residuos"};
    for (int g = 0; g < 5; ++g) {
        ASSERT_NE(groups[g], nullptr) << names[g];
        EXPECT_EQ(arr_NumElemsPunteroConTipo(groups[g]), it.lineas[g]) << names[g];
        lines(groups[g]);
    }

    EXPECT_STREQ(d.mantenimiento_decenal, it.mantenimiento);
    EXPECT_STREQ(d.detalle_constructivo, "");
    Bprevis_t rev = *d.bprevis;
    EXPECT_EQ(rev.marca, it.bprevis_marca);
    Fecha_t f = *rev.fecha_revision;
    EXPECT_EQ(f.dia, it.fecha.dia);
    EXPECT_EQ(f.mes, it.fecha.mes);
    EXPECT_EQ(f.anyo, it.fecha.anyo);
    Bpidriesgos_t* riesgos = d.bpidriesgos;
    ASSERT_NE(riesgos, nullptr);
    EXPECT_EQ(riesgos->por_defecto, CIERTO);
}
