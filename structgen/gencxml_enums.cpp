// Enumerations: the list-file reader, the generated names, the C declarations,
// the text functions with their message entries, the radio-button panels and
// the walk.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "codigo.h"
#include "gencxml.h"
#include "informe.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"

using namespace recforge;
using namespace recforge::gencxml;

namespace {

const char* txt(const char* t) { return t ? t : ""; }

// The sanitized text, possibly empty.
std::string sanea_crudo(const std::string& texto) {
    static constexpr const char* kValidos = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string r;
    for (char ch : texto) {
        // Each character through the string library's ANSI conversion, which
        // gives one character back (mode 1 keeps code page 1252 as it is, so
        // that the ordinal indicators below are still there to be seen).
        char uno[2] = {ch, '\0'};
        cad_convertir_ansi_cadena(uno, 1);
        const unsigned char c = static_cast<unsigned char>(uno[0]);
        char s;
        if (c == 0xAA) s = 'a';
        else if (c == 0xBA) s = 'o';
        else if (c == '*') s = 'p';
        else if (c == '-') s = 'a';
        else if (c != 0 && std::strchr(kValidos, c)) s = static_cast<char>(c);
        else s = '_';
        if (s == '_' && !r.empty() && r.back() == '_') continue;
        r.push_back(s);
    }
    if (!r.empty() && r.back() == '_') r.pop_back();
    return r;
}

bool empieza_sin_mayusculas(const std::string& t, const char* inicio) {
    size_t n = std::strlen(inicio);
    return t.size() >= n && iguales_sin_mayusculas(t.substr(0, n), inicio);
}

uint32_t num_valores(const schema_enum_t* e) {
    uint32_t n = arr_NumElemsCADENA(e->textos);
    if (n != arr_NumElemsULong(e->valores)) {
        error_interno("num_valores == arr_NumElemsLong(schema_enum->valores)", kEtiqueta, 1053);
        if (arr_NumElemsULong(e->valores) < n) n = arr_NumElemsULong(e->valores);
    }
    return n;
}

int32_t valor(const schema_enum_t* e, uint32_t i) { return static_cast<int32_t>(arr_GetULong(e->valores, i)); }

// A name not yet in `usados`: the base, else the base with "_2", "_3", ...
std::string libre(const std::string& base, std::unordered_set<std::string>& usados) {
    std::string r = base;
    for (uint32_t k = 2; usados.count(r); ++k) r = base + "_" + std::to_string(k);
    usados.insert(r);
    return r;
}

// The value names of an enumeration, distinct within it.
std::vector<std::string> nombres_valores(const schema_enum_t* e, const char* prefijo) {
    const std::string mayus = mayusculas(nombre_enum(e, prefijo));
    std::vector<std::string> r;
    std::unordered_set<std::string> usados;
    std::unordered_map<std::string, std::string> por_texto;
    for (uint32_t i = 0, n = num_valores(e); i < n; ++i) {
        std::string t = arr_GetCADENA(e->textos, i);
        auto it = por_texto.find(t);
        std::string s = it != por_texto.end() ? libre(it->second, usados) : libre(sanea_identificador(t), usados);
        por_texto.emplace(t, s);
        r.push_back(mayus + "__" + s);
    }
    return r;
}

std::string nombre_funcion(const char* prefijo, const char* tipo, const schema_enum_t* e) {
    return std::string(txt(prefijo)) + "_" + tipo + "_" + nombre_enum(e, "");
}

void destruye_enum_v(void** e) { gencxml_destruye_schema_enum(reinterpret_cast<schema_enum_t**>(e)); }

}  // namespace

