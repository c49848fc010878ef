// The compiled half of the payload tool: writes the JPEG pictures through
// libjpeg and the compressed drawings through the drawing format's writer.
// One job a line of its job file, tab-separated:
//   jpeg <out> <width> <height> <jfif|exif> <colour|grey|progressive> <length or 0> <seed>
//   dwg  <out> <QNDWG text file>
// A JPEG job of a non-zero length is padded with comment segments before its
// end marker to exactly that length. A file is rewritten only when its bytes
// change. Any bad job ends the run with the job file's line and status 1.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "drawread/drawread.h"

namespace {

[[noreturn]] void falla(const std::string& donde, const std::string& texto) {
    std::fprintf(stderr, "%s: %s\n", donde.c_str(), texto.c_str());
    std::exit(1);
}

bool lee(const std::string& path, std::string* bytes) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    bytes->assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
}

void escribe_si_cambia(const std::string& path, const std::string& bytes, const std::string& donde) {
    std::string viejo;
    if (lee(path, &viejo) && viejo == bytes) return;
    std::string tmp = path + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!f) falla(donde, "cannot write " + tmp);
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) falla(donde, "cannot write " + path);
}

uint32_t numero(const std::string& s, const std::string& donde) {
    if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos)
        falla(donde, "'" + s + "' is not a number");
    return static_cast<uint32_t>(std::strtoul(s.c_str(), nullptr, 10));
}

// A small deterministic generator seeded from the picture.
struct Azar {
    uint64_t s;
    uint32_t sig() {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(s >> 33);
    }
};

struct LibjpegError {
    jpeg_error_mgr mgr;
    std::string donde;
};

[[noreturn]] void error_libjpeg(j_common_ptr c) {
    char texto[JMSG_LENGTH_MAX];
    (*c->err->format_message)(c, texto);
    falla(reinterpret_cast<LibjpegError*>(c->err)->donde, texto);
}

// The Exif segment body: the identifier and an empty little-endian TIFF
// structure (header, an IFD of no entries, no next IFD).
const std::string kExif("Exif\0\0II*\0\x08\0\0\0\0\0\0\0\0\0", 20);

// The picture: a few flat blocks on a 16-pixel grid, colours from the seed.
std::string codifica(uint32_t w, uint32_t h, bool exif, const std::string& modo, uint64_t semilla, int calidad,
                     const std::string& donde) {
    bool gris = modo == "grey";
    int comps = gris ? 1 : 3;
    Azar az{semilla};
    uint32_t cols = 1 + az.sig() % 3, filas = 1 + az.sig() % 3;
    std::vector<unsigned char> colores(static_cast<size_t>(cols * filas * 3));
    for (auto& c : colores) c = static_cast<unsigned char>(az.sig());
    auto corte = [](uint32_t lado, uint32_t partes, uint32_t i) {
        uint32_t x = lado * i / partes;
        return x - x % 16;
    };
    jpeg_compress_struct c{};
    LibjpegError err{};
    err.donde = donde;
    c.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = error_libjpeg;
    jpeg_create_compress(&c);
    unsigned char* salida = nullptr;
    unsigned long longitud = 0;
    jpeg_mem_dest(&c, &salida, &longitud);
    c.image_width = w;
    c.image_height = h;
    c.input_components = comps;
    c.in_color_space = gris ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, calidad, TRUE);
    if (modo == "progressive") jpeg_simple_progression(&c);
    c.write_JFIF_header = exif ? FALSE : TRUE;
    jpeg_start_compress(&c, TRUE);
    if (exif)
        jpeg_write_marker(&c, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(kExif.data()),
                          static_cast<unsigned>(kExif.size()));
    std::vector<unsigned char> fila(static_cast<size_t>(w) * comps);
    while (c.next_scanline < h) {
        uint32_t y = c.next_scanline, fy = 0;
        while (fy + 1 < filas && y >= corte(h, filas, fy + 1)) ++fy;
        for (uint32_t x = 0, fx = 0; x < w; ++x) {
            while (fx + 1 < cols && x >= corte(w, cols, fx + 1)) ++fx;
            const unsigned char* rgb = &colores[(fy * cols + fx) * 3];
            if (gris) fila[x] = rgb[0];
            else std::memcpy(&fila[static_cast<size_t>(x) * 3], rgb, 3);
        }
        JSAMPROW r = fila.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::string bytes(reinterpret_cast<char*>(salida), longitud);
    std::free(salida);
    return bytes;
}

