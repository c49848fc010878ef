#include "listpicker/listpicker.h"

#include <atomic>
#include <new>
#include <string>
#include <vector>

#include "common/sin_excepciones.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "vectkit/vectkit.h"

struct ListpickerSelector_t {
    struct Entrada {
        std::string codigo, nombre, tipo_dato;
        void* dato;
        uint32_t numeros[5];
    };
    std::string titulo, tipo_dato;
    uint32_t con_dato, opciones;
    std::vector<Entrada> entradas;
};

struct ListpickerPanel_t {
    std::string titulo;
    std::vector<std::string> nombres;
    std::vector<bool> elegidas;
};

namespace {

template <typename T, typename... A>
T* nuevo(A&&... a) {
    void* p = nousar_spy_malloc(sizeof(T), nullptr, 0);
    return p ? new (p) T{std::forward<A>(a)...} : nullptr;
}

template <typename T>
void libera(T** p) {
    if (!p || !*p) return;
    (*p)->~T();
    qn_libera(p);
}

void destruye_selector(ListpickerSelector_t** s) {
    if (!s || !*s) return;
    for (auto& e : (*s)->entradas) qn_libera(&e.dato);
    libera(s);
}

// The entry of a code, or null.
const ListpickerSelector_t::Entrada* busca(const ListpickerSelector_t* s, const char* codigo) {
    if (!s || !codigo) return nullptr;
    for (const auto& e : s->entradas)
        if (e.codigo == codigo) return &e;
    return nullptr;
}

std::atomic<CreaSelector_t> s_ultimo_constructor{nullptr};
std::atomic<const ArrCADENA_t*> s_ultimo_termino{nullptr};

// The selector of a constructor, destroyed at the end of the scope.
struct Construido {
    Construido(CreaSelector_t crea, const ArrCADENA_t* termino) : s(crea ? crea() : nullptr) {
        s_ultimo_constructor = crea;
        s_ultimo_termino = termino;
    }
    ~Construido() { destruye_selector(&s); }
    ListpickerSelector_t* s;
};

}  // namespace

QN_EXPORT ListpickerSelector_t* listpicker_nousar_crea_selector_con_dato(const char* titulo, uint32_t con_dato,
                                                                          const char* tipo_dato, uint32_t opciones) try {
    auto* s = qnc::exige(nuevo<ListpickerSelector_t>());
    qnc::Guarda borra([&] { destruye_selector(&s); });
    s->titulo = titulo ? titulo : "";
    s->tipo_dato = tipo_dato ? tipo_dato : "";
    s->con_dato = con_dato;
    s->opciones = opciones;
    borra.suelta();
    return s;
} QN_SIN_MEMORIA(ListpickerSelector_t*)

QN_EXPORT void listpicker_nousar_append(ListpickerSelector_t* s, const char* codigo, const char* nombre, uint32_t a,
                                        uint32_t b, uint32_t c, uint32_t d, uint32_t e, CreaDatoSelector_t crea_dato,
                                        const char* tipo_dato) try {
    if (!s) return;
    // The entry's data is the selector's once the entry is in; until then, ours.
    void* dato = crea_dato ? crea_dato() : nullptr;
    qnc::Guarda borra([&] { qn_libera(&dato); });
    s->entradas.push_back({codigo ? codigo : "", nombre ? nombre : "", tipo_dato ? tipo_dato : "", dato, {a, b, c, d, e}});
    borra.suelta();
} QN_SIN_MEMORIA(void)

QN_EXPORT logico_t listpicker_existe_seleccion(CreaSelector_t crea, const ArrCADENA_t* termino) {
    Construido c(crea, termino);
    uint32_t n = arr_NumElemsCADENA(termino);
    if (!c.s || n == 0) return FALSO;
    for (uint32_t i = 0; i < n; ++i)
        if (!busca(c.s, arr_GetCADENA(termino, i))) return FALSO;
    return CIERTO;
}