namespace recforge::gencxml {

std::string sanea_identificador(const std::string& texto) {
    std::string r = sanea_crudo(texto);
    return r.empty() ? "v" : r;
}

std::string nombre_enum(const schema_enum_t* e, const char* prefijo) {
    std::string r = txt(e->nombre);
    if (e->texto && *e->texto) {
        std::string s = sanea_crudo(e->texto);
        if (empieza_sin_mayusculas(s, "E_")) s.erase(0, 2);
        if (!s.empty()) r = r + "_" + s;
    }
    if (empieza_sin_mayusculas(r, "ID_")) r.erase(0, 3);
    if (empieza_sin_mayusculas(r, "enm_")) r.erase(0, 4);
    if (prefijo && *prefijo) r = std::string(prefijo) + "_" + r;
    return r;
}

std::string nombre_tipo_enum(const schema_enum_t* e, const char* prefijo) { return nombre_enum(e, prefijo) + "_t"; }

bool enum_coincide(const schema_enum_t* e, const char* nombre_tipo) {
    if (!nombre_tipo) return false;
    if (std::strcmp(txt(e->nombre), nombre_tipo) == 0) return true;
    return std::string(txt(e->nombre)) + "_" + txt(e->texto) == nombre_tipo;
}

}  // namespace recforge::gencxml

QN_EXPORT ArrPunteroConTipo_t* gencxml_lee_lista_enums_schema(const char* nombre_fichero) {
    ArrPunteroConTipo_t* lista = arr_CreaPunteroConTipo(0);
    LectorXml lector(nombre_fichero);
    quonfxml_in_t* x = lector.get();
    quonfxml_lee_inicio_bloque(x, "LISTE");
    while (!error_xml(x)) {
        std::string pendiente;
        while (!error_xml(x) && quonfxml_existe_comentario(x))
            pendiente = normaliza(texto_de(quonfxml_lee_comentario(x)));
        char* inicio = quonfxml_lee_inicio_bloque_cualquiera(x);
        if (!inicio) break;
        const std::string etiqueta = texto_de(inicio);
        auto* e = static_cast<schema_enum_t*>(nousar_spy_malloc(sizeof(schema_enum_t), nullptr, 0));
        e->nombre = copia_texto(etiqueta.c_str(), false);
        e->texto = copia_texto(pendiente.c_str(), false);
        e->textos = arr_CreaCADENA(0);
        e->valores = arr_CreaULong(0);
        arr_AppendPunteroConTipo(lista, e);
        while (!error_xml(x)) {
            if (quonfxml_existe_comentario(x)) {
                libera_texto(&e->texto);
                e->texto = copia_texto(normaliza(texto_de(quonfxml_lee_comentario(x))).c_str(), false);
                continue;
            }
            if (!viene(x, "num")) break;
            quonfxml_lee_inicio_bloque(x, "num");
            std::string texto = normaliza(texto_de(quonfxml_lee_propiedad_por_posicion_inicio_bloque(x, 0)));
            std::string numero = texto_de(quonfxml_lee_propiedad_por_posicion_inicio_bloque(x, 1));
            quonfxml_lee_fin_bloque_etiqueta(x, "num");
            if (error_xml(x)) break;
            int32_t v = cad_atol(numero.c_str());
            bool texto_repetido = false, valor_repetido = false;
            for (uint32_t i = 0, n = num_valores(e); i < n; ++i) {
                texto_repetido = texto_repetido || texto == arr_GetCADENA(e->textos, i);
                valor_repetido = valor_repetido || valor(e, i) == v;
            }
            if (texto_repetido)
                error_interno("arr_ExisteCADENA(schema_enum->textos, texto_enum, NULL) == FALSO", kEtiqueta, 1158);
            if (valor_repetido)
                error_interno("arr_ExisteLong(schema_enum->valores, valor_enum, NULL, NULL) == FALSO", kEtiqueta,
                              1161);
            arr_AppendCADENA(e->textos, texto.c_str());
            arr_AppendULong(e->valores, static_cast<uint32_t>(v));
        }
        quonfxml_lee_fin_bloque_etiqueta(x, etiqueta.c_str());
    }
    quonfxml_lee_fin_bloque_etiqueta(x, "LISTE");
    informa_lectura(x, 1169);
    return lista;
}

QN_EXPORT void gencxml_destruye_schema_enum(schema_enum_t** schema_enum) {
    if (!no_nulo(schema_enum, "(schema_enum) != NULL", kEtiqueta, 1174) ||
        !no_nulo(*schema_enum, "(*schema_enum) != NULL", kEtiqueta, 1175))
        return;
    libera_texto(&(*schema_enum)->nombre);
    libera_texto(&(*schema_enum)->texto);
    arr_DestruyeCADENA(&(*schema_enum)->textos);
    arr_DestruyeULong(&(*schema_enum)->valores);
    qn_libera(schema_enum);
}