// Comment segments before the end marker, filled with text naming the
// picture's seed (a repeat's is that of the picture it repeats) and the
// offset, until the file is `total` bytes long.
bool rellena(std::string* jpeg, size_t total, const std::string& semilla) {
    size_t falta = total - jpeg->size();
    if (falta == 0) return true;
    if (falta < 4) return false;
    std::string relleno;
    size_t pos = jpeg->size() - 2;
    while (falta > 0) {
        size_t n = falta > 65537 ? 65537 : falta;
        if (falta - n != 0 && falta - n < 4) n -= 4;
        size_t datos = n - 4;
        relleno += '\xFF';
        relleno += '\xFE';
        relleno += static_cast<char>((datos + 2) >> 8);
        relleno += static_cast<char>((datos + 2) & 0xFF);
        std::string texto;
        while (texto.size() < datos) texto += semilla + " " + std::to_string(pos + relleno.size() + texto.size()) + "\n";
        relleno += texto.substr(0, datos);
        falta -= n;
    }
    jpeg->insert(jpeg->size() - 2, relleno);
    return true;
}

std::vector<std::string> campos(const std::string& linea) {
    std::vector<std::string> r;
    std::stringstream s(linea);
    std::string c;
    while (std::getline(s, c, '\t')) r.push_back(c);
    return r;
}

void jpeg(const std::vector<std::string>& f, const std::string& donde) {
    if (f.size() != 8) falla(donde, "a jpeg job has 8 fields");
    uint32_t w = numero(f[2], donde), h = numero(f[3], donde), total = numero(f[6], donde);
    if (w == 0 || h == 0 || w > 65500 || h > 65500) falla(donde, "pixel size outside 1-65500");
    if (f[4] != "jfif" && f[4] != "exif") falla(donde, "unknown first segment " + f[4]);
    if (f[5] != "colour" && f[5] != "grey" && f[5] != "progressive") falla(donde, "unknown coding " + f[5]);
    uint64_t semilla = std::strtoull(f[7].c_str(), nullptr, 16);
    // A padded picture whose natural length falls 1 to 3 bytes short of its
    // length cannot take a comment segment: it is coded again a step lower.
    for (int calidad = 75; calidad > 50; --calidad) {
        std::string bytes = codifica(w, h, f[4] == "exif", f[5], semilla, calidad, donde);
        if (total != 0 && bytes.size() > total)
            falla(donde, "the picture takes " + std::to_string(bytes.size()) + " bytes, more than " + f[6]);
        if (total == 0 || rellena(&bytes, total, f[7])) {
            escribe_si_cambia(f[1], bytes, donde);
            return;
        }
    }
    falla(donde, "no coding pads to " + f[6]);
}

void dibujo(const std::vector<std::string>& f, const std::string& donde) {
    if (f.size() != 3) falla(donde, "a dwg job has 3 fields");
    std::string texto, error, miembro;
    if (!lee(f[2], &texto)) falla(donde, "cannot read " + f[2]);
    DibujoDxf_t d;
    if (!drawfmt::lee_dwg(texto.data(), texto.size(), &d, &error)) falla(f[2], error);
    if (!drawfmt::comprime(drawfmt::codifica(d), &miembro, &error)) falla(donde, error);
    escribe_si_cambia(f[1], miembro, donde);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) falla("payloadforge", "usage: payloadforge <job file>");
    std::ifstream trabajos(argv[1]);
    if (!trabajos) falla(argv[1], "cannot read");
    std::string linea;
    for (int n = 1; std::getline(trabajos, linea); ++n) {
        std::string donde = std::string(argv[1]) + ":" + std::to_string(n);
        std::vector<std::string> f = campos(linea);
        if (f.empty()) continue;
        if (f[0] == "jpeg") jpeg(f, donde);
        else if (f[0] == "dwg") dibujo(f, donde);
        else falla(donde, "unknown job " + f[0]);
    }
    return 0;
}
