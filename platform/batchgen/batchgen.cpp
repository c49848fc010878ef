#include "batchgen/batchgen.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "qnassert/qnassert.h"

struct FicherosUsadosGen_t {
    std::vector<std::string> nombres;
};

namespace {

constexpr const char* kEtiqueta = "batchgen (BATCHGEN)";
std::atomic<int64_t> s_usados_vivos{0};

// Texts of the requests are kept here; deques keep element addresses stable.
struct Registro {
    std::mutex m;
    std::deque<std::string> textos;
    std::deque<PeticionUnFichero_t> un_fichero;
    std::deque<PeticionPorExtension_t> por_extension;
    std::vector<FicherosUsadosGen_t*> usados;
    const char* guarda(const char* s) {
        if (!s) return nullptr;
        textos.emplace_back(s);
        return textos.back().c_str();
    }
};

Registro& registro() {
    static Registro r;
    return r;
}

void destruye_usados(FicherosUsadosGen_t* u) {
    if (!u) return;
    delete u;
    --s_usados_vivos;
}

}  // namespace

QN_EXPORT FicherosUsadosGen_t* fichusge_crea_sin_ficheros_usados(void) {
    ++s_usados_vivos;
    return new FicherosUsadosGen_t;
}

QN_EXPORT int32_t geunfich_crea_en_servidor(uint32_t dir_fuente, const char* proyecto, const char* fichero,
                                            FicherosUsadosGen_t** usados, uint32_t dir_c, const char* proyecto_c,
                                            const char* fichero_c, uint16_t version_c, EscribeFichero_t escribe_c,
                                            uint32_t dir_h, const char* proyecto_h, const char* fichero_h,
                                            uint16_t version_h, EscribeFichero_t escribe_h, uint32_t h1, uint32_t h2,
                                            uint32_t h3, uint32_t h4, uint32_t h5, uint32_t h6, uint32_t h7,
                                            uint32_t dir_t, const char* proyecto_t, const char* fichero_t,
                                            uint16_t version_t, EscribeFichero_t escribe_t, uint32_t t1, uint32_t t2,
                                            uint32_t t3, uint32_t t4, uint32_t t5, uint32_t t6, uint32_t t7) {
    Registro& r = registro();
    FicherosUsadosGen_t* u = usados ? *usados : nullptr;
    if (usados) *usados = nullptr;
    if (!proyecto || !fichero || !fichero_c || !fichero_h || !fichero_t || !escribe_c || !escribe_h || !escribe_t) {
        destruye_usados(u);
        error_interno("peticion con fuente y escritores", kEtiqueta, 40);
        return -1;
    }
    std::lock_guard<std::mutex> g(r.m);
    PeticionUnFichero_t p{dir_fuente, r.guarda(proyecto), r.guarda(fichero), u,
                          {{dir_c, r.guarda(proyecto_c), r.guarda(fichero_c), version_c, escribe_c, {}},
                           {dir_h, r.guarda(proyecto_h), r.guarda(fichero_h), version_h, escribe_h,
                            {h1, h2, h3, h4, h5, h6, h7}},
                           {dir_t, r.guarda(proyecto_t), r.guarda(fichero_t), version_t, escribe_t,
                            {t1, t2, t3, t4, t5, t6, t7}}}};
    r.un_fichero.push_back(p);
    if (u) r.usados.push_back(u);
    return 0;
}

QN_EXPORT int32_t geporext_crea_en_servidor(
    uint32_t dir_fuente, const char* extension, uintptr_t c0, ProyectoDePath_t proyecto_c, uintptr_t c1,
    ProyectoDePath_t carpeta_c, uintptr_t c2, const char* extension_c, uint16_t version_c, EscribeFichero_t escribe_c,
    FicherosUsadosDeNombre_t usados, uintptr_t h0, ProyectoDePath_t proyecto_h, uintptr_t h1,
    ProyectoDePath_t carpeta_h, uintptr_t h2, const char* extension_h, uint16_t version_h, EscribeFichero_t escribe_h,
    uint32_t v1, uint32_t v2, uint32_t v3, uint32_t v4, uint32_t v5, uint32_t v6, uint32_t v7, uint32_t v8,
    uint32_t v9, uint32_t v10, uint32_t v11, uint32_t v12, uint32_t v13, uint32_t v14, uint32_t v15, uint32_t v16,
    uint32_t v17, uint32_t v18, uint32_t v19, uint32_t v20, uint32_t v21, uint32_t v22, uint32_t v23, uint32_t v24,
    uint32_t v25, uint32_t v26, uint32_t v27, uint32_t v28, uint32_t v29, uint32_t v30) {
    if (!extension || !extension_c || !extension_h || !escribe_c || !escribe_h || !proyecto_c || !proyecto_h) {
        error_interno("peticion con extensiones, proyectos y escritores", kEtiqueta, 60);
        return -1;
    }
    Registro& r = registro();
    std::lock_guard<std::mutex> g(r.m);
    PeticionPorExtension_t p{dir_fuente,
                             r.guarda(extension),
                             {c0, proyecto_c, c1, carpeta_c, c2, r.guarda(extension_c), version_c, escribe_c},
                             usados,
                             {h0, proyecto_h, h1, carpeta_h, h2, r.guarda(extension_h), version_h, escribe_h},
                             {v1,  v2,  v3,  v4,  v5,  v6,  v7,  v8,  v9,  v10, v11, v12, v13, v14, v15,
                              v16, v17, v18, v19, v20, v21, v22, v23, v24, v25, v26, v27, v28, v29, v30}};
    r.por_extension.push_back(p);
    return 0;
}

QN_EXPORT uint32_t batchgen_probe_num_un_fichero(void) {
    std::lock_guard<std::mutex> g(registro().m);
    return static_cast<uint32_t>(registro().un_fichero.size());
}
QN_EXPORT const PeticionUnFichero_t* batchgen_probe_un_fichero(uint32_t i) {
    std::lock_guard<std::mutex> g(registro().m);
    return i < registro().un_fichero.size() ? &registro().un_fichero[i] : nullptr;
}
QN_EXPORT uint32_t batchgen_probe_num_por_extension(void) {
    std::lock_guard<std::mutex> g(registro().m);
    return static_cast<uint32_t>(registro().por_extension.size());
}
QN_EXPORT const PeticionPorExtension_t* batchgen_probe_por_extension(uint32_t i) {
    std::lock_guard<std::mutex> g(registro().m);
    return i < registro().por_extension.size() ? &registro().por_extension[i] : nullptr;
}
QN_EXPORT int64_t batchgen_probe_usados_vivos(void) { return s_usados_vivos.load(); }
QN_EXPORT logico_t batchgen_probe_usados_vacio(const FicherosUsadosGen_t* u) {
    return u && u->nombres.empty() ? CIERTO : FALSO;
}
QN_EXPORT void batchgen_probe_borra(void) {
    Registro& r = registro();
    std::lock_guard<std::mutex> g(r.m);
    for (auto* u : r.usados) destruye_usados(u);
    r.usados.clear();
    r.un_fichero.clear();
    r.por_extension.clear();
    r.textos.clear();
}
