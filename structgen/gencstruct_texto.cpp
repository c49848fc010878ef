// Lines, banners, names, heads, declarations, prototypes and includes of the
// generated C text.
#include <algorithm>
#include <cstring>

#include "codigo.h"
#include "genccampo.h"
#include "gencstruct.h"
#include "informe.h"
#include "quondir/quondir.h"
#include "quonmem/quonmem.h"
#include "tipos_campo.h"
#include "utilbox/parrafos.h"
#include "vectkit/vectkit.h"

namespace recforge {

namespace {

constexpr const char* kEtiqueta = kEtiquetaEstructura;

std::string nuevo_texto(char* texto) {
    std::string r = texto ? texto : "";
    qn_libera(&texto);
    return r;
}

bool empieza_por(std::string_view texto, std::string_view prefijo) {
    return texto.substr(0, prefijo.size()) == prefijo;
}

std::string parametro(const genccampo_t* f) {
    std::string p = genccampo_texto_tipo(f, CIERTO, CIERTO);
    if (genccampo_requiere_traspaso(f)) p += "*";
    if (p.empty() || p.back() != '*') p += " ";
    return p + f->nombre;
}

bool sin_parametro(const genccampo_t* f) {
    return f->tipo == GENCCAMPO_CADENA_CONSTANTE || f->tipo == GENCCAMPO_LINEA_EN_BLANCO;
}

std::string prefijo_constructor(uint32_t codigo, const gencstruct_t* e, bool envuelta, bool interna) {
    std::string s;
    if (envuelta) s += "CONSTRUCTOR(";
    if (interna) s += "static ";
    s += "struct " + std::string(e->nombre) + " *";
    if (envuelta) s += ", ";
    s += nombre_funcion(codigo, e->nombre, interna);
    if (envuelta) s += ", ";
    return s;
}

void declaracion_estructura(const gencstruct_t* e, Lineas& lineas) {
    anyade_linea(lineas, "struct " + std::string(e->nombre), 0);
    anyade_linea(lineas, "{", 0);
    declaracion_campos(e, lineas, true);
    anyade_linea(lineas, "};", 0);
}

// Include lines in two groups: the module's own files and the others.
class Includes {
public:
    explicit Includes(const char* modulo) : modulo_(modulo ? modulo : "") {}

    void anyade(const std::string& fichero) {
        std::string linea = "#include \"" + minusculas(fichero) + "\"";
        std::string base = nuevo_texto(cdir_nombre_base_fichero(fichero.c_str()));
        Lineas& grupo = iguales_sin_mayusculas(base, modulo_) ? propios_ : otros_;
        if (std::find(grupo.begin(), grupo.end(), linea) == grupo.end()) grupo.push_back(linea);
    }

    // The files of the module of a field's type, as its flags ask.
    void anyade_modulo_tipo(const genccampo_t* f) {
        std::string modulo;
        if (!modulo_de_tipo(f->nombre_tipo, &modulo)) return;
        if (f->incluye_h) anyade(modulo + ".h");
        if (f->incluye_inl) anyade(modulo + ".inl");
    }

    void escribe(Lineas& lineas) {
        for (Lineas* g : {&propios_, &otros_}) {
            if (g->empty()) continue;
            std::sort(g->begin(), g->end());
            lineas.insert(lineas.end(), g->begin(), g->end());
            asegura_linea_en_blanco(lineas);
        }
    }

private:
    static bool modulo_de_tipo(const char* nombre_tipo, std::string* nombre_modulo) {
        std::string_view t = nombre_tipo;
        if (t == "Contorno2D") {
            *nombre_modulo = "cont2d";
        } else if (t == "Imagen") {
            *nombre_modulo = "imagen";
        } else if (empieza_por(t, "i_")) {
            return false;
        } else {
            *nombre_modulo = std::string(t.substr(0, t.find('_')));
        }
        return true;
    }

