// The modifiers file: a first version written from schema structures, the
// reader and the walk.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "gencxml.h"
#include "informe.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"

using namespace recforge;
using namespace recforge::gencxml;

namespace {

using Atributos = std::vector<std::pair<std::string, std::string>>;

std::string recorta(const std::string& t) {
    size_t a = t.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = t.find_last_not_of(" \t\r\n");
    return t.substr(a, b - a + 1);
}

void destruye_campo_mod(modificador_campo_t** c) {
    if (!no_nulo(c, "(modificador_campo) != NULL", kEtiqueta, 2026) ||
        !no_nulo(*c, "(*modificador_campo) != NULL", kEtiqueta, 2027))
        return;
    libera_texto(&(*c)->nombre);
    libera_texto(&(*c)->rename);
    libera_texto(&(*c)->ref_nombre_struct);
    libera_texto(&(*c)->etiqueta_numeracion_item_xml);
    libera_texto(&(*c)->etiqueta_collection_xml);
    qn_libera(c);
}

void destruye_campo_mod_v(void** c) { destruye_campo_mod(reinterpret_cast<modificador_campo_t**>(c)); }

}  // namespace

namespace recforge::gencxml {

// The code and type name of a type text of the modifiers file; an unknown text
// is reported and gives code 0 with an empty type name.
uint32_t lee_texto_tipo(const std::string& texto, std::string* nombre_tipo) {
    const std::string t = normaliza(texto);
    nombre_tipo->clear();
    static constexpr std::pair<const char*, uint32_t> kFijos[] = {
        {"QNBOOL", 0}, {"unsigned long", 1}, {"long", 2}, {"double", 3}, {"char *", 4}, {"ArrCadena *", 9},
        {"ArrDouble *", 10}};
    for (const auto& [f, c] : kFijos)
        if (t == f) return c;
    if (t.rfind("enum ", 0) == 0) {
        *nombre_tipo = recorta(t.substr(5));
        return 6;
    }
    if (t.rfind("struct ", 0) == 0) {
        std::string resto = t.substr(7);
        size_t p = resto.find(" *");
        if (p == std::string::npos) p = resto.find('*');
        *nombre_tipo = recorta(resto.substr(0, p));
        // The date and image records keep their own codes.
        if (*nombre_tipo == "cbfecha_t") return 7;
        if (*nombre_tipo == "Imagen_t") return 8;
        return 11;
    }
    if (t.rfind("ArrEstructura", 0) == 0) {
        size_t a = t.find('(');
        size_t b = t.rfind(')');
        if (a != std::string::npos && b != std::string::npos && b > a) {
            *nombre_tipo = recorta(t.substr(a + 1, b - a - 1));
            return 12;
        }
    }
    error_interno("", kEtiqueta, 2075);
    return 0;
}

void destruye_modificador_campo(modificador_campo_t** c) { destruye_campo_mod(c); }

}  // namespace recforge::gencxml

namespace {

// Opens a block with text properties; closed with nothing inside, it is an
// empty element.
void graba_bloque(quonfxml_out_t* w, const char* etiqueta, const Atributos& atributos) {
    std::vector<const char*> nombres;
    std::vector<quonfxml_valor_t> valores;
    for (const auto& [k, v] : atributos) {
        nombres.push_back(k.c_str());
        valores.push_back({QUONFXML_I_VALOR_TEXTO, v.c_str(), 0.0, 0});
    }
    quonfxml_graba_inicio_bloque_propiedades(w, etiqueta, static_cast<uint32_t>(nombres.size()), nombres.data(),
                                             valores.data());
}

}  // namespace

