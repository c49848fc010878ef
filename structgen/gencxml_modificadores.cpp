// The modifiers file: a first version written from schema structures, the
// reader and the walk.
#include <cstring>

#include "gencxml.h"
#include "gencxml_xml.h"
#include "informe.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"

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

QN_EXPORT void gencxml_genera_fichero_xml_modificadores_a_partir_de_estructuras(
    const ArrPunteroConTipo_t* estructuras, const char* nombre_fichero_salida) {
    xml::Escritor w;
    w.inicio_bloque("ESTRUCTURAS", {});
    for (uint32_t i = 0, n = num(estructuras); i < n; ++i) {
        const auto* e = elem<i_schema_struct_t>(estructuras, i);
        if (!no_nulo(e, "(estructura) != NULL", kEtiqueta, 2089)) continue;
        w.saltos_linea(2);
        w.comentario(e->nombre);
        w.inicio_bloque(e->es_union ? "union" : "struct", {{"name", e->nombre}});
        for (uint32_t k = 0, nc = num(e->campos); k < nc; ++k) {
            const auto* c = elem<i_schema_campo_t>(e->campos, k);
            Atributos a = {{"name", c->nombre}, {"type", texto_c_schema(c->tipo_schema, c->ref_nombre_struct, false)}};
            if (c->tipo_lista_xml != 0) {
                if (c->tipo_lista_xml > 7) error_interno("", kEtiqueta, 2097);
                else a.emplace_back("numerado_por", c->etiqueta_numeracion_item_xml ? c->etiqueta_numeracion_item_xml : "");
            }
            if (c->tiene_valor_defecto && c->valor_defecto) a.emplace_back("default", c->valor_defecto);
            w.elemento_vacio("field", a);
        }
        w.fin_bloque();
    }
    w.fin_bloque();
    std::string mensaje;
    if (!w.genera_fichero(nombre_fichero_salida) || !xml::lectura_correcta(nombre_fichero_salida, &mensaje))
        error_interno_msg("quonfxml_error_test_lectura(nombre_fichero_salida, NULL, NULL) == FALSO", kEtiqueta,
                          2109, mensaje.c_str());
}

namespace {

modificador_campo_t* lee_campo(xml::Lector& x, uint32_t rol, const std::string& etiqueta_collection) {
    x.lee_inicio("field");
    std::string nombre = x.propiedad("name");
    std::string tipo = x.propiedad("type");
    bool nuevo = x.existe_propiedad("new");
    std::string numerado, mod, rename;
    bool con_numerado = x.propiedad_opcional("numerado_por", &numerado);
    x.propiedad_opcional("mod", &mod);
    bool con_rename = x.propiedad_opcional("rename", &rename);
    x.lee_fin("field");
    if (x.error()) return nullptr;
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
    xml::Lector x(nombre_fichero, false);
    x.lee_inicio("ESTRUCTURAS");
    while (!x.error() && (x.viene("struct") || x.viene("union"))) {
        std::string etiqueta = x.lee_inicio_cualquiera();
        std::string nombre = x.propiedad("name");
        bool nuevo = x.existe_propiedad("new");
        std::string rename_etiq, attrib;
        bool con_rename = x.propiedad_opcional("rename_etiq", &rename_etiq);
        x.propiedad_opcional("attrib", &attrib);
        if (x.error()) break;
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
            if (x.viene("field")) {
                if (modificador_campo_t* c = lee_campo(x, 0, "")) arr_AppendPunteroConTipo(m->campos, c);
            } else if (x.viene("collection")) {
                x.lee_inicio("collection");
                std::string ini = x.propiedad("ini");
                uint32_t n = 0;
                modificador_campo_t* ultimo = nullptr;
                while (!x.error() && x.viene("field")) {
                    if (modificador_campo_t* c = lee_campo(x, n == 0 ? 2 : 3, ini)) {
                        arr_AppendPunteroConTipo(m->campos, c);
                        ultimo = c;
                        ++n;
                    }
                }
                if (n == 0) error_interno("num_campos_en_collection > 0", kEtiqueta, 2193);
                else if (no_nulo(ultimo, "(campo_ultimo) != NULL", kEtiqueta, 2194))
                    ultimo->tipo_collection_xml = n == 1 ? 1 : 4;
                x.lee_fin("collection");
            } else {
                break;
            }
            if (x.error()) break;
        }
        x.lee_fin(etiqueta.c_str());
        // Only whole structures are handed back.
        if (x.error()) gencxml_destruye_modificador_struct(&m);
        else arr_AppendPunteroConTipo(lista, m);
    }
    x.lee_fin("ESTRUCTURAS");
    if (x.error())
        error_interno_msg("quonfxml_error_xml_lectura(xml, NULL) == FALSO", kEtiqueta, 2209, x.mensaje().c_str());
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
        // The block's tag with its properties, as an XML start tag reads them.
        std::string etiqueta = m->etiqueta_xml;
        for (uint32_t k = 0, np = arr_NumElemsCADENA(m->propiedades); k < np; ++k) {
            const char* v = k < arr_NumElemsCADENA(m->propiedades_datos) ? arr_GetCADENA(m->propiedades_datos, k) : "";
            etiqueta += std::string(" ") + arr_GetCADENA(m->propiedades, k) + "=\"" + v + "\"";
        }
        void* manejador = nullptr;
        func_append_struct_a_saco(dato, m->nombre, etiqueta.c_str(), &manejador);
        for (uint32_t k = 0, nc = num(m->campos); k < nc; ++k) {
            const auto* c = elem<modificador_campo_t>(m->campos, k);
            func_append_campo_struct_a_saco(manejador, c->rename ? c->rename : c->nombre,
                                            tipo_campo_de_schema(c->tipo_schema), c->ref_nombre_struct, c->es_id0);
        }
    }
}
