// The icons and logos of the fire simulation front end, handed out as image
// objects of widgetkit.
#include "quonfds.h"
#include "quonfds_textos.h"
#include "widgetkit/widgetkit.h"

namespace {

// Each descriptor pairs an image's bytes with their length. They sit at namespace scope because
// the fill functions hand out their addresses, which must stay valid after those functions return.
const FicheroMemoria_t kIconoFds = {quonfds_icono_fds_datos, quonfds_icono_fds_datos_longitud};
const FicheroMemoria_t kIconoSmokeview = {quonfds_icono_smokeview_datos, quonfds_icono_smokeview_datos_longitud};
const FicheroMemoria_t kLogoFds = {quonfds_logo_fds_datos, quonfds_logo_fds_datos_longitud};
const FicheroMemoria_t kLogoPestanya = {quonfds_logo_pestanya_datos, quonfds_logo_pestanya_datos_longitud};

const int32_t kTipoIcono = 0;
const int32_t kTipoJpeg = 3;

// The loader takes a plain function with no argument for choosing an image, so each image needs
// its own fill function.
void rellena_icono_fds(RecursoImagen_t* r) { *r = {kTipoIcono, &kIconoFds}; }
void rellena_icono_smokeview(RecursoImagen_t* r) { *r = {kTipoIcono, &kIconoSmokeview}; }
void rellena_logo_fds(RecursoImagen_t* r) { *r = {kTipoJpeg, &kLogoFds}; }
void rellena_logo_pestanya(RecursoImagen_t* r) { *r = {kTipoJpeg, &kLogoPestanya}; }

}  // namespace

// The caller owns the image returned: the launch and button code pass theirs to imagen_destruye
// after use.
Imagen_t* quonfds_icono_fds(void) { return nousar_carga_recurso(rellena_icono_fds); }
Imagen_t* quonfds_icono_smokeview(void) { return nousar_carga_recurso(rellena_icono_smokeview); }
Imagen_t* quonfds_imagen_logo_fds(void) { return nousar_carga_recurso(rellena_logo_fds); }
Imagen_t* quonfds_imagen_logo_pestanya_fds(void) { return nousar_carga_recurso(rellena_logo_pestanya); }
