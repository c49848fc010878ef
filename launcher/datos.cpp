// Accessors of the data embedded in the program.
#include "descripcion.h"

namespace progdata {
extern const uint8_t kImagen[];
extern const uint32_t kImagen_longitud;
extern const uint8_t kIcono[];
extern const uint32_t kIcono_longitud;
extern const uint8_t kComponentes[];
extern const uint32_t kComponentes_longitud;
}  // namespace progdata

const FicheroMemoria_t* fichero_imagen_programa() {
    static const FicheroMemoria_t f{progdata::kImagen, progdata::kImagen_longitud};
    return &f;
}

const FicheroMemoria_t* fichero_icono_programa() {
    static const FicheroMemoria_t f{progdata::kIcono, progdata::kIcono_longitud};
    return &f;
}

const FicheroMemoria_t* fichero_componentes() {
    static const FicheroMemoria_t f{progdata::kComponentes, progdata::kComponentes_longitud};
    return &f;
}

void rellena_imagen_programa(RecursoImagen_t* recurso) {
    recurso->tipo = IMAGEN_TIPO_BMP;
    recurso->datos = fichero_imagen_programa();
}

void rellena_icono_programa(RecursoImagen_t* recurso) {
    recurso->tipo = IMAGEN_TIPO_ICO;
    recurso->datos = fichero_icono_programa();
}
