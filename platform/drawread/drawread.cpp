// Readers and copies of drawings.
#include <cstdio>
#include <string>

#include "common/sin_excepciones.h"
#include "drawread/drawread.h"
#include "quonstr/quonstr.h"

namespace {

void pon_error(char** error, const std::string& texto) {
    if (error) *error = cad_copia_cadena(texto.c_str());
}

// Appends the file to *bytes in chunks of up to 64 KiB. The size is checked after each append, so
// on refusal *bytes can hold up to one chunk more than max; a file of exactly max bytes passes. A
// null path fails like a file that cannot be opened.
bool lee_todo(const char* path, std::string* bytes, size_t max) {
    FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f) return false;
    char buf[65536];
    size_t n;
    bool ok = true;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        bytes->append(buf, n);
        if (bytes->size() > max) {
            ok = false;
            break;
        }
    }
    // fread returns 0 both at the end of the file and on a read error, so the stream is asked
    // which it was, before fclose makes it unusable.
    ok = ok && !std::ferror(f);
    std::fclose(f);
    return ok;
}

DibujoDxf_t* lee(const char* path, bool elimina_vacias, char** error) {
    if (error) *error = nullptr;
    std::string bytes, e;
    if (!lee_todo(path, &bytes, kMaxInflado)) {
        pon_error(error, std::string("cannot read the drawing ") + (path ? path : "(null)"));
        return nullptr;
    }
    auto* d = new DibujoDxf_t;
    // Frees the half-built drawing on the early return below and if an exception leaves the
    // function; suelta() ends that once the caller is to own it.
    qnc::Guarda libera([&] { delete d; });
    if (!drawfmt::lee_dwg(bytes.data(), bytes.size(), d, &e)) {
        // path cannot be null here, because lee_todo has already failed for a null one.
        pon_error(error, std::string(path) + ": " + e);
        return nullptr;
    }
    if (elimina_vacias) drawfmt::elimina_capas_vacias(d);
    libera.suelta();
    return d;
}

}  // namespace

QN_EXPORT DibujoDxf_t* dxf_lee_formato_autocad(const char* path, Progreso_t*, char** error) try {
    return lee(path, true, error);
} QN_SIN_MEMORIA(DibujoDxf_t*)

QN_EXPORT DibujoDxf_t* dxf_lee_formato_autocad_sin_eliminar_capas_vacias(const char* path, Progreso_t*, char** error) try {
    return lee(path, false, error);
} QN_SIN_MEMORIA(DibujoDxf_t*)

QN_EXPORT DibujoDxf_t* dxf_copia_tipos_lineas_y_bloques(const DibujoDxf_t* d) try {
    auto* c = new DibujoDxf_t;
    qnc::Guarda libera([&] { delete c; });
    // Layers and entities stay empty in the copy; a null source gives a wholly empty drawing.
    if (d) {
        c->tipos_linea = d->tipos_linea;
        c->bloques = d->bloques;
    }
    libera.suelta();
    return c;
} QN_SIN_MEMORIA(DibujoDxf_t*)

QN_EXPORT void dxf_destruye(DibujoDxf_t** d) {
    if (!d) return;
    delete *d;
    *d = nullptr;
}

// The drawing passed is taken over only when the data could be made.
QN_EXPORT DxfDatos_t* dxfdatos_crea_dxf(DibujoDxf_t** d) try {
    auto* x = new DxfDatos_t{d ? *d : nullptr};
    qnc::Guarda libera([&] { delete x; });
    // Allocates only when the caller passed no drawing, so the guard needs to delete just the
    // wrapper. The caller's pointer is cleared last: if an allocation throws, the caller still
    // owns its drawing.
    if (!x->dibujo) x->dibujo = new DibujoDxf_t;
    libera.suelta();
    if (d) *d = nullptr;
    return x;
} QN_SIN_MEMORIA(DxfDatos_t*)

QN_EXPORT void dxfdatos_destruye(DxfDatos_t** x) {
    if (!x || !*x) return;
    delete (*x)->dibujo;
    delete *x;
    *x = nullptr;
}

QN_EXPORT DxfDatos_t* dxfdatos_lee_formato_autocad_basico(const char* path, char** error) try {
    if (error) *error = nullptr;
    std::string miembro, cuerpo, e;
    // A member may not be larger than what it could inflate to.
    if (!lee_todo(path, &miembro, kMaxInflado)) {
        pon_error(error, std::string("cannot read ") + (path ? path : "(null)"));
        return nullptr;
    }
    auto* d = new DibujoDxf_t;
    qnc::Guarda libera([&] { delete d; });
    double l[6];
    // The body is decoded only if inflating succeeded, and e holds the message of whichever step
    // failed. The bounds left in l are not passed on.
    if (!drawfmt::descomprime(reinterpret_cast<const unsigned char*>(miembro.data()), miembro.size(), &cuerpo, &e) ||
        !drawfmt::descodifica(reinterpret_cast<const unsigned char*>(cuerpo.data()), cuerpo.size(), d, l, &e)) {
        pon_error(error, e);
        return nullptr;
    }
    // The guard still owns d during this allocation, so a throw here does not leak the drawing.
    auto* x = new DxfDatos_t{d};
    libera.suelta();
    return x;
} QN_SIN_MEMORIA(DxfDatos_t*)
