// Detail models and the drawing steps.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "cnamekit/cnamekit.h"
#include "common/literal_c.h"
#include "common/sin_excepciones.h"
#include "detaildraw/detaildraw.h"
#include "drawread/drawread.h"
#include "quondocu/quondocu.h"
#include "quonstr/quonstr.h"
#include "quontxt/quontxt.h"
#include "vectkit/vectkit.h"

// A parsed detail model: its code, up to 16 counts of 1 to 99 (one per parameter), and three
// flags. detaildraw_lee_fichero creates it and detaildraw_destruye deletes it.
struct ModeloDetalle_t {
    std::string codigo;
    std::vector<uint32_t> opciones;
    logico_t flags[3] = {FALSO, FALSO, FALSO};
};

namespace {

// Models alive: raised when a read succeeds, lowered on destruction. It is atomic so that calls on
// several threads lose no count.
std::atomic<int64_t> s_vivos{0};

// The macro of a layer: the prefix, "_" and the layer's name, made a C
// identifier (a layer name may hold any byte).
std::string macro_capa(const char* prefijo, const std::string& capa) {
    // The identifier comes back as a C string that has to be released here, so it is copied into r
    // first. A null result is treated as a failed allocation and ends in the QN_SIN_MEMORIA
    // handler of the exported caller.
    char* m = utilagco_dame_identificador_c_valido((std::string(prefijo ? prefijo : "") + "_" + capa).c_str());
    if (!m) throw std::bad_alloc();
    std::string r = m;
    quonstr_destruye(&m);
    return r;
}

// The message is copied because t dies with the call; a caller that passes a null error gets no
// text.
void pon_error(char** error, const std::string& t) {
    if (error) *error = cad_copia_cadena(t.c_str());
}

// Joins the numbers with underscores: 3 and 2 give "3_2". With n = 0 the result is empty and v is
// not read.
std::string une(uint32_t n, const uint32_t* v) {
    std::string s;
    for (uint32_t i = 0; i < n; ++i) s += (i ? "_" : "") + std::to_string(v[i]);
    return s;
}

// Adds the entity's layer from the source drawing when the output lacks it.
void asegura_capa(const DibujoDxf_t* dwg, DibujoDxf_t* out, const std::string& capa) {
    // Layers are matched by name alone, and one already in the output is kept as it is, even if
    // the source's differs.
    for (const auto& c : out->capas)
        if (c.nombre == capa) return;
    for (const auto& c : dwg->capas)
        if (c.nombre == capa) {
            out->capas.push_back(c);
            return;
        }
}

// Copies the entities whose label equals etiqueta exactly, in source order, each after its layer.
// The two drawings must be distinct objects: appending to the one being walked would invalidate
// the loop's iterators.
void copia(const DibujoDxf_t* dwg, DibujoDxf_t* out, const std::string& etiqueta) {
    if (!dwg || !out) return;
    for (const auto& e : dwg->entidades)
        if (e.etiqueta == etiqueta) {
            asegura_capa(dwg, out, e.capa);
            out->entidades.push_back(e);
        }
}

// Appends a pseudo-entity of type "step" that records that the step ran, even if it copied
// nothing.
void marca(DibujoDxf_t* out, const std::string& paso, const std::string& texto = "") {
    if (!out) return;
    EntidadDxf_t e;
    e.tipo = "step";
    e.etiqueta = paso;
    e.texto = texto;
    out->entidades.push_back(e);
}

// The chosen entities carry the label prefix:parameter:choice, with parameters numbered from 1.
// Counts 3, 2 and choices 2, 1 under "variant" copy "variant:1:2" and then "variant:2:1", and
// leave the mark "counts 3_2 choices 2_1". The counts serve just for the mark. Both arrays must
// hold n elements.
void variante(const DibujoDxf_t* dwg, DibujoDxf_t* out, const char* prefijo, uint32_t n, const uint32_t* opciones,
              const uint32_t* elegidas) {
    for (uint32_t p = 0; p < n; ++p)
        copia(dwg, out, std::string(prefijo) + ":" + std::to_string(p + 1) + ":" + std::to_string(elegidas[p]));
    marca(out, prefijo, "counts " + une(n, opciones) + " choices " + une(n, elegidas));
}

// Runs a drawing step; out of memory, the output keeps what it held before.
template <typename F>
void paso(DibujoDxf_t* out, F cuerpo) {
    // The old sizes are enough to undo a step because steps only append: cutting both vectors back
    // removes what was added, and shrinking allocates nothing. A step that changed existing layers
    // or entities would not be undone.
    const size_t capas = out ? out->capas.size() : 0, entidades = out ? out->entidades.size() : 0;
    qnc::Guarda deshace([&] {
        out->capas.resize(capas);
        out->entidades.resize(entidades);
    });
    // The guard dereferences out, so it is disarmed when there is no output.
    if (!out) deshace.suelta();
    cuerpo();
    deshace.suelta();
}

// Writes the lines, all made before the first is written.
void escribe(FicheroTexto_t* f, const std::vector<std::string>& lineas) {
    for (const std::string& l : lineas) ctxt_escr_string(f, l.c_str());
}

// Accepts exactly "0" or "1". A missing word arrives as an empty string and is refused, leaving *v
// as it was.
bool bandera(const std::string& s, logico_t* v) {
    if (s != "0" && s != "1") return false;
    *v = s == "1" ? CIERTO : FALSO;
    return true;
}

}  // namespace