QN_EXPORT void gencxml_genera_fichero_xml_modificadores_a_partir_de_estructuras(
    const ArrPunteroConTipo_t* estructuras, const char* nombre_fichero_salida) {
    quonfxml_out_t* w = quonfxml_crea_escritor("ISO-8859-1");
    quonfxml_graba_inicio_bloque(w, "ESTRUCTURAS");
    for (uint32_t i = 0, n = num(estructuras); i < n; ++i) {
        const auto* e = elem<i_schema_struct_t>(estructuras, i);
        if (!no_nulo(e, "(estructura) != NULL", kEtiqueta, 2089)) continue;
        quonfxml_graba_saltos_linea(w, 2);
        quonfxml_graba_comentario(w, e->nombre);
        graba_bloque(w, e->es_union ? "union" : "struct", {{"name", e->nombre}});
        for (uint32_t k = 0, nc = num(e->campos); k < nc; ++k) {
            const auto* c = elem<i_schema_campo_t>(e->campos, k);
            Atributos a = {{"name", c->nombre}, {"type", texto_c_schema(c->tipo_schema, c->ref_nombre_struct, false)}};
            if (c->tipo_lista_xml != 0) {
                if (c->tipo_lista_xml > 7) error_interno("", kEtiqueta, 2097);
                else a.emplace_back("numerado_por", c->etiqueta_numeracion_item_xml ? c->etiqueta_numeracion_item_xml : "");
            }
            if (c->tiene_valor_defecto && c->valor_defecto) a.emplace_back("default", c->valor_defecto);
            graba_bloque(w, "field", a);
            quonfxml_graba_fin_bloque(w);
        }
        quonfxml_graba_fin_bloque(w);
    }
    quonfxml_graba_fin_bloque(w);
    quonfxml_genera_fichero_salida(w, nombre_fichero_salida);
    // The file just written is read back as a test.
    char* mensaje = nullptr;
    if (quonfxml_error_test_lectura(nombre_fichero_salida, nullptr, &mensaje))
        error_interno_msg("quonfxml_error_test_lectura(nombre_fichero_salida, NULL, NULL) == FALSO", kEtiqueta,
                          2109, mensaje ? mensaje : "");
    quonstr_destruye(&mensaje);
    quonfxml_destruye_escritor(&w);
}

namespace {

modificador_campo_t* lee_campo(quonfxml_in_t* x, uint32_t rol, const std::string& etiqueta_collection) {
    quonfxml_lee_inicio_bloque(x, "field");
    std::string nombre = propiedad(x, "name");
    std::string tipo = propiedad(x, "type");
    bool nuevo = existe_propiedad(x, "new");
    std::string numerado, mod, rename;
    bool con_numerado = propiedad_opcional(x, "numerado_por", &numerado);
    propiedad_opcional(x, "mod", &mod);
    bool con_rename = propiedad_opcional(x, "rename", &rename);
    quonfxml_lee_fin_bloque_etiqueta(x, "field");
    if (error_xml(x)) return nullptr;
    auto* c = static_cast<modificador_campo_t*>(nousar_spy_malloc(sizeof(modificador_campo_t), nullptr, 0));
    std::memset(c, 0, sizeof *c);
    std::string nombre_tipo;
    c->tipo_schema = lee_texto_tipo(tipo, &nombre_tipo);
    c->nombre = copia_texto(nombre.c_str(), false);
    c->rename = con_rename ? copia_texto(rename.c_str(), false) : nullptr;
    c->es_nuevo = nuevo ? CIERTO : FALSO;
    c->ref_nombre_struct = copia_texto(nombre_tipo.c_str(), false);
    c->tipo_lista_xml = con_numerado ? 4 : 0;
    c->etiqueta_numeracion_item_xml = con_numerado ? copia_texto(numerado.c_str(), false) : nullptr;
    c->es_opcional = mod.find("opc") != std::string::npos ? CIERTO : FALSO;
    c->es_id0 = mod.find("Id0") != std::string::npos ? CIERTO : FALSO;
    c->ulong_max_cero = c->es_id0;
    c->tipo_collection_xml = rol;
    c->etiqueta_collection_xml = copia_texto(etiqueta_collection.c_str(), false);
    return c;
}

}  // namespace

