/*
 * Works out from a picture's base name its kind, project folder, module, accessor and macro, loads
 * the picture, and writes the generated source and header of a drawn one. The name gives the
 * folder in directory 1, the files found there give the kind, and the kind decides how the picture
 * is loaded. Icons and JPEGs are built from their file's bytes, while a drawn picture combines a
 * bwg information file with a dwg drawing. The source writer passes the finished picture through a
 * temporary bmp file to get the bytes it writes. Reports carry line numbers passed as literals.
 */
#include "imgforge_interno.h"

#include <cstdio>
#include <cstring>

#include "cnamekit/cnamekit.h"
#include "drawread/drawread.h"
#include "drawread/dxfdibuja.h"
#include "gencore.h"
#include "qnassert/qnassert.h"
#include "quondir/quondir.h"
#include "quonio/quonio.h"
#include "quonstr/quonstr.h"
#include "quontxt/quontxt.h"
#include "srcwriter/srcwriter.h"
#include "textos.h"
#include "treefiles/treefiles.h"
#include "utilbox/idcolor.h"
#include "widgetkit/imagdib.h"
#include "widgetkit/widgetkit.h"

namespace imgforge {

namespace {

constexpr uint32_t kLongitudCodigoUnitario = 10;
constexpr const char* kPrefijoMateriales = "mt";
constexpr const char* kPrefijoMaquinaria = "mq";

using gencore::identificador;
using gencore::minusculas;
using gencore::toma;

// An unknown kind is reported under the caller's own line number and gives null, so a caller that
// goes on must expect null.
const char* por_tipo(int32_t tipo, const char* a, const char* b, const char* c, int32_t linea) {
    switch (tipo) {
    case TIPO_ICONO: return a;
    case TIPO_JPEG: return b;
    case TIPO_DIBUJADA: return c;
    default: error_interno("", kEtiqueta, linea); return nullptr;
    }
}

// The two characters of a unit-price code picture after its two letters.
std::string digitos_unitario(const std::string& nombre) {
    // The underscore has to follow ten characters: mt12345678_x has it at index 10 and gives "12".
    if (!(nombre.size() > kLongitudCodigoUnitario && nombre[kLongitudCodigoUnitario] == '_'))
        error_interno_msg("longitud > i_LONGITUD_CODIGO_UNITARIO && nombre_base[i_LONGITUD_CODIGO_UNITARIO] == '_'",
                          kEtiquetaNombres, 101, nombre.c_str());
    // Should the report above return, a short name still arrives here; substr(2, 2) throws on
    // fewer than two characters, hence the size test.
    return nombre.size() >= 4 ? nombre.substr(2, 2) : std::string();
}

// mq12345678_x goes to _maqui12 and mt12345678_x to _mater12. The materials folder is also the
// answer after a report of another prefix.
std::string carpeta_unitario(const std::string& nombre) {
    if (!es_unitario(nombre)) error_interno_msg("es_imagen_unitario == CIERTO", kEtiquetaNombres, 187, nombre.c_str());
    if (cad_es_subcadena_inicial(nombre.c_str(), kPrefijoMaquinaria)) return "_maqui" + digitos_unitario(nombre);
    if (!cad_es_subcadena_inicial(nombre.c_str(), kPrefijoMateriales))
        error_interno_msg("cad_es_subcadena_inicial(nombre_base, i_PREFIJO_CODIGO_UNITARIO_MATERIALES) == CIERTO",
                          kEtiquetaNombres, 107, nombre.c_str());
    return "_mater" + digitos_unitario(nombre);
}

std::string carpeta_en_dir1(const std::string& nombre) {
    return toma(adpaths_dir_locales(1)) + "/" + carpeta_proyecto(nombre);
}

// Only composes the path; whether the file exists is for the caller to find out, as tipo_de does.
std::string path_de(const std::string& nombre, const char* ext) {
    return toma(cdir_makepath(carpeta_en_dir1(nombre).c_str(), nombre.c_str(), ext));
}

// Sets v on all paths: to the number read if it lies in 11 to 10000, otherwise to the default
// after a report. The result tells the two cases apart.
bool lee_numero(FILE* f, uint32_t* v, const char* texto, int32_t linea, uint32_t defecto) {
    uint32_t leido = 0;
    if (!ctxt_lee_ulong_y_salta(f, &leido)) {
        error_interno("ctxt_lee_ulong_y_salta(fichero, valor) == CIERTO", kEtiqueta, linea);
        *v = defecto;
        return false;
    }
    // An outsize value would demand any bitmap: it gets the default too.
    if (leido <= 10 || leido > kLadoMaximo) {
        error_interno(texto, kEtiqueta, linea);
        *v = defecto;
        return false;
    }
    *v = leido;
    return true;
}

struct Color {
    const char* nombre;
    int32_t numero;
};
// Names are matched exactly, capitals included. The numbers skip 1, so an entry's position is not
// its colour number.
constexpr Color kColores[] = {
    {"LIGHTGRAY", 0},   {"GREEN", 2},       {"CYAN", 3},         {"RED", 4},          {"MAGENTA", 5},
    {"BROWN", 6},       {"BLACK", 7},       {"GRAY", 8},         {"LIGHTBLUE", 9},    {"LIGHTGREEN", 10},
    {"LIGHTCYAN", 11},  {"LIGHTRED", 12},   {"LIGHTMAGENTA", 13}, {"LIGHTYELLOW", 14}, {"LIGHTWHITE", 15},
};

}  // namespace

const char* extension(int32_t tipo) { return por_tipo(tipo, "ico", "jpg", "bwg", 70); }
// A drawn picture has no type here, because it is not built straight from a file: it is reported
// and gives -1.
int32_t tipo_imagen(int32_t tipo) {
    if (tipo == TIPO_ICONO) return IMAGEN_CONSTRUYE_ICONO;
    if (tipo == TIPO_JPEG) return IMAGEN_CONSTRUYE_JPEG;
    error_interno("", kEtiqueta, 84);
    return -1;
}
const char* extension_include(int32_t tipo) {
    const char* r = por_tipo(tipo, "ich", "jph", "bwh", 597);
    // An unknown kind therefore makes two reports, 597 from por_tipo and 600 here.
    if (!r) error_interno("(resultado) != NULL", kEtiqueta, 600);
    return r;
}

// The size test keeps index 3 in range: sal_010 has a prefix, plan has none.
bool tiene_prefijo(const std::string& n) { return n.size() >= 4 && n[3] == '_'; }

// The three-character prefix wins: mt1_345678_x also has an underscore at index 10, yet it belongs
// to project mt1.
bool es_unitario(const std::string& n) {
    return !tiene_prefijo(n) && n.size() > kLongitudCodigoUnitario && n[kLongitudCodigoUnitario] == '_' &&
           (cad_es_subcadena_inicial(n.c_str(), kPrefijoMaquinaria) ||
            cad_es_subcadena_inicial(n.c_str(), kPrefijoMateriales));
}

// For example sal_010 gives sal, mt12345678_x gives _mater12 and logo gives _bitmaps.
std::string carpeta_proyecto(const std::string& n) {
    if (tiene_prefijo(n)) return n.substr(0, 3);
    if (es_unitario(n)) return carpeta_unitario(n);
    return "_bitmaps";
}

// For example mt12345678_x gives img_12.dli, ic1_x gives imgic1.dli and sal_010 gives img_sa.dli.
// Only two letters count in the last form, so sal_ and sam_ names share a module.
std::string proyecto_modulo(const std::string& n) {
    if (es_unitario(n)) return minusculas("img_" + digitos_unitario(n) + ".dli");
    if (cad_es_subcadena_inicial_may_o_min(n.c_str(), "ic")) return minusculas("img" + n.substr(0, 3) + ".dli");
    return minusculas("img_" + n.substr(0, 2) + ".dli");
}

std::string nombre_datos(const std::string& n) { return identificador(n + "_datos_bitmap"); }

// A valid C identifier, as the data name the registry code calls ("3tramos"
// gives _3tramos_datos_bitmap).
std::string funcion_accesor(const std::string& n) {
    return identificador(toma(utilagco_nombre_compuesto_en_minusculas(n.c_str(), "datos_bitmap")));
}

std::string macro_referencia(const std::string& n) {
    const char* palabra = bprefimg_palabra_macro(BPREFIMG_IMAGEN);
    if (n.empty() || n.find('[') != std::string::npos || n.find(' ') != std::string::npos ||
        !cdir_nombre_base_valido(n.c_str()))
        return "";
    std::string m = identificador(n + "_" + palabra);
    // Only the letters a to z are raised; digits, underscores and other bytes stay as they are.
    for (char& c : m)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return m;
}

// An icon wins over a JPEG and a JPEG over a drawing; the extra files are reported but do not
// change the answer. With no file at all the bwg is reported and the kind is still drawn.
int32_t tipo_de(const std::string& nombre) {
    std::string ico = path_de(nombre, "ico"), jpg = path_de(nombre, "jpg"), bwg = path_de(nombre, "bwg");
    bool hay_ico = cdir_existe_fichero(ico.c_str()), hay_jpg = cdir_existe_fichero(jpg.c_str()),
         hay_bwg = cdir_existe_fichero(bwg.c_str());
    if (hay_ico) {
        if (hay_jpg) error_interno(jpg.c_str(), kEtiqueta, 236);
        if (hay_bwg) error_interno(bwg.c_str(), kEtiqueta, 237);
        return TIPO_ICONO;
    }
    if (hay_jpg) {
        if (hay_bwg) error_interno(bwg.c_str(), kEtiqueta, 244);
        return TIPO_JPEG;
    }
    if (!hay_bwg) error_interno(bwg.c_str(), kEtiqueta, 249);
    return TIPO_DIBUJADA;
}

// The values are gathered in locals that start at the defaults and are copied out at the end, so a
// missing file or a bad number still gives a full set. A null ancho, alto or color is reported and
// skipped; con_fondo and aviso may be null without a report.
void lee_informacion(const char* path, uint32_t* ancho, uint32_t* alto, int32_t* color, logico_t* con_fondo,
                     std::string* aviso) {
    if (!ancho) error_interno("(ancho) != NULL", kEtiqueta, 295);
    if (!alto) error_interno("(alto) != NULL", kEtiqueta, 296);
    if (!color) error_interno("(color_fondo) != NULL", kEtiqueta, 297);
    uint32_t w = kAnchoPorDefecto, h = kAltoPorDefecto;
    int32_t c = kColorPorDefecto;
    bool fondo = true;
    std::string av;
    if (!path || !cdir_existe_fichero(path)) {
        av = std::string("No existe el fichero de informaci\363n ") + (path ? path : "");
    } else if (FILE* f = f_lc_fopen(path, "rt", kEtiqueta, 304)) {
        // The order of the reads is the layout of the file: width, height, then colour name.
        lee_numero(f, &w, "*ancho > 10", 309, kAnchoPorDefecto);
        lee_numero(f, &h, "*alto > 10", 310, kAltoPorDefecto);
        char* nombre = ctxt_lee_cadena(f);
        const Color* encontrado = nullptr;
        for (const auto& k : kColores)
            if (nombre && std::strcmp(nombre, k.nombre) == 0) encontrado = &k;
        // This word is not in the colour table; it turns the background off and is no cause for a
        // warning.
        if (nombre && std::strcmp(nombre, "TRANSPARENTE") == 0) {
            fondo = false;
            c = -1;
        } else if (encontrado) {
            c = encontrado->numero;
        } else {
            av = "El color de fondo especificado no est\341 en idcolor.tlh";
        }
        quonstr_destruye(&nombre);
        lc_fclose(&f);
    }
    if (ancho) *ancho = w;
    if (alto) *alto = h;
    if (color) *color = c;
    if (con_fondo) *con_fondo = fondo ? CIERTO : FALSO;
    if (aviso) *aviso = av;
}

Informacion lee_informacion(const std::string& path) {
    Informacion i;
    logico_t fondo = CIERTO;
    lee_informacion(path.c_str(), &i.ancho, &i.alto, &i.color, &fondo, &i.aviso);
    i.con_fondo = fondo != FALSO;
    return i;
}

// The caller owns the picture and destroys it. The warning is cleared first, so an icon or JPEG
// does not keep the text of an earlier call.
Imagen_t* imagen_de(const std::string& nombre, std::string* aviso) {
    if (aviso) aviso->clear();
    int32_t tipo = tipo_de(nombre);
    if (tipo == TIPO_ICONO || tipo == TIPO_JPEG) {
        FicheroMemoria_t* fm = fichmem_lee(path_de(nombre, extension(tipo)).c_str());
        Imagen_t* img = fm ? imagen_construye(tipo_imagen(tipo), fm) : nullptr;
        fichmem_destruye(&fm);
        return img;
    }
    if (tipo != TIPO_DIBUJADA) {
        error_interno("", kEtiqueta, 452);
        return nullptr;
    }
    // Read before the drawing because the substitute picture below needs the size too.
    Informacion info = lee_informacion(path_de(nombre, "bwg"));
    if (aviso) *aviso = info.aviso;
    char* error = nullptr;
    DxfDatos_t* dibujo = dxfdatos_lee_formato_autocad_basico(path_de(nombre, "dwg").c_str(), &error);
    quonstr_destruye(&error);
    // Without a readable drawing the answer is a predefined picture of the requested size, not
    // null.
    if (!dibujo) return imagen_creaPredefinida(2, info.ancho, info.alto);
    double l[4] = {0, 0, 0, 0};
    dxfdatos_obten_limites_dxf(dibujo, &l[0], &l[1], &l[2], &l[3]);
    // Without a background the colour is -1, so number 15, LIGHTWHITE, is used for the conversion.
    uint32_t rgb = idcolor_colorRGB(info.con_fondo ? info.color : 15);
    Imagen_t* dibujada = imagdib_nousar_creaImagenDeDibujoConColorDeFondo(
        dxfdatos_dibuja_dxf, l[0], l[1], l[2], l[3], dibujo, info.ancho, info.alto, rgb, 0.025);
    Imagen_t* r = dibujada ? imagen_comprimeImagen(dibujada) : nullptr;
    imagen_destruye(&dibujada);
    dxfdatos_destruye(&dibujo);
    return r;
}

void escribe_fuente(const char* path_fuente, FicheroTexto_t* f) {
    std::string nombre = toma(cdir_nombre_base_fichero(path_fuente));
    std::string aviso;
    Imagen_t* img = imagen_de(nombre, &aviso);
    // The temporary file goes whether the picture could be drawn and saved or not.
    char* temporal = quondir_creaFicheroTemporalConExt("bmp");
    // Stays null if the picture, the temporary name, the saving or the reading back fails, so one
    // test further down covers them all.
    FicheroMemoria_t* fm = nullptr;
    if (!temporal) error_interno("(temporal) != NULL", kEtiqueta, 520);
    else if (img && imagen_grabaImagen(img, temporal)) fm = fichmem_lee(temporal);
    utilgen_escribe_include_con_ext(f, nombre.c_str(), "bwh");
    utilgen_escribe_include(f, "fichmem.tlh");
    utilgen_escribe_separacion_funciones(f);
    if (!aviso.empty()) utilgen_escribe_pragma_version(f, aviso.c_str());
    if (!fm) error_interno_msg("no se pudo dibujar ni grabar la imagen", kEtiqueta, 521, nombre.c_str());
    fmgenera_escribe_funcion(f, funcion_accesor(nombre).c_str(), FALSO, fm, 0, 1);
    // The file is removed while its path is still held; the next line releases the path.
    if (temporal) std::remove(temporal);
    quonstr_destruye(&temporal);
    imagen_destruye(&img);
    fichmem_destruye(&fm);
}

// Uses the same accessor name as escribe_fuente, so that prototype and definition agree.
void escribe_cabecera(const char* path_fuente, FicheroTexto_t* f) {
    std::string nombre = toma(cdir_nombre_base_fichero(path_fuente));
    fmgenera_escribe_prototipo(f, CIERTO, proyecto_modulo(nombre).c_str(), funcion_accesor(nombre).c_str());
}

}  // namespace imgforge