// Parses a text such as "QNDETAIL 1", "code AB", "counts 3 2", "flags 1 0 0", one item per line.
// The header must be the very first line; the other three may follow in any order, once each. On a
// fault it returns null with a message in *error. The model returned is released with
// detaildraw_destruye.
QN_EXPORT ModeloDetalle_t* detaildraw_lee_fichero(const char* path, char** error) try {
    // Cleared before anything can fail, so a message found afterwards belongs to this call.
    if (error) *error = nullptr;
    FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f) {
        pon_error(error, std::string("cannot read the detail model ") + (path ? path : "(null)"));
        return nullptr;
    }
    std::string texto;
    {
        // Closes the file when the block ends, also if growing the text throws.
        qnc::Guarda cierra([&] { std::fclose(f); });
        char buf[4096];
        // Reading ends once the text has reached 1 MiB; anything beyond that is ignored.
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && texto.size() < (1u << 20)) texto.append(buf, n);
    }
    auto* m = new ModeloDetalle_t;
    // Deletes the model on each failing exit below, exceptions included, until suelta hands it to
    // the caller.
    qnc::Guarda borra([&] { delete m; });
    std::istringstream in(texto);
    std::string linea;
    bool cabecera = false, codigo = false, cuentas = false, flags = false;
    std::string fallo;
    // The first fault ends the loop, so the message names the earliest bad line.
    while (fallo.empty() && std::getline(in, linea)) {
        std::istringstream l(linea);
        std::string k;
        l >> k;
        if (!cabecera) {
            std::string v, resto;
            l >> v;
            // Extracting resto succeeds only if there is a third word, which makes the header
            // invalid. A blank first line fails here too, because its keyword is empty.
            if (k != "QNDETAIL" || v != "1" || (l >> resto)) fallo = "not a detail model (QNDETAIL 1)";
            cabecera = true;
        } else if (k == "code" && !codigo) {
            // Takes the first word after the keyword.
            l >> m->codigo;
            codigo = !m->codigo.empty();
            if (!codigo) fallo = "no code";
        } else if (k == "counts" && !cuentas) {
            std::string v;
            while (fallo.empty() && l >> v) {
                // Length and digits are checked before std::stoul runs, so it sees at most two
                // digits and can neither throw nor overflow. "0" and "00" are refused, and so is a
                // seventeenth count.
                if (v.size() > 2 || v.find_first_not_of("0123456789") != std::string::npos || std::stoul(v) == 0 ||
                    m->opciones.size() >= 16)
                    fallo = "bad count " + v;
                else
                    m->opciones.push_back(static_cast<uint32_t>(std::stoul(v)));
            }
            cuentas = true;
        } else if (k == "flags" && !flags) {
            std::string a, b, c, resto;
            l >> a >> b >> c;
            if (!bandera(a, &m->flags[0]) || !bandera(b, &m->flags[1]) || !bandera(c, &m->flags[2]) || (l >> resto))
                fallo = "bad flags";
            flags = true;
        } else if (!k.empty()) {
            // A repeated code, counts or flags line also ends here, since its branch is closed
            // after the first one. Blank lines after the header are skipped.
            fallo = "unknown line " + k;
        }
    }
    // A file that ends early has no bad line, so missing items are caught here.
    if (fallo.empty() && !(cabecera && codigo && cuentas && flags)) fallo = "incomplete detail model";
    if (!fallo.empty()) {
        pon_error(error, std::string(path) + ": " + fallo);
        return nullptr;
    }
    // From here nothing throws, so ownership can pass to the caller and the count goes up just for
    // models really handed out.
    borra.suelta();
    ++s_vivos;
    return m;
} QN_SIN_MEMORIA(ModeloDetalle_t*)

