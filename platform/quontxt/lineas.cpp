// Whole text files as arrays of lines.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/sin_excepciones.h"
#include "quontxt/quontxt.h"
#include "vectkit/vectkit.h"

// Loads the whole file, then cuts it at each '\n'. With sin_fin_de_linea equal to 1 the line ends
// are dropped, with any other value they stay in the text. An empty file gives an empty array, and
// a final '\n' does not start another line.
QN_EXPORT ArrCADENA_t* lc_LeeFicheroTxt(const char* ruta, int16_t sin_fin_de_linea) try {
    if (!ruta) return nullptr;
    FILE* f = std::fopen(ruta, "rb");
    if (!f) return nullptr;
    std::string contenido;
    {
        qnc::Guarda cierra([&] { std::fclose(f); });
        char bloque[1 << 16];
        size_t n;
        while ((n = std::fread(bloque, 1, sizeof bloque, f)) > 0) contenido.append(bloque, n);
        // fread returns 0 both at the end and on an error; only this tells a partly read file from
        // a complete one.
        if (std::ferror(f) != 0) return nullptr;
    }
    ArrCADENA_t* lineas = qnc::exige(arr_CreaCADENA(0));
    qnc::Guarda libera([&] { arr_DestruyeCADENA(&lineas); });
    uint32_t num = 0;
    size_t inicio = 0;
    while (inicio < contenido.size()) {
        size_t fin = contenido.find('\n', inicio);
        size_t siguiente = fin == std::string::npos ? contenido.size() : fin + 1;
        size_t largo = (fin == std::string::npos ? contenido.size() : fin) - inicio;
        if (sin_fin_de_linea == 1) {
            // A '\r' goes only when a '\n' follows it; on an unfinished last line it is text.
            if (largo > 0 && fin != std::string::npos && contenido[inicio + largo - 1] == '\r') --largo;
        } else {
            largo = siguiente - inicio;
        }
        // A NUL byte ends the line's text.
        std::string linea = contenido.substr(inicio, largo);
        arr_AppendCADENA(lineas, linea.c_str());
        // The array must have grown by one, so an append that added nothing does not pass as a
        // lost line.
        qnc::exige_hecho(arr_NumElemsCADENA(lineas) == ++num);
        inicio = siguiente;
    }
    // From here the array belongs to the caller; on earlier exits the guard destroys it.
    libera.suelta();
    return lineas;
} QN_SIN_MEMORIA(ArrCADENA_t*)

QN_EXPORT logico_t lc_Graba_y_Destruye_Array_FicheroTxt(const char* ruta, ArrCADENA_t** lineas) {
    if (!lineas || !*lineas) return FALSO;
    logico_t ok = FALSO;
    FicheroTexto_t* f = ctxt_abre_escritura(ruta);
    if (f) {
        uint32_t n = arr_NumElemsCADENA(*lineas);
        for (uint32_t i = 0; i < n; ++i) ctxt_escr_string(f, arr_GetCADENA(*lineas, i));
        // Success is whatever closing the file reports.
        ok = ctxt_cierra(&f);
    }
    // The array is consumed even when the file could not be opened.
    arr_DestruyeCADENA(lineas);
    return ok;
}

// Reads up to max - 1 bytes of a line. A longer line also gives CIERTO, and its remainder comes
// with the next call.
QN_EXPORT logico_t ctxt_lee_string_si_continua_fichero(FILE* fichero, char* buffer, uint32_t max) {
    if (!fichero || !buffer || max == 0) return FALSO;
    buffer[0] = '\0';
    // There is room only for the terminator, so a call could never advance in the file.
    if (max == 1) return FALSO;
    if (!std::fgets(buffer, static_cast<int>(max > INT32_MAX ? INT32_MAX : max), fichero)) {
        buffer[0] = '\0';
        return FALSO;
    }
    size_t n = std::strlen(buffer);
    if (n > 0 && buffer[n - 1] == '\n') {
        buffer[--n] = '\0';
    } else {
        // Cut at the buffer, or the last line of the file: a line end right behind
        // the cut belongs to this line.
        int c = std::getc(fichero);
        if (c == '\r') {
            const int c2 = std::getc(fichero);
            // With max 4 and "abc\r\n", fgets stops after "abc"; taking both bytes here spares the
            // caller a false empty line.
            if (c2 == '\n') return CIERTO;
            // Both go back (glibc keeps more than one pushed-back character).
            if (c2 != EOF) std::ungetc(c2, fichero);
            // Pushed back last so that it is read first, restoring the file's order.
            std::ungetc(c, fichero);
            return CIERTO;
        }
        if (c != '\n' && c != EOF) std::ungetc(c, fichero);
        if (c != '\n') return CIERTO;
    }
    // Also reached when the cut fell between '\r' and '\n', as with max 5 and "abc\r\n".
    if (n > 0 && buffer[n - 1] == '\r') buffer[n - 1] = '\0';
    return CIERTO;
}