QN_EXPORT ListpickerPanel_t* listpicker_panel_selector_como_lista(CreaSelector_t crea, const ArrCADENA_t* termino) try {
    Construido c(crea, termino);
    auto* p = qnc::exige(nuevo<ListpickerPanel_t>());
    if (!c.s) return p;
    qnc::Guarda borra([&] { libera(&p); });
    p->titulo = c.s->titulo;
    for (const auto& e : c.s->entradas) {
        bool elegida = false;
        for (uint32_t i = 0; i < arr_NumElemsCADENA(termino); ++i)
            if (e.codigo == arr_GetCADENA(termino, i)) elegida = true;
        p->nombres.push_back(e.nombre);
        p->elegidas.push_back(elegida);
    }
    borra.suelta();
    return p;
} QN_SIN_MEMORIA(ListpickerPanel_t*)

QN_EXPORT ArrCADENA_t* listpicker_textos_seleccion(CreaSelector_t crea, const ArrCADENA_t* termino) try {
    Construido c(crea, termino);
    ArrCADENA_t* textos = qnc::exige(arr_CreaCADENA(0));
    qnc::Guarda borra([&] { arr_DestruyeCADENA(&textos); });
    uint32_t num = 0;
    for (uint32_t i = 0; i < arr_NumElemsCADENA(termino); ++i)
        if (const auto* e = busca(c.s, arr_GetCADENA(termino, i))) {
            arr_AppendCADENA(textos, e->nombre.c_str());
            qnc::exige_hecho(arr_NumElemsCADENA(textos) == ++num);
        }
    borra.suelta();
    return textos;
} QN_SIN_MEMORIA(ArrCADENA_t*)

QN_EXPORT ListpickerSelector_t* listpicker_probe_crea(CreaSelector_t crea) { return crea ? crea() : nullptr; }

QN_EXPORT void listpicker_probe_destruye(ListpickerSelector_t** s) { destruye_selector(s); }

QN_EXPORT const char* listpicker_probe_titulo(const ListpickerSelector_t* s) { return s ? s->titulo.c_str() : nullptr; }

QN_EXPORT void listpicker_probe_creacion(const ListpickerSelector_t* s, uint32_t* con_dato, const char** tipo_dato,
                                         uint32_t* opciones) {
    if (!s) return;
    if (con_dato) *con_dato = s->con_dato;
    if (tipo_dato) *tipo_dato = s->tipo_dato.c_str();
    if (opciones) *opciones = s->opciones;
}

QN_EXPORT uint32_t listpicker_probe_num_entradas(const ListpickerSelector_t* s) {
    return s ? static_cast<uint32_t>(s->entradas.size()) : 0;
}

QN_EXPORT logico_t listpicker_probe_entrada(const ListpickerSelector_t* s, uint32_t i, const char** codigo,
                                            const char** nombre, const void** dato, uint32_t numeros[5],
                                            const char** tipo_dato) {
    if (!s || i >= s->entradas.size()) return FALSO;
    const auto& e = s->entradas[i];
    if (codigo) *codigo = e.codigo.c_str();
    if (nombre) *nombre = e.nombre.c_str();
    if (dato) *dato = e.dato;
    if (numeros)
        for (int k = 0; k < 5; ++k) numeros[k] = e.numeros[k];
    if (tipo_dato) *tipo_dato = e.tipo_dato.c_str();
    return CIERTO;
}

QN_EXPORT const char* listpicker_probe_panel_titulo(const ListpickerPanel_t* p) { return p ? p->titulo.c_str() : nullptr; }

QN_EXPORT uint32_t listpicker_probe_panel_num_entradas(const ListpickerPanel_t* p) {
    return p ? static_cast<uint32_t>(p->nombres.size()) : 0;
}

QN_EXPORT const char* listpicker_probe_panel_nombre(const ListpickerPanel_t* p, uint32_t i) {
    return p && i < p->nombres.size() ? p->nombres[i].c_str() : nullptr;
}

QN_EXPORT logico_t listpicker_probe_panel_elegida(const ListpickerPanel_t* p, uint32_t i) {
    return p && i < p->elegidas.size() && p->elegidas[i] ? CIERTO : FALSO;
}

QN_EXPORT void listpicker_probe_destruye_panel(ListpickerPanel_t** p) { libera(p); }

QN_EXPORT void listpicker_probe_ultima_llamada(CreaSelector_t* crea, const ArrCADENA_t** termino) {
    if (crea) *crea = s_ultimo_constructor;
    if (termino) *termino = s_ultimo_termino;
}