QN_EXPORT void detaildraw_destruye(void** m) {
    // The caller's pointer is set to null after the delete, so a second call through it does
    // nothing and the count drops once per model.
    if (!m || !*m) return;
    delete static_cast<ModeloDetalle_t*>(*m);
    *m = nullptr;
    --s_vivos;
}

QN_EXPORT uint16_t detaildraw_version_c(void) { return 3; }

QN_EXPORT void detaildraw_dame_info_generacion(const ModeloDetalle_t* m, const DibujoDxf_t*, logico_t* a, logico_t* b,
                                               logico_t* c) {
    // Each output is optional, and without a model the flags read as FALSO.
    if (a) *a = m ? m->flags[0] : FALSO;
    if (b) *b = m ? m->flags[1] : FALSO;
    if (c) *c = m ? m->flags[2] : FALSO;
}

QN_EXPORT void detaildraw_genera_lineas_y_sombras(const DibujoDxf_t* dwg, DibujoDxf_t* out) try {
    // The drawing steps share this form: copy the entities with the step's label, then add its
    // mark, all inside paso so that a failed allocation leaves out as it was.
    paso(out, [&] {
        copia(dwg, out, "before");
        marca(out, "lineas_y_sombras");
    });
} QN_SIN_MEMORIA(void)
QN_EXPORT void detaildraw_genera_lineas_sombras_recortes_arriba(const DibujoDxf_t* dwg, DibujoDxf_t* out) try {
    paso(out, [&] {
        copia(dwg, out, "after");
        marca(out, "lineas_sombras_recortes_arriba");
    });
} QN_SIN_MEMORIA(void)
QN_EXPORT void detaildraw_genera_notas(const DibujoDxf_t* dwg, DibujoDxf_t* out) try {
    paso(out, [&] {
        copia(dwg, out, "note");
        marca(out, "notas");
    });
} QN_SIN_MEMORIA(void)
QN_EXPORT void detaildraw_genera_solo_variante(const ModeloDetalle_t*, uint32_t n, const uint32_t* o,
                                               const uint32_t* e, const DibujoDxf_t* dwg, DibujoDxf_t* out) try {
    paso(out, [&] { variante(dwg, out, "variant", n, o, e); });
} QN_SIN_MEMORIA(void)
QN_EXPORT void detaildraw_genera_solo_variante_notas(const ModeloDetalle_t*, uint32_t n, const uint32_t* o,
                                                     const uint32_t* e, const DibujoDxf_t* dwg, DibujoDxf_t* out) try {
    // Differs from the step above in the label prefix: notes of choice 2 for parameter 1 are
    // labelled "variant_note:1:2".
    paso(out, [&] { variante(dwg, out, "variant_note", n, o, e); });
} QN_SIN_MEMORIA(void)

QN_EXPORT void detaildraw_anyade_includes(const ModeloDetalle_t*, ArrCADENA_t* includes) {
    const char* n = "detailshape.h";
    // The search keeps the name from being added twice when several details share one include
    // list.
    for (uint32_t i = 0, k = arr_NumElemsCADENA(includes); i < k; ++i)
        if (std::strcmp(arr_GetCADENA(includes, i), n) == 0) return;
    arr_AppendCADENA(includes, n);
}

QN_EXPORT void detaildraw_genera_llamada_defines_desde_datos(FicheroTexto_t* f, const ModeloDetalle_t* m,
                                                             const char* prefijo) try {
    if (!m) return;
    std::string p = prefijo ? prefijo : "";
    std::vector<std::string> lineas;
    // Writes comments, not code: prefix P with two counts gives a line for P_PARAMETRO_1 and one
    // for P_PARAMETRO_2. The numbering from 1 must match that of the #define lines.
    for (size_t i = 0; i < m->opciones.size(); ++i)
        lineas.push_back("/* " + p + "_PARAMETRO_" + std::to_string(i + 1) + " */");
    escribe(f, lineas);
} QN_SIN_MEMORIA(void)

QN_EXPORT void detaildraw_genera_c(FicheroTexto_t* f, const ModeloDetalle_t* m, const char* nombre) try {
    if (!m || !nombre) return;
    // Code AB with counts 3, 2 and name f gives a function f that returns "AB 3_2". The text is
    // escaped by qnlit::cadena, but nombre goes in unchanged and must be a valid C identifier.
    std::string s = "const char *" + std::string(nombre) + "(void) { return " +
                    qnlit::cadena(m->codigo + " " + une(static_cast<uint32_t>(m->opciones.size()), m->opciones.data())) +
                    "; }";
    ctxt_escr_string(f, s.c_str());
} QN_SIN_MEMORIA(void)

