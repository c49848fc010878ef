#include "quondir/quondir.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "common/sin_excepciones.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "vectkit/vectkit.h"

struct NombreFichero_t {
    char* nombre;
    char* extension;
};

namespace fs = std::filesystem;

namespace {

std::atomic<int64_t> s_vivos{0};

char* nueva(const std::string& s) { return qnc::exige(cad_copia_cadena(s.c_str())); }

unsigned char minus(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;  // code page 1252 capitals
    return c;
}

bool iguales_may_o_min(const char* a, const char* b) {
    if (!a || !b) return a == b;
    for (; *a && *b; ++a, ++b)
        if (minus(static_cast<unsigned char>(*a)) != minus(static_cast<unsigned char>(*b))) return false;
    return *a == *b;
}

std::string en_minusculas(std::string s) {
    for (auto& c : s) c = static_cast<char>(minus(static_cast<unsigned char>(c)));
    return s;
}

NombreFichero_t* crea(const std::string& nombre, const std::string& ext) {
    auto* f = qnc::exige(qn_nuevo_bloque<NombreFichero_t>());
    qnc::Guarda libera([&] {
        quonstr_destruye(&f->nombre);
        qn_libera(&f);
    });
    f->nombre = nueva(nombre);
    f->extension = nueva(ext);
    libera.suelta();
    ++s_vivos;
    return f;
}

std::string fichero_de(const std::string& path) {
    size_t p = path.rfind('/');
    return p == std::string::npos ? path : path.substr(p + 1);
}

ArrCADENA_t* a_array(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    ArrCADENA_t* arr = qnc::exige(arr_CreaCADENA(0));
    qnc::Guarda libera([&] { arr_DestruyeCADENA(&arr); });
    uint32_t num = 0;
    for (const auto& s : v) {
        arr_AppendCADENA(arr, s.c_str());
        qnc::exige_hecho(arr_NumElemsCADENA(arr) == ++num);
    }
    libera.suelta();
    return arr;
}

template <typename F>
ArrCADENA_t* lista(const char* carpeta, F acepta) {
    std::vector<std::string> v;
    std::error_code ec;
    if (carpeta) {
        for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
            std::string n = it->path().filename().string();
            if (auto r = acepta(*it, n)) v.push_back(*r);
        }
    }
    return a_array(std::move(v));
}

}  // namespace

QN_EXPORT NombreFichero_t* nomsfich_crea(const char* nombre_completo) try {
    std::string n = nombre_completo ? nombre_completo : "";
    size_t p = n.rfind('.');
    if (p == std::string::npos) return crea(n, "");
    return crea(n.substr(0, p), n.substr(p + 1));
} QN_SIN_MEMORIA(NombreFichero_t*)

QN_EXPORT NombreFichero_t* nomsfich_crea_por_nombre_base_y_extension(const char* nombre_base,
                                                                     const char* extension) try {
    return crea(nombre_base ? nombre_base : "", extension ? extension : "");
} QN_SIN_MEMORIA(NombreFichero_t*)

QN_EXPORT NombreFichero_t* nomsfich_copia(const NombreFichero_t* f) try {
    return f ? crea(f->nombre, f->extension) : nullptr;
} QN_SIN_MEMORIA(NombreFichero_t*)

QN_EXPORT void nomsfich_destruye(NombreFichero_t** f) {
    if (!f || !*f) return;
    quonstr_destruye(&(*f)->nombre);
    quonstr_destruye(&(*f)->extension);
    qn_libera(f);
    --s_vivos;
}

QN_EXPORT const char* nomsfich_nombre_fichero(const NombreFichero_t* f) { return f ? f->nombre : nullptr; }
QN_EXPORT const char* nomsfich_extension_fichero(const NombreFichero_t* f) {
    return f ? f->extension : nullptr;
}

QN_EXPORT char* nomsfich_nombre_completo(const NombreFichero_t* f) try {
    if (!f) return nullptr;
    std::string s = f->nombre;
    if (*f->extension) s += std::string(".") + f->extension;
    return nueva(s);
} QN_SIN_MEMORIA(char*)

QN_EXPORT void nomsfich_cambia_extension(NombreFichero_t* f, const char* extension) try {
    if (!f) return;
    char* e = nueva(extension ? extension : "");
    quonstr_destruye(&f->extension);
    f->extension = e;
} QN_SIN_MEMORIA(void)

QN_EXPORT logico_t nomsfich_misma_extension(const char* e1, const char* e2) {
    return (e1 && e2 && iguales_may_o_min(e1, e2)) ? CIERTO : FALSO;
}

QN_EXPORT logico_t nomsfich_mismo_nombre_base(const NombreFichero_t* f, const char* nombre_base) {
    return (f && nombre_base && iguales_may_o_min(f->nombre, nombre_base)) ? CIERTO : FALSO;
}

QN_EXPORT logico_t nomsfich_iguales(const NombreFichero_t* a, const NombreFichero_t* b) {
    if (!a || !b) return FALSO;
    return (iguales_may_o_min(a->nombre, b->nombre) && iguales_may_o_min(a->extension, b->extension))
               ? CIERTO
               : FALSO;
}

QN_EXPORT logico_t cdir_existe_fichero(const char* path) try {
    std::error_code ec;
    return (path && fs::is_regular_file(path, ec)) ? CIERTO : FALSO;
} QN_SIN_MEMORIA(logico_t)

