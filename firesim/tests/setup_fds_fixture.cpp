// Test fixture standing in for the installer data module setup_fds: the same
// accessors, whose files are the FDS and Smokeview test doubles and zero bytes,
// each of the length of the real file.
#include <cstdint>

#include "common/qntypes.h"

#define QN_ACCESOR(n)                                                   \
    extern "C" const uint8_t fixture_##n[];                             \
    extern "C" const uint32_t fixture_##n##_longitud;                   \
    QN_EXPORT const FicheroMemoria_t* n(void) {                         \
        static const FicheroMemoria_t f = {fixture_##n, fixture_##n##_longitud}; \
        return &f;                                                      \
    }

QN_ACCESOR(fds5_exe_datos)
QN_ACCESOR(fds5_win_64_exe_datos)
QN_ACCESOR(fds5_openmp_win32_exe_datos)
QN_ACCESOR(fds5_openmp_win64_exe_datos)
QN_ACCESOR(smokeview_exe_datos)
QN_ACCESOR(smokeview_win64_exe_datos)
QN_ACCESOR(smokeview_ini_datos)
QN_ACCESOR(objects_svo_datos)
QN_ACCESOR(glew32_dll_datos)
QN_ACCESOR(glew32_x64_dll_datos)
QN_ACCESOR(pthreadvc_dll_datos)
QN_ACCESOR(pthreadvc2_x64_dll_datos)