QN_EXPORT ArrCADENA_t* gencxml_genera_codigo_c_lista_enums(const ArrPunteroConTipo_t* lista_enums, const char* prefijo,
                                                           logico_t con_cabecera, logico_t con_comentarios) {
    Lineas l;
    uint32_t n = num(lista_enums);
    if (con_cabecera && n > 0) {
        l.push_back("// N\xFAmero de enums: " + std::to_string(n));
        l.push_back("");
    }
    for (uint32_t i = 0; i < n; ++i) {
        const auto* e = elem<schema_enum_t>(lista_enums, i);
        if (!no_nulo(e, "(schema_enum) != NULL", kEtiqueta, 1194)) continue;
        l.push_back("enum " + nombre_tipo_enum(e, prefijo));
        l.push_back("{");
        std::vector<std::string> nombres = nombres_valores(e, prefijo);
        for (uint32_t k = 0, nv = static_cast<uint32_t>(nombres.size()); k < nv; ++k) {
            std::string t = "    " + nombres[k] + " = " + std::to_string(valor(e, k));
            if (k + 1 < nv) t += ",";
            if (con_comentarios) {
                if (t.size() < 70) t.append(70 - t.size(), ' ');
                t += std::string(" // ") + arr_GetCADENA(e->textos, k);
            }
            l.push_back(t);
        }
        l.push_back("};");
        l.push_back("");
    }
    return a_arr_cadena(l);
}

QN_EXPORT void gencxml_genera_codigo_msg_lista_enums(const ArrPunteroConTipo_t* lista_enums,
                                                     const char* prefijo_funciones, const char* prefijo_enums,
                                                     const char* etiqueta_fichero_msg,
                                                     ArrCADENA_t** codigo_generado_msg,
                                                     ArrCADENA_t** codigo_generado_inl,
                                                     ArrCADENA_t** codigo_generado_c) {
    bool ok = no_nulo(codigo_generado_msg, "(codigo_generado_msg) != NULL", kEtiqueta, 1219);
    ok = no_nulo(codigo_generado_inl, "(codigo_generado_inl) != NULL", kEtiqueta, 1220) && ok;
    ok = no_nulo(codigo_generado_c, "(codigo_generado_c) != NULL", kEtiqueta, 1221) && ok;
    if (!ok) return;
    Lineas msg, inl, c;
    // Message entries of the call: code by text, and the codes taken.
    std::vector<std::pair<std::string, std::string>> entradas;  // code, text
    std::unordered_map<std::string, std::string> codigo_de_texto;
    std::unordered_set<std::string> codigos;
    for (uint32_t i = 0, n = num(lista_enums); i < n; ++i) {
        const auto* e = elem<schema_enum_t>(lista_enums, i);
        if (!no_nulo(e, "(schema_enum) != NULL", kEtiqueta, 1230)) continue;
        std::string proto = "const char *" + nombre_funcion(prefijo_funciones, "texto", e) + "(enum " +
                            nombre_tipo_enum(e, prefijo_enums) + " tipo)";
        inl.push_back(proto + ";");
        inl.push_back("");
        c.push_back("// " + std::string(76, '-'));
        c.push_back("");
        c.push_back(proto);
        c.push_back("{");
        c.push_back("    switch (tipo)");
        c.push_back("    {");
        std::vector<std::string> nombres = nombres_valores(e, prefijo_enums);
        for (uint32_t k = 0; k < nombres.size(); ++k) {
            std::string texto = arr_GetCADENA(e->textos, k);
            auto it = codigo_de_texto.find(texto);
            if (it == codigo_de_texto.end()) {
                std::string codigo = libre(sanea_identificador(texto), codigos);
                it = codigo_de_texto.emplace(texto, codigo).first;
                entradas.emplace_back(codigo, texto);
            }
            c.push_back("        case " + nombres[k] + ": return msglocal_original(" + it->second + ");");
        }
        c.push_back("        default_error();");
        c.push_back("    }");
        c.push_back("}");
        c.push_back("");
    }
    for (const auto& [codigo, texto] : entradas) {
        msg.push_back("[N" + codigo + "," + txt(etiqueta_fichero_msg) + "]");
        msg.push_back(texto);
        msg.push_back("");
        msg.push_back(std::string(40, '#'));
    }
    *codigo_generado_msg = a_arr_cadena(msg);
    *codigo_generado_inl = a_arr_cadena(inl);
    *codigo_generado_c = a_arr_cadena(c);
}