QN_EXPORT void detaildraw_genera_h(FicheroTexto_t* f, const char* nombre) try {
    if (!nombre) return;
    // The prototype must keep the signature that detaildraw_genera_c writes.
    ctxt_escr_string(f, ("const char *" + std::string(nombre) + "(void);").c_str());
} QN_SIN_MEMORIA(void)

QN_EXPORT void detaildraw_genera_definicion_defines_desde_datos(FicheroTexto_t* f, const ModeloDetalle_t* m,
                                                                const char* prefijo) try {
    if (!m) return;
    std::string p = prefijo ? prefijo : "";
    std::vector<std::string> lineas;
    // Counts 3, 2 under prefix P give "#define P_PARAMETRO_1 3" and "#define P_PARAMETRO_2 2".
    for (size_t i = 0; i < m->opciones.size(); ++i)
        lineas.push_back("#define " + p + "_PARAMETRO_" + std::to_string(i + 1) + " " + std::to_string(m->opciones[i]));
    escribe(f, lineas);
} QN_SIN_MEMORIA(void)

QN_EXPORT void detaildraw_genera_llamada_defines_desde_dwg(FicheroTexto_t* f, const DibujoDxf_t* d, const char* prefijo) try {
    if (!d) return;
    std::vector<std::string> lineas;
    for (const auto& c : d->capas) lineas.push_back("/* " + macro_capa(prefijo, c.nombre) + " */");
    escribe(f, lineas);
} QN_SIN_MEMORIA(void)

QN_EXPORT void detaildraw_genera_definicion_defines_desde_dwg(FicheroTexto_t* f, const DibujoDxf_t* d,
                                                              const char* prefijo) try {
    if (!d) return;
    std::vector<std::string> lineas;
    // The macro name is made a valid identifier, while its value keeps the layer's exact bytes as
    // an escaped literal.
    for (const auto& c : d->capas)
        lineas.push_back("#define " + macro_capa(prefijo, c.nombre) + " " + qnlit::cadena(c.nombre));
    escribe(f, lineas);
} QN_SIN_MEMORIA(void)

QN_EXPORT char* detaildraw_llamada_detalle_constructivo(const ModeloDetalle_t*, const char* codigo, uint32_t n,
                                                        const uint32_t* o, const uint32_t* e) try {
    // Code AB, counts 3, 2 and choices 2, 1 give "AB_estructura_detalle(3_2;2_1)". A null code
    // leaves the name part empty, whereas the test form below returns null for it.
    std::string s = std::string(codigo ? codigo : "") + "_estructura_detalle(" + une(n, o) + ";" + une(n, e) + ")";
    return cad_copia_cadena(s.c_str());
} QN_SIN_MEMORIA(char*)

QN_EXPORT char* detaildraw_llamada_detalle_constructivo_de_test(const ModeloDetalle_t* m, const char* codigo,
                                                                uint32_t n, const uint32_t* o, const uint32_t* e) try {
    if (!codigo) return nullptr;
    // Without a model the call is still written, preceded by a comment that says so.
    std::string s = std::string(m ? "" : "/* no structure */ ") + "test_" + codigo + "_estructura_detalle(" +
                    une(n, o) + ";" + une(n, e) + ")";
    return cad_copia_cadena(s.c_str());
} QN_SIN_MEMORIA(char*)

QN_EXPORT void detaildraw_append_listado_variante_generada(const ModeloDetalle_t*, uint32_t n, const uint32_t* o,
                                                           const uint32_t* e, const DxfDatos_t* dgz, double ex,
                                                           double ey, ObjetoTexto_t* t) try {
    // A missing result or drawing is listed as 0 entities.
    size_t num = dgz && dgz->dibujo ? dgz->dibujo->entidades.size() : 0;
    char esc[64];
    // %g prints at most six significant digits, so two numbers fit the buffer at any magnitude.
    std::snprintf(esc, sizeof esc, " %g %g", ex, ey);
    std::string s = " counts " + une(n, o) + " choices " + une(n, e) + ": " + std::to_string(num) + " entities" + esc;
    docuobj_anade_texto(t, s.c_str());
} QN_SIN_MEMORIA(void)

QN_EXPORT void detaildraw_append_listado_variante_generada_erronea(const ModeloDetalle_t*, uint32_t n,
                                                                   const uint32_t* o, const uint32_t* e,
                                                                   const char* error, ObjetoTexto_t* t) try {
    // Starts like the line of a successful variant, with the error text in place of the entity
    // count.
    std::string s = " counts " + une(n, o) + " choices " + une(n, e) + ": " + (error ? error : "");
    docuobj_anade_texto(t, s.c_str());
} QN_SIN_MEMORIA(void)

QN_EXPORT int64_t detaildraw_probe_modelos_vivos(void) { return s_vivos.load(); }
