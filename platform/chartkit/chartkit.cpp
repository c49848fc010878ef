/*
 * Builds line charts as plain data and turns each drawing into a text instead of pixels. A
 * configuration holds the axes and options, a series holds its style and points, and drawing joins
 * one configuration with a list of series into a single string added to a shared list. That string
 * is a snapshot, so changing or destroying the objects later does not alter it. One counter covers
 * configurations and series alike: creating either raises it and destroying either lowers it.
 */
#include "chartkit/chartkit.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

struct ConfGrafica2D_t {
    std::string titulo_x, titulo_y;
    uint32_t unidad_x, unidad_y;
    int16_t opciones[6];
    logico_t horizontales = FALSO, origen = FALSO;
};

struct Grafica2D_t {
    std::string titulo;
    bool adicional;
    std::string titulo_eje;
    uint32_t unidad_eje, ancho, color;
    std::vector<std::pair<double, double>> puntos;
};

namespace {

// Allocated once and never destroyed, so the list can still be used while static objects are torn
// down at exit.
std::vector<std::string>& dibujos() {
    static auto* v = new std::vector<std::string>;
    return *v;
}
uint32_t s_vivos = 0;

// Gives at most six significant digits: 0.5 stays "0.5", while 1234567 becomes "1.23457e+06", so
// close values can read the same in a drawing.
std::string numero(double v) {
    char t[32];
    std::snprintf(t, sizeof t, "%g", v);
    return t;
}

Grafica2D_t* crea(const char* titulo, bool adicional, const char* titulo_eje, uint32_t unidad, uint32_t ancho,
                  uint32_t color) {
    ++s_vivos;
    return new Grafica2D_t{titulo ? titulo : "", adicional, titulo_eje ? titulo_eje : "", unidad, ancho, color, {}};
}

}  // namespace

QN_EXPORT ConfGrafica2D_t* grafic2d_crea_configuracion_basica(const char* titulo_x, uint32_t unidad_x,
                                                              const char* titulo_y, uint32_t unidad_y, int16_t o1,
                                                              int16_t o2, int16_t o3, int16_t o4, int16_t o5,
                                                              int16_t o6) {
    ++s_vivos;
    // The two logical fields are left out of the braces and keep FALSO until their setters run.
    return new ConfGrafica2D_t{titulo_x ? titulo_x : "", titulo_y ? titulo_y : "", unidad_x, unidad_y,
                               {o1, o2, o3, o4, o5, o6}};
}

QN_EXPORT void grafic2d_set_dibuja_lineas_horizontales_ref(ConfGrafica2D_t* c, logico_t dibuja) {
    if (c) c->horizontales = dibuja;
}

QN_EXPORT void grafic2d_set_incluir_siempre_origen_coordenadas(ConfGrafica2D_t* c, logico_t incluir) {
    if (c) c->origen = incluir;
}

QN_EXPORT void grafic2d_destruye_configuracion(ConfGrafica2D_t** c) {
    if (!c || !*c) return;
    delete *c;
    *c = nullptr;
    --s_vivos;
}

QN_EXPORT Grafica2D_t* grafic2d_crea_grafica_repr_lineal(const char* titulo, uint32_t ancho, uint32_t color) {
    return crea(titulo, false, nullptr, 0, ancho, color);
}

QN_EXPORT Grafica2D_t* grafic2d_crea_grafica_repr_lineal_con_eje_y_adicional(const char* titulo,
                                                                             const char* titulo_eje_y,
                                                                             uint32_t unidad_eje_y, uint32_t ancho,
                                                                             uint32_t color) {
    return crea(titulo, true, titulo_eje_y, unidad_eje_y, ancho, color);
}

QN_EXPORT void grafic2d_append_punto_a_grafica(Grafica2D_t* g, double x, double y) {
    if (g) g->puntos.emplace_back(x, y);
}

QN_EXPORT void grafic2d_destruye_grafica(Grafica2D_t** g) {
    if (!g || !*g) return;
    delete *g;
    *g = nullptr;
    --s_vivos;
}

QN_EXPORT void grafic2d_dibuja_graficas(void* lienzo, const ConfGrafica2D_t* c, Grafica2D_t* const* graficas,
                                        uint32_t num_graficas) {
    // Without a canvas or a configuration nothing is recorded; a null list is accepted only with a
    // count of zero, which records the axes line alone.
    if (!lienzo || !c || (!graficas && num_graficas)) return;
    std::string t = "x \"" + c->titulo_x + "\" " + std::to_string(c->unidad_x) + "; y \"" + c->titulo_y + "\" " +
                    std::to_string(c->unidad_y) + "; opciones";
    for (int16_t o : c->opciones) t += " " + std::to_string(o);
    t += "; horizontales " + std::to_string(c->horizontales) + "; origen " + std::to_string(c->origen) + "\n";
    for (uint32_t i = 0; i < num_graficas; ++i) {
        const Grafica2D_t* g = graficas[i];
        // A null entry is skipped and leaves no line in the text.
        if (!g) continue;
        // A main-axis series "a" of width 2 and colour 5 with the point (1, 0.5) gives: "a"
        // principal ancho 2 color 5: 1,0.5
        t += "\"" + g->titulo + "\" ";
        t += g->adicional ? "adicional \"" + g->titulo_eje + "\" " + std::to_string(g->unidad_eje) : std::string("principal");
        t += " ancho " + std::to_string(g->ancho) + " color " + std::to_string(g->color) + ":";
        for (const auto& p : g->puntos) t += " " + numero(p.first) + "," + numero(p.second);
        t += "\n";
    }
    dibujos().push_back(t);
}

QN_EXPORT uint32_t chartkit_probe_num_dibujos(void) { return static_cast<uint32_t>(dibujos().size()); }

// The text is lent until the next drawing or clearing, as either may move or free it; an index
// past the end gives null.
QN_EXPORT const char* chartkit_probe_dibujo(uint32_t i) { return i < dibujos().size() ? dibujos()[i].c_str() : nullptr; }

// Drops the drawings only; the count of live objects is not touched.
QN_EXPORT void chartkit_probe_borra(void) { dibujos().clear(); }

QN_EXPORT uint32_t chartkit_probe_num_vivos(void) { return s_vivos; }