QN_EXPORT ArrPunteroConTipo_t* gencxml_lee_modificadores_struct(const char* nombre_fichero) {
    ArrPunteroConTipo_t* lista = arr_CreaPunteroConTipo(0);
    LectorXml lector(nombre_fichero);
    quonfxml_in_t* x = lector.get();
    quonfxml_lee_inicio_bloque(x, "ESTRUCTURAS");
    while (!error_xml(x) && (viene(x, "struct") || viene(x, "union"))) {
        const char* etiqueta = viene(x, "struct") ? "struct" : "union";
        quonfxml_lee_inicio_bloque(x, etiqueta);
        std::string nombre = propiedad(x, "name");
        bool nuevo = existe_propiedad(x, "new");
        std::string rename_etiq, attrib;
        bool con_rename = propiedad_opcional(x, "rename_etiq", &rename_etiq);
        propiedad_opcional(x, "attrib", &attrib);
        if (error_xml(x)) break;
        auto* m = static_cast<modificador_struct_t*>(nousar_spy_malloc(sizeof(modificador_struct_t), nullptr, 0));
        m->nombre = copia_texto(nombre.c_str(), false);
        m->es_nuevo = nuevo ? CIERTO : FALSO;
        m->con_rename_etiq = con_rename ? CIERTO : FALSO;
        m->etiqueta_xml = copia_texto(con_rename ? rename_etiq.c_str() : nombre.c_str(), false);
        m->propiedades = arr_CreaCADENA(0);
        m->propiedades_datos = arr_CreaCADENA(0);
        m->campos = arr_CreaPunteroConTipo(0);
        for (size_t p = 0; p <= attrib.size();) {
            size_t q = attrib.find('|', p);
            if (q == std::string::npos) q = attrib.size();
            std::string par = recorta(attrib.substr(p, q - p));
            p = q + 1;
            if (par.empty()) continue;
            size_t igual = par.find('=');
            std::string clave = recorta(par.substr(0, igual));
            std::string valor = igual == std::string::npos ? "" : recorta(par.substr(igual + 1));
            if (size_t otro = valor.find('='); otro != std::string::npos) valor = recorta(valor.substr(0, otro));
            arr_AppendCADENA(m->propiedades, clave.c_str());
            arr_AppendCADENA(m->propiedades_datos, valor.c_str());
        }
        for (;;) {
            if (viene(x, "field")) {
                if (modificador_campo_t* c = lee_campo(x, 0, "")) arr_AppendPunteroConTipo(m->campos, c);
            } else if (viene(x, "collection")) {
                quonfxml_lee_inicio_bloque(x, "collection");
                std::string ini = propiedad(x, "ini");
                uint32_t n = 0;
                modificador_campo_t* ultimo = nullptr;
                while (!error_xml(x) && viene(x, "field")) {
                    if (modificador_campo_t* c = lee_campo(x, n == 0 ? 2 : 3, ini)) {
                        arr_AppendPunteroConTipo(m->campos, c);
                        ultimo = c;
                        ++n;
                    }
                }
                if (n == 0) error_interno("num_campos_en_collection > 0", kEtiqueta, 2193);
                else if (no_nulo(ultimo, "(campo_ultimo) != NULL", kEtiqueta, 2194))
                    ultimo->tipo_collection_xml = n == 1 ? 1 : 4;
                quonfxml_lee_fin_bloque_etiqueta(x, "collection");
            } else {
                break;
            }
            if (error_xml(x)) break;
        }
        quonfxml_lee_fin_bloque_etiqueta(x, etiqueta);
        // Only whole structures are handed back.
        if (error_xml(x)) gencxml_destruye_modificador_struct(&m);
        else arr_AppendPunteroConTipo(lista, m);
    }
    quonfxml_lee_fin_bloque_etiqueta(x, "ESTRUCTURAS");
    informa_lectura(x, 2209);
    return lista;
}

QN_EXPORT void gencxml_destruye_modificador_struct(modificador_struct_t** modificador_struct) {
    if (!no_nulo(modificador_struct, "(modificador_struct) != NULL", kEtiqueta, 2214) ||
        !no_nulo(*modificador_struct, "(*modificador_struct) != NULL", kEtiqueta, 2215))
        return;
    modificador_struct_t* m = *modificador_struct;
    libera_texto(&m->nombre);
    libera_texto(&m->etiqueta_xml);
    arr_DestruyeCADENA(&m->propiedades);
    arr_DestruyeCADENA(&m->propiedades_datos);
    arr_DestruyePunteroConTipo(&m->campos, destruye_campo_mod_v);
    qn_libera(modificador_struct);
}

QN_EXPORT void gencxml_nousar_recorre_modificadores(const ArrPunteroConTipo_t* modificadores, void* dato,
                                                    gencxml_FPtr_append_struct_a_saco func_append_struct_a_saco,
                                                    gencxml_FPtr_append_campo_struct_a_saco func_append_campo_struct_a_saco) {
    bool ok = no_nulo(reinterpret_cast<void*>(func_append_struct_a_saco), "(func_append_struct_a_saco) != NULL",
                      kEtiqueta, 2230);
    ok = no_nulo(reinterpret_cast<void*>(func_append_campo_struct_a_saco), "(func_append_campo_struct_a_saco) != NULL",
                 kEtiqueta, 2232) && ok;
    if (!ok) return;
    for (uint32_t i = 0, n = num(modificadores); i < n; ++i) {
        const auto* m = elem<modificador_struct_t>(modificadores, i);
        if (!no_nulo(m, "(modificador_struct) != NULL", kEtiqueta, 2236)) continue;
        char* etiqueta = quonfxml_texto_etiqueta_con_propiedades(m->etiqueta_xml, m->propiedades, m->propiedades_datos);
        void* manejador = nullptr;
        func_append_struct_a_saco(dato, m->nombre, etiqueta ? etiqueta : "", &manejador);
        quonstr_destruye(&etiqueta);
        for (uint32_t k = 0, nc = num(m->campos); k < nc; ++k) {
            const auto* c = elem<modificador_campo_t>(m->campos, k);
            func_append_campo_struct_a_saco(manejador, c->rename ? c->rename : c->nombre,
                                            tipo_campo_de_schema(c->tipo_schema), c->ref_nombre_struct, c->es_id0);
        }
    }
}