QN_EXPORT void gencxml_genera_codigo_panel_lista_enums(const ArrPunteroConTipo_t* lista_enums,
                                                       const char* prefijo_panel, const char* prefijo_funciones_texto,
                                                       const char* prefijo_enums, ArrCADENA_t** codigo_generado_inl,
                                                       ArrCADENA_t** codigo_generado_c) {
    bool ok = no_nulo(codigo_generado_inl, "(codigo_generado_inl) != NULL", kEtiqueta, 1272);
    ok = no_nulo(codigo_generado_c, "(codigo_generado_c) != NULL", kEtiqueta, 1273) && ok;
    if (!ok) return;
    Lineas inl, c;
    for (uint32_t i = 0, n = num(lista_enums); i < n; ++i) {
        const auto* e = elem<schema_enum_t>(lista_enums, i);
        if (!no_nulo(e, "(schema_enum) != NULL", kEtiqueta, 1278)) continue;
        const std::string tipo = nombre_tipo_enum(e, prefijo_enums);
        std::string proto = "struct Panel_t *" + nombre_funcion(prefijo_panel, "panel", e) + "(enum " + tipo + " *tipo)";
        inl.push_back(proto + ";");
        inl.push_back("");
        c.push_back("// " + std::string(76, '-'));
        c.push_back("");
        c.push_back(proto);
        c.push_back("{");
        c.push_back("    struct radiogru_t *radio_grupo;");
        c.push_back("");
        c.push_back("    radio_grupo = radiogru_creaEnumFuncion(\"" + tipo + "\", tipo, " +
                    nombre_funcion(prefijo_funciones_texto, "texto", e) + ", " + tipo + ");");
        std::vector<std::string> nombres = nombres_valores(e, prefijo_enums);
        for (uint32_t k = 0; k < nombres.size(); ++k) {
            // Printed as a 32-bit unsigned number.
            c.push_back("    radiogru_anadeEnumFuncion(radio_grupo, \"" +
                        std::to_string(static_cast<uint32_t>(valor(e, k))) + "\", " + nombres[k] + ", NULL, " + tipo +
                        ");");
        }
        c.push_back("");
        c.push_back("    return radiogru_panel_vertical(radio_grupo);");
        c.push_back("}");
        c.push_back("");
    }
    *codigo_generado_inl = a_arr_cadena(inl);
    *codigo_generado_c = a_arr_cadena(c);
}

QN_EXPORT void gencxml_nousar_recorre_lista_enums(const ArrPunteroConTipo_t* lista_enums, void* dato,
                                                  gencxml_FPtr_append_enum_a_saco func_append_enum_a_saco,
                                                  gencxml_FPtr_append_valor_enum_a_saco func_append_valor_enum_a_saco) {
    bool ok = no_nulo(reinterpret_cast<void*>(func_append_enum_a_saco), "(func_append_enum_a_saco) != NULL", kEtiqueta,
                      1311);
    ok = no_nulo(reinterpret_cast<void*>(func_append_valor_enum_a_saco), "(func_append_valor_enum_a_saco) != NULL",
                 kEtiqueta, 1313) && ok;
    if (!ok) return;
    for (uint32_t i = 0, n = num(lista_enums); i < n; ++i) {
        const auto* e = elem<schema_enum_t>(lista_enums, i);
        if (!no_nulo(e, "(schema_enum) != NULL", kEtiqueta, 1317)) continue;
        void* manejador = nullptr;
        func_append_enum_a_saco(dato, e->nombre, &manejador);
        for (uint32_t k = 0, nv = num_valores(e); k < nv; ++k)
            func_append_valor_enum_a_saco(manejador, valor(e, k), arr_GetCADENA(e->textos, k));
    }
}

namespace recforge::gencxml {
void destruye_enum_lista2(void** e) { destruye_enum_v(e); }
}  // namespace recforge::gencxml
