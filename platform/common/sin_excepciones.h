// Functions called from C never let a C++ exception out. A failed allocation in
// their body (std::bad_alloc, or a size no container can hold) is reported on
// standard error as "<function>: memoria agotada" and the function gives its
// null or zero result instead; what it was to change is left as it was. Other
// exceptions (the delayed-import layer's named failure) pass unchanged.
//
// Used as a function-try-block:
//     QN_EXPORT T* f(...) try { ... } QN_SIN_MEMORIA(T*)
#pragma once

#include <cstdio>
#include <new>
#include <stdexcept>
#include <type_traits>

namespace qnc {

inline void informa_memoria_agotada(const char* funcion) noexcept {
    std::fprintf(stderr, "%s: memoria agotada\n", funcion);
}

template <typename R>
R memoria_agotada(const char* funcion) noexcept {
    informa_memoria_agotada(funcion);
    if constexpr (!std::is_void_v<R>) return R{};
}

// The result of a call that allocates, or std::bad_alloc when it gave none: a
// function called through C tells a failed allocation by its null result.
template <typename T>
T* exige(T* p) {
    if (!p) throw std::bad_alloc();
    return p;
}

// std::bad_alloc unless `hecho`: an append called through C that ran out of
// memory leaves its array as it was, so a count that did not grow tells it.
inline void exige_hecho(bool hecho) {
    if (!hecho) throw std::bad_alloc();
}

// Runs `cuerpo`; on a failed allocation reports it and returns R{} (null, zero, FALSO).
template <typename R, typename F>
R protege(const char* funcion, F&& cuerpo) {
    try {
        return cuerpo();
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    return memoria_agotada<R>(funcion);
}

// Frees what `libera` frees unless the work it guards finished (`suelta`).
template <typename F>
class Guarda {
public:
    explicit Guarda(F libera) : libera_(libera) {}
    ~Guarda() {
        if (activa_) libera_();
    }
    void suelta() { activa_ = false; }
    Guarda(const Guarda&) = delete;
    Guarda& operator=(const Guarda&) = delete;

private:
    F libera_;
    bool activa_ = true;
};

}  // namespace qnc

#define QN_SIN_MEMORIA(R)                                                      \
    catch (const std::bad_alloc&) { return qnc::memoria_agotada<R>(__func__); } \
    catch (const std::length_error&) { return qnc::memoria_agotada<R>(__func__); }