    std::string modulo_;
    Lineas propios_, otros_;
};

}  // namespace

void anyade_linea(Lineas& lineas, std::string_view texto, uint32_t nivel) {
    std::string l(4 * static_cast<size_t>(nivel), ' ');
    l += texto;
    lineas.push_back(std::move(l));
}

void asegura_linea_en_blanco(Lineas& lineas) {
    if (lineas.empty() || !lineas.back().empty()) lineas.emplace_back();
}

std::string linea_banner() { return "// " + std::string(76, '>'); }
std::string linea_separador() { return "// " + std::string(76, '-'); }

void anyade_banner(Lineas& lineas, std::string_view titulo, bool al_principio, bool con_linea_en_blanco) {
    Lineas b = {linea_banner(), mayusculas("// " + std::string(titulo)), linea_banner(), linea_banner()};
    if (con_linea_en_blanco) b.emplace_back();
    lineas.insert(al_principio ? lineas.begin() : lineas.end(), b.begin(), b.end());
}

void anyade_funcion(Lineas& lineas, const Lineas& codigo) {
    anyade_linea(lineas, linea_separador(), 0);
    asegura_linea_en_blanco(lineas);
    lineas.insert(lineas.end(), codigo.begin(), codigo.end());
    asegura_linea_en_blanco(lineas);
}

ArrCADENA_t* a_arr_cadena(const Lineas& lineas) {
    ArrCADENA_t* arr = arr_CreaCADENA(0);
    for (const std::string& l : lineas) arr_AppendCADENA(arr, l.c_str());
    return arr;
}

std::string nombre_base(std::string_view nombre) {
    if (nombre.size() >= 2 && nombre.substr(nombre.size() - 2) == "_t") nombre.remove_suffix(2);
    if (empieza_por(nombre, "i_")) return std::string(nombre.substr(2));
    if (size_t p = nombre.find('_'); p != std::string_view::npos) return std::string(nombre.substr(p + 1));
    return std::string(nombre);
}

std::string nombre_modulo(std::string_view nombre) { return std::string(nombre.substr(0, nombre.find('_'))); }

std::string nombre_funcion(uint32_t codigo, std::string_view nombre, bool es_interna) {
    static constexpr const char* kVerbos[] = {"crea", "copia", "destruye", "iguales", "lee",
                                              "lee_xml", "graba", "graba_xml", "crea"};
    static constexpr const char* kContorno[] = {"Cnt2D_Crear", "Cnt2D_Copiar", "Cnt2D_Destruir",
                                                "Cont2D_Iguales", "Cnt2D_leeContorno2D", "Cnt2D_leeXmlContorno2D",
                                                "Cnt2D_grabaContorno2D", "Cnt2D_grabaXmlContorno2D", "Cnt2D_Crear"};
    static constexpr const char* kImagen[] = {"imagen_dame_imagen_blanco", "imagen_copia", "imagen_destruye",
                                              "imagen_sonIguales", "imagen_lee", "imagen_lee_xml",
                                              "imagen_graba", "imagen_graba_xml", "imagen_dame_imagen_blanco"};
    if (codigo > FUNCION_CREA_DESDE_CALCULO) {
        error_interno("", kEtiqueta, 1162);
        return "";
    }
    if (nombre == "Contorno2D") return kContorno[codigo];
    if (nombre == "Imagen_t") return kImagen[codigo];
    std::string base = nombre_base(nombre);
    std::string r = es_interna ? "i" : nombre_modulo(nombre);
    r += "_";
    r += kVerbos[codigo];
    if (base != nombre_modulo(nombre)) r += "_" + base;
    return r;
}

bool es_interna(uint32_t visibilidad) {
    if (visibilidad == GENCSTRUCT_PUBLICA) return false;
    if (visibilidad != GENCSTRUCT_INTERNA) error_interno("", kEtiqueta, 1177);
    return true;
}

const genccampo_t* campo_valido(const gencstruct_t* e, uint32_t i, bool con_tipo_valido) {
    const genccampo_t* f = campo(e, i);
    if (!no_nulo(f, "(campo) != NULL", kEtiqueta, 1183)) return nullptr;
    if (con_tipo_valido && f->tipo >= kNumTiposCampo) {
        error_interno("", kEtiqueta, 1185);
        return nullptr;
    }
    return f;
}

void anyade_lista(Lineas& lineas, const std::string& inicio, const std::vector<std::string>& elementos,
                  uint32_t num_campos, const std::string& cierre, uint32_t nivel) {
    if (num_campos < 2 || elementos.empty()) {
        anyade_linea(lineas, inicio + (elementos.empty() ? "" : elementos.front()) + cierre, nivel);
        return;
    }
    anyade_linea(lineas, inicio, nivel);
    const size_t n = inicio.size();
    const uint32_t nivel_elementos = n == 0 ? 0 : n > 24 ? 6 : static_cast<uint32_t>((n - 1) / 4);
    for (size_t i = 0; i < elementos.size(); ++i)
        anyade_linea(lineas, elementos[i] + (i + 1 < elementos.size() ? "," : cierre), nivel_elementos);
}

void cabecera_crea(Lineas& lineas, const gencstruct_t* e, bool envuelta, bool interna, const char* fin) {
    std::vector<std::string> parametros;
    const uint32_t n = num_campos(e);
    for (uint32_t i = 0; i < n; ++i)
        if (const genccampo_t* f = campo_valido(e, i, true); f && !sin_parametro(f)) parametros.push_back(parametro(f));
    anyade_lista(lineas, prefijo_constructor(FUNCION_CREA, e, envuelta, interna) + "(", parametros, n,
                 std::string(")") + (envuelta ? ")" : "") + fin, 0);
}

std::string cabecera_constructor(uint32_t codigo, const gencstruct_t* e, bool envuelta, bool interna,
                                 const char* fin) {
    std::string parametros;
    switch (codigo) {
        case FUNCION_COPIA:
            parametros = "(const struct " + std::string(e->nombre) + " *" + nombre_base(e->nombre) + ")";
            break;
        case FUNCION_LEE: parametros = "(const struct quonsave_datos_t *quonsave)"; break;
        case FUNCION_LEE_XML: parametros = "(struct quonfxml_in_t *xml)"; break;
        default: error_interno("", kEtiqueta, 1222); break;
    }
    return prefijo_constructor(codigo, e, envuelta, interna) + parametros + (envuelta ? ")" : "") + fin;
}

std::string cabecera_destruye(const gencstruct_t* e, bool interna, const char* fin) {
    return std::string(interna ? "static " : "") + "void " + nombre_funcion(FUNCION_DESTRUYE, e->nombre, interna) +
           "(struct " + e->nombre + " **" + nombre_base(e->nombre) + ")" + fin;
}

std::string cabecera_graba(const gencstruct_t* e, bool interna, const char* fin) {
    return std::string(interna ? "static " : "") + "void " + nombre_funcion(FUNCION_GRABA, e->nombre, interna) +
           "(const struct " + e->nombre + " *" + nombre_base(e->nombre) +
           ", const struct quonsave_datos_t *quonsave)" + fin;
}

std::string cabecera_graba_xml(const gencstruct_t* e, bool interna, const char* fin) {
    return std::string(interna ? "static " : "") + "void " +
           nombre_funcion(FUNCION_GRABA_XML, e->nombre, interna) + "(const struct " + e->nombre + " *" +
           nombre_base(e->nombre) + ", struct quonfxml_out_t *xml)" + fin;
}

std::string cabecera_iguales(const gencstruct_t* e, bool interna, const char* fin) {
    const std::string v = nombre_base(e->nombre);
    return std::string(interna ? "static " : "") + "QNBOOL " + nombre_funcion(FUNCION_IGUALES, e->nombre, interna) +
           "(const struct " + e->nombre + " *" + v + "1, const struct " + e->nombre + " *" + v + "2)" + fin;
}

void declaracion_campos(const gencstruct_t* e, Lineas& lineas, bool con_lineas_en_blanco) {
    for (uint32_t i = 0, n = num_campos(e); i < n; ++i) {
        const genccampo_t* f = campo_valido(e, i, true);
        if (!f || f->tipo == GENCCAMPO_CADENA_CONSTANTE) continue;
        if (f->tipo == GENCCAMPO_LINEA_EN_BLANCO) {
            if (con_lineas_en_blanco) asegura_linea_en_blanco(lineas);
            continue;
        }
        anyade_linea(lineas,
                     genccampo_texto_tipo(f, CIERTO, FALSO) + (genccampo_es_puntero(f) ? "" : " ") + f->nombre + ";",
                     1);
    }
}

void envuelve_en_comentario(Lineas& lineas, std::string_view titulo) {
    if (!lineas.empty() && lineas.front().empty()) lineas.erase(lineas.begin());
    if (!lineas.empty() && lineas.back().empty()) lineas.pop_back();
    lineas.insert(lineas.begin(), "/*");
    lineas.push_back("*/");
    anyade_banner(lineas, titulo, true, false);
}

void seccion_declaraciones(const ArrPunteroConTipo_t* estructuras, bool publicas, bool comentada, Lineas& lineas) {
    Lineas s;
    for (uint32_t i = 0, n = num_estructuras(estructuras); i < n; ++i) {
        const gencstruct_t* e = estructura(estructuras, i);
        if (!no_nulo(e, "(estructura) != NULL", kEtiqueta, 1276) || (e->es_publica != FALSO) != publicas)
            continue;
        declaracion_estructura(e, s);
        asegura_linea_en_blanco(s);
    }
    if (s.empty()) return;
    if (comentada)
        envuelve_en_comentario(s, "ESTRUCTURAS PUBLICAS (Mover a mano a su tlh o tli)");
    else
        anyade_banner(s, "ESTRUCTURAS INTERNAS", true, true);
    lineas.insert(lineas.end(), s.begin(), s.end());
    asegura_linea_en_blanco(lineas);
}

Lineas texto_prototipos(const ArrPunteroConTipo_t* estructuras) {
    Lineas lineas;
    for (uint32_t i = 0, n = num_estructuras(estructuras); i < n; ++i) {
        const gencstruct_t* e = estructura(estructuras, i);
        if (!no_nulo(e, "(estructura) != NULL", kEtiqueta, 1294)) continue;
        std::vector<Lineas> p;  // one prototype each, a constructor head may take several lines
        if (!es_interna(e->visibilidad_crea)) cabecera_crea(p.emplace_back(), e, true, false, ";");
        if (!es_interna(e->visibilidad_destruye)) p.push_back({cabecera_destruye(e, false, ";")});
        if (e->genera_copia && !es_interna(e->visibilidad_copia))
            p.push_back({cabecera_constructor(FUNCION_COPIA, e, true, false, ";")});
        if (e->genera_lee_graba && !es_interna(e->visibilidad_lee))
            p.push_back({cabecera_constructor(FUNCION_LEE, e, true, false, ";")});
        if (e->genera_lee_graba && !es_interna(e->visibilidad_graba)) p.push_back({cabecera_graba(e, false, ";")});
        if (e->genera_lee_xml && !es_interna(e->visibilidad_lee_xml))
            p.push_back({cabecera_constructor(FUNCION_LEE_XML, e, true, false, ";")});
        if (e->genera_graba_xml && !es_interna(e->visibilidad_graba_xml))
            p.push_back({cabecera_graba_xml(e, false, ";")});
        if (e->genera_iguales && !es_interna(e->visibilidad_iguales)) p.push_back({cabecera_iguales(e, false, ";")});
        if (p.empty()) continue;
        asegura_linea_en_blanco(lineas);
        anyade_linea(lineas, "// " + nuevo_texto(parrafos_capitaliza_frase(nombre_base(e->nombre).c_str())) + "...",
                     0);
        asegura_linea_en_blanco(lineas);
        for (const Lineas& prototipo : p) {
            lineas.insert(lineas.end(), prototipo.begin(), prototipo.end());
            asegura_linea_en_blanco(lineas);
        }
    }
    return lineas;
}

void includes(const ArrPunteroConTipo_t* estructuras, const char* modulo, Lineas& lineas) {
    Includes inc(modulo);
    inc.anyade("qnassert.h");
    inc.anyade("quonspy.h");
    bool alguna_publica = false;
    for (uint32_t i = 0, n = num_estructuras(estructuras); i < n; ++i) {
        const gencstruct_t* e = estructura(estructuras, i);
        if (!no_nulo(e, "(estructura) != NULL", kEtiqueta, 1328)) continue;
        alguna_publica = alguna_publica || e->es_publica != FALSO;
        if (e->genera_lee_graba) inc.anyade("quonsave.h");
        if (e->genera_lee_xml || e->genera_graba_xml) inc.anyade("quonfxml.h");
        // Every field, const ones included: a const member still needs its type's header.
        for (uint32_t c = 0, nc = num_campos(e); c < nc; ++c) {
            const genccampo_t* f = campo_valido(e, c, true);
            if (!f) continue;
            const char* lista = genccampo_datos_tipo(f->tipo)->includes;
            for (const char* p = lista; *p;) {
                const char* fin = std::strchr(p, ' ');
                std::string fichero(p, fin ? static_cast<size_t>(fin - p) : std::strlen(p));
                p = fin ? fin + 1 : p + fichero.size();
                if (fichero.empty()) continue;
                if (fichero == "{modulo}") {
                    inc.anyade_modulo_tipo(f);
                } else if (size_t q = fichero.find("?iguales"); q != std::string::npos) {
                    if (e->genera_iguales) inc.anyade(fichero.substr(0, q));
                } else {
                    inc.anyade(fichero);
                }
            }
            if (genccampo_tipo_es_array(f->tipo)) {
                if (f->tipo_lista_xml > 7)
                    error_interno("", kEtiqueta, 1352);
                else if (f->tipo_lista_xml >= 1)
                    inc.anyade("quonfxml.tlh");
            }
        }
    }
    if (alguna_publica) inc.anyade(std::string(modulo ? modulo : "") + ".tli");
    inc.escribe(lineas);
}

}  // namespace recforge

using namespace recforge;

QN_EXPORT ArrCADENA_t* gencstruct_genera_codigo_tli(const ArrPunteroConTipo_t* estructuras) {
    Lineas lineas;
    if (no_nulo(estructuras, "(estructuras) != NULL", kEtiquetaEstructura, 1368))
        seccion_declaraciones(estructuras, true, false, lineas);
    return a_arr_cadena(lineas);
}

QN_EXPORT ArrCADENA_t* gencstruct_genera_codigo_inl(const ArrPunteroConTipo_t* estructuras) {
    Lineas lineas;
    if (no_nulo(estructuras, "(estructuras) != NULL", kEtiquetaEstructura, 1375))
        lineas = texto_prototipos(estructuras);
    return a_arr_cadena(lineas);
}