QN_EXPORT logico_t cdir_existe_directorio(const char* path) try {
    std::error_code ec;
    return (path && fs::is_directory(path, ec)) ? CIERTO : FALSO;
} QN_SIN_MEMORIA(logico_t)

QN_EXPORT char* cdir_nombre_fichero_con_ext(const char* path, const char* extension) try {
    if (!path) return nullptr;
    std::string p = path;
    size_t barra = p.rfind('/');
    std::string prefijo = barra == std::string::npos ? std::string() : p.substr(0, barra + 1);
    std::string fich = fichero_de(p);
    size_t punto = fich.rfind('.');
    if (punto != std::string::npos) fich.resize(punto);
    if (extension && *extension) fich += std::string(".") + extension;
    return nueva(prefijo + fich);
} QN_SIN_MEMORIA(char*)

QN_EXPORT char* cdir_nombre_de_fichero_suprimiendo_path(const char* path) try {
    return path ? nueva(fichero_de(path)) : nullptr;
} QN_SIN_MEMORIA(char*)

QN_EXPORT char* cdir_nombre_base_fichero(const char* path) try {
    if (!path) return nullptr;
    std::string f = fichero_de(path);
    size_t punto = f.rfind('.');
    return nueva(punto == std::string::npos ? f : f.substr(0, punto));
} QN_SIN_MEMORIA(char*)

QN_EXPORT char* cdir_concatena_directorios(const char* a, const char* b) try {
    std::string sa = a ? a : "", sb = b ? b : "";
    if (sa.empty()) return nueva(sb);
    if (sb.empty()) return nueva(sa);
    if (sa.back() == '/') sa.pop_back();
    return nueva(sa + "/" + sb);
} QN_SIN_MEMORIA(char*)

QN_EXPORT char* cdir_makepath(const char* carpeta, const char* nombre, const char* extension) try {
    std::string f = nombre ? nombre : "";
    if (extension && *extension) f += std::string(".") + extension;
    return cdir_concatena_directorios(carpeta, f.c_str());
} QN_SIN_MEMORIA(char*)

QN_EXPORT logico_t cdir_nombre_base_valido(const char* nombre) {
    if (!nombre || !*nombre) return FALSO;
    for (const char* p = nombre; *p; ++p) {
        auto c = static_cast<unsigned char>(*p);
        if (c < 0x20 || std::strchr("/\\:*?\"<>|", c)) return FALSO;
    }
    char ultimo = nombre[std::strlen(nombre) - 1];
    return (ultimo == '.' || ultimo == ' ') ? FALSO : CIERTO;
}

QN_EXPORT logico_t cdir_crea_directorio(const char* path) try {
    if (!path) return FALSO;
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec) ? CIERTO : FALSO;
} QN_SIN_MEMORIA(logico_t)

QN_EXPORT ArrCADENA_t* fichsdir_directorios(const char* carpeta) try {
    return lista(carpeta, [](const fs::directory_entry& e, const std::string& n) -> std::optional<std::string> {
        std::error_code ec;
        if (e.is_directory(ec)) return n;
        return std::nullopt;
    });
} QN_SIN_MEMORIA(ArrCADENA_t*)

QN_EXPORT ArrCADENA_t* fichsdir_nombres_ficheros(const char* carpeta) try {
    return lista(carpeta, [](const fs::directory_entry& e, const std::string& n) -> std::optional<std::string> {
        std::error_code ec;
        if (e.is_regular_file(ec)) return n;
        return std::nullopt;
    });
} QN_SIN_MEMORIA(ArrCADENA_t*)

QN_EXPORT ArrCADENA_t* fichsdir_nombres_base_en_minusculas_ficheros_con_extension(const char* carpeta,
                                                                                   const char* extension) try {
    std::string ext = extension ? extension : "";
    return lista(carpeta, [&](const fs::directory_entry& e, const std::string& n) -> std::optional<std::string> {
        std::error_code ec;
        if (!e.is_regular_file(ec)) return std::nullopt;
        size_t punto = n.rfind('.');
        std::string base = punto == std::string::npos ? n : n.substr(0, punto);
        std::string e2 = punto == std::string::npos ? "" : n.substr(punto + 1);
        if (!iguales_may_o_min(e2.c_str(), ext.c_str())) return std::nullopt;
        return en_minusculas(base);
    });
} QN_SIN_MEMORIA(ArrCADENA_t*)

QN_EXPORT char* quondir_creaFicheroTemporalConExt(const char* extension) try {
    std::error_code ec;
    std::string dir = fs::temp_directory_path(ec).string();
    if (ec) dir = "/tmp";
    std::string suf = extension && *extension ? std::string(".") + extension : std::string();
    std::string plantilla = dir + "/qntmpXXXXXX" + suf;
    std::vector<char> buf(plantilla.begin(), plantilla.end());
    buf.push_back('\0');
    int fd = mkstemps(buf.data(), static_cast<int>(suf.size()));
    if (fd < 0) return nullptr;
    close(fd);
    // Without its path the caller could not remove the file.
    qnc::Guarda borra([&] { unlink(buf.data()); });
    char* r = nueva(buf.data());
    borra.suelta();
    return r;
} QN_SIN_MEMORIA(char*)

QN_EXPORT int64_t quondir_probe_nombres_vivos(void) { return s_vivos.load(); }
