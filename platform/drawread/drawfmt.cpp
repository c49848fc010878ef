// The drawing formats: the detail drawing's text form and the compressed
// detail form (header words, bounds, then line types, blocks, layers and
// entities), wrapped in one gzip member.
#include <zlib.h>

#include <cfloat>
#include <cstring>
#include <limits>
#include <sstream>

#include "drawread/drawread.h"

namespace drawfmt {
namespace {

// 1048576 lines, counting the header line and blank ones; the next line is refused.
constexpr size_t kMaxLineas = 1u << 20;

// Accepts decimal digits with an optional leading minus; an empty text, a lone "-" or a "+" is
// refused. The length check keeps x far inside 64 bits, so the 32-bit range can be tested after
// the loop. *v changes only on success.
bool es_entero(const std::string& s, int32_t* v) {
    if (s.empty() || s.size() > 10) return false;
    size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    int64_t x = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        x = x * 10 + (s[i] - '0');
    }
    if (s[0] == '-') x = -x;
    if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max()) return false;
    *v = static_cast<int32_t>(x);
    return true;
}

// Splits at runs of blanks into at most `max` pieces, the last of which keeps the rest of the line
// with its inner blanks. With max 3, "a b c  d" gives "a", "b" and "c  d".
std::vector<std::string> palabras(const std::string& linea, size_t max) {
    std::vector<std::string> r;
    size_t i = 0;
    while (i < linea.size() && r.size() + 1 < max) {
        while (i < linea.size() && linea[i] == ' ') ++i;
        if (i >= linea.size()) break;
        size_t j = linea.find(' ', i);
        if (j == std::string::npos) j = linea.size();
        r.push_back(linea.substr(i, j - i));
        i = j;
    }
    while (i < linea.size() && linea[i] == ' ') ++i;
    if (i < linea.size()) r.push_back(linea.substr(i));
    return r;
}

// Appends values in little-endian order by shifting, so the bytes do not depend on the machine. A
// text is its length word followed by its bytes, with no closing zero.
struct Escritor {
    std::string b;
    void u8(uint8_t v) { b.push_back(static_cast<char>(v)); }
    void u32(uint32_t v) {
        for (int i = 0; i < 4; ++i) u8(static_cast<uint8_t>(v >> (8 * i)));
    }
    void f64(double d) {
        uint64_t v;
        std::memcpy(&v, &d, 8);
        for (int i = 0; i < 8; ++i) u8(static_cast<uint8_t>(v >> (8 * i)));
    }
    void str(const std::string& s) {
        u32(static_cast<uint32_t>(s.size()));
        b += s;
    }
};

// Reads what Escritor writes. The first failed read clears `ok` for good, and later reads then
// give 0 or an empty text without advancing, so callers can read several fields and check once. It
// keeps i <= n, on which the subtraction n - i relies.
struct Lector {
    const unsigned char* p;
    size_t n, i = 0;
    bool ok = true;
    bool hay(size_t k) {
        // Compared with the bytes left instead of adding k to i, which could overflow for a huge
        // length word.
        if (!ok || n - i < k) ok = false;
        return ok;
    }
    uint32_t u32() {
        if (!hay(4)) return 0;
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(p[i + k]) << (8 * k);
        i += 4;
        return v;
    }
    double f64() {
        if (!hay(8)) return 0;
        uint64_t v = 0;
        for (int k = 0; k < 8; ++k) v |= static_cast<uint64_t>(p[i + k]) << (8 * k);
        i += 8;
        double d;
        std::memcpy(&d, &v, 8);
        return d;
    }
    std::string str() {
        uint32_t k = u32();
        if (!hay(k)) return {};
        std::string s(reinterpret_cast<const char*>(p + i), k);
        i += k;
        return s;
    }
    // A count of elements of at least `min_bytes` each: never more than the bytes left.
    uint32_t cuenta(size_t min_bytes) {
        uint32_t k = u32();
        // The product is taken in 64 bits so it cannot wrap. A count of 4 with 12 bytes each is
        // refused when 40 bytes are left, before any loop trusts it.
        if (ok && static_cast<uint64_t>(k) * min_bytes > n - i) ok = false;
        return ok ? k : 0;
    }
};

}  // namespace

// Parses line by line and appends to *d as it goes, so after a refusal *d holds what was read up
// to the bad line. The error names that line, counted from 1, and `error` must not be null.
bool lee_dwg(const char* bytes, size_t n, DibujoDxf_t* d, std::string* error) {
    std::string texto(bytes, n);
    std::istringstream in(texto);
    std::string linea;
    size_t num = 0;
    auto falla = [&](const std::string& m) {
        *error = "line " + std::to_string(num) + ": " + m;
        return false;
    };
    while (std::getline(in, linea)) {
        if (++num > kMaxLineas) return falla("too many lines");
        // Lets files with CR LF line ends read the same as those with LF.
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        if (num == 1) {
            if (linea != "QNDWG 1") return falla("not a detail drawing (QNDWG 1)");
            continue;
        }
        auto w = palabras(linea, 64);
        if (w.empty()) continue;  // an empty line, or blanks only
        const std::string& k = w[0];
        if (k == "linetype" && w.size() == 2) {
            d->tipos_linea.push_back(w[1]);
        } else if (k == "block" && w.size() == 2) {
            d->bloques.push_back(w[1]);
        } else if (k == "layer" && w.size() == 4) {
            CapaDxf_t c;
            c.nombre = w[1];
            if (!es_entero(w[2], &c.color)) return falla("bad layer colour");
            c.tipo_linea = w[3];
            d->capas.push_back(c);
        } else if (k == "entity" && w.size() >= 4) {
            EntidadDxf_t e;
            e.tipo = w[1];
            e.etiqueta = w[2];
            e.capa = w[3];
            // `desde` is the index of the first number in w: 4 after kind, tag and layer, or 5
            // when a block name comes first. An insert thus has exactly 5 + 2 = 7 words.
            size_t num_valores = 0, desde = 4;
            if (e.tipo == "line" || e.tipo == "hatch" || e.tipo == "cut") {
                num_valores = 4;
            } else if (e.tipo == "insert") {
                if (w.size() < 5) return falla("insert without block");
                e.bloque = w[4];
                desde = 5;
                num_valores = 2;
            } else if (e.tipo == "text") {
                // Split again with a limit of 7 so the text keeps its inner blanks: "entity text
                // t1 notes 10 20 see  plan" has "see  plan" as its seventh piece.
                auto t = palabras(linea, 7);  // entity text tag layer x y text...
                if (t.size() < 6) return falla("text without position");
                // Cut to six words, so that the count check below sees 4 + 2 however many words
                // the text has.
                w.assign(t.begin(), t.begin() + 6);
                e.texto = t.size() > 6 ? t[6] : "";
                num_valores = 2;
            } else {
                return falla("unknown entity kind " + e.tipo);
            }
            if (w.size() != desde + num_valores) return falla("wrong number of values");
            for (size_t i = 0; i < num_valores; ++i) {
                int32_t v;
                if (!es_entero(w[desde + i], &v)) return falla("bad number " + w[desde + i]);
                e.valores.push_back(v);
            }
            d->entidades.push_back(e);
        } else {
            // A known keyword with the wrong number of words ends here too, such as "layer A 7"
            // without its line type.
            return falla("unknown line");
        }
    }
    if (num == 0) return falla("empty file");
    return true;
}

// Keeps, in their order, the layers that at least one entity names. The match is by exact name,
// and line types and blocks are left alone.
void elimina_capas_vacias(DibujoDxf_t* d) {
    std::vector<CapaDxf_t> quedan;
    for (const auto& c : d->capas) {
        for (const auto& e : d->entidades)
            if (e.capa == c.nombre) {
                quedan.push_back(c);
                // One entity is enough; going on would add the layer once per entity.
                break;
            }
    }
    d->capas.swap(quedan);
}

// Fills l with the lowest x, y, z and then the highest x, y, z, where z is 0 for a flat drawing. A
// single line with values 0 5 10 2 gives 0, 2, 0, 10, 5, 0.
void limites(const DibujoDxf_t& d, double l[6]) {
    bool alguno = false;
    for (const auto& e : d.entidades) {
        // Values are taken as x, y pairs; the bound i + 1 also passes over entities without
        // values.
        for (size_t i = 0; i + 1 < e.valores.size(); i += 2) {
            double x = e.valores[i], y = e.valores[i + 1];
            if (!alguno) {
                l[0] = l[3] = x;
                l[1] = l[4] = y;
                l[2] = l[5] = 0;
                alguno = true;
            }
            l[0] = std::min(l[0], x);
            l[1] = std::min(l[1], y);
            l[3] = std::max(l[3], x);
            l[4] = std::max(l[4], y);
        }
    }
    // Without a single point all six bounds are DBL_MAX, the lowest and the highest alike, so
    // callers have to expect that value for an empty drawing.
    if (!alguno)
        for (int i = 0; i < 6; ++i) l[i] = DBL_MAX;
}

// Writes the uncompressed body. The order of fields and sections is the format itself: descodifica
// reads them in this same order, so a change here needs the same change there.
std::string codifica(const DibujoDxf_t& d) {
    Escritor w;
    w.u32(0);  // the length, set below
    w.u32(kVersionDgz);
    // These eleven bytes must stay equal to kCabecera in descodifica, which compares them exactly.
    for (int i = 0; i < 8; ++i) w.u8(0);
    w.u8(0);
    w.u8(1);
    w.u8(0);
    double l[6];
    limites(d, l);
    for (double x : l) w.f64(x);
    w.u32(static_cast<uint32_t>(d.tipos_linea.size()));
    for (const auto& s : d.tipos_linea) w.str(s);
    w.u32(static_cast<uint32_t>(d.bloques.size()));
    for (const auto& s : d.bloques) w.str(s);
    w.u32(static_cast<uint32_t>(d.capas.size()));
    for (const auto& c : d.capas) {
        w.str(c.nombre);
        // A negative colour goes out as its two's complement word and the cast in descodifica
        // brings it back: -1 is written as FF FF FF FF.
        w.u32(static_cast<uint32_t>(c.color));
        w.str(c.tipo_linea);
    }
    w.u32(static_cast<uint32_t>(d.entidades.size()));
    for (const auto& e : d.entidades) {
        w.str(e.tipo);
        w.str(e.etiqueta);
        w.str(e.capa);
        w.str(e.bloque);
        w.str(e.texto);
        w.u32(static_cast<uint32_t>(e.valores.size()));
        for (int32_t v : e.valores) w.u32(static_cast<uint32_t>(v));
    }
    // The length word does not count its own four bytes: a body of 100 bytes starts with 96.
    uint32_t resto = static_cast<uint32_t>(w.b.size() - 4);
    for (int i = 0; i < 4; ++i) w.b[i] = static_cast<char>(resto >> (8 * i));
    return w.b;
}

// Reads a body made by codifica and appends to *d. The bounds in l are those stored, not computed
// again from the entities. After a failure *d and l may be partly filled.
bool descodifica(const unsigned char* bytes, size_t n, DibujoDxf_t* d, double l[6], std::string* error) {
    Lector r{bytes, n};
    static const unsigned char kCabecera[11] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    uint32_t resto = r.u32();
    // With fewer than 4 bytes n - 4 would wrap, so r.ok is tested first; such input is refused by
    // the next check instead.
    if (r.ok && resto != n - 4) {
        *error = "the length word does not match the drawing";
        return false;
    }
    if (r.u32() != kVersionDgz || !r.ok) {
        *error = "not a drawing of version 13";
        return false;
    }
    // The length is checked first, so that memcmp stays inside the bytes.
    if (!r.hay(11) || std::memcmp(bytes + r.i, kCabecera, 11) != 0) {
        *error = "bad header words";
        return false;
    }
    r.i += 11;
    for (int i = 0; i < 6; ++i) l[i] = r.f64();
    // The argument of cuenta is the smallest size of one element: an empty text still takes its
    // 4-byte length word.
    for (uint32_t i = 0, k = r.cuenta(4); i < k && r.ok; ++i) d->tipos_linea.push_back(r.str());
    for (uint32_t i = 0, k = r.cuenta(4); i < k && r.ok; ++i) d->bloques.push_back(r.str());
    // At least 12 bytes: two length words and the colour.
    for (uint32_t i = 0, k = r.cuenta(12); i < k && r.ok; ++i) {
        CapaDxf_t c;
        c.nombre = r.str();
        c.color = static_cast<int32_t>(r.u32());
        c.tipo_linea = r.str();
        d->capas.push_back(c);
    }
    // At least 24 bytes: five length words and the count of values.
    for (uint32_t i = 0, k = r.cuenta(24); i < k && r.ok; ++i) {
        EntidadDxf_t e;
        e.tipo = r.str();
        e.etiqueta = r.str();
        e.capa = r.str();
        e.bloque = r.str();
        e.texto = r.str();
        for (uint32_t j = 0, m = r.cuenta(4); j < m && r.ok; ++j) e.valores.push_back(static_cast<int32_t>(r.u32()));
        d->entidades.push_back(std::move(e));
    }
    // The body must end exactly here, so neither a short nor an overlong one passes.
    if (!r.ok || r.i != n) {
        *error = r.ok ? "bytes after the drawing" : "truncated drawing";
        return false;
    }
    return true;
}

bool comprime(const std::string& cuerpo, std::string* miembro, std::string* error) {
    z_stream z{};
    // Negative window bits ask zlib for a raw Deflate stream, since the gzip header and trailer
    // are added by hand around it.
    if (deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        *error = "deflate cannot start";
        return false;
    }
    static const unsigned char kGzip[10] = {0x1F, 0x8B, 0x08, 0, 0, 0, 0, 0, 0, 0x0B};
    std::string out(reinterpret_cast<const char*>(kGzip), 10);
    // deflateBound gives room for the worst case, so one deflate call with Z_FINISH can complete;
    // any result but Z_STREAM_END is then an error.
    size_t cota = deflateBound(&z, cuerpo.size());
    out.resize(10 + cota);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(cuerpo.data()));
    z.avail_in = static_cast<uInt>(cuerpo.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data() + 10);
    z.avail_out = static_cast<uInt>(cota);
    int rc = deflate(&z, Z_FINISH);
    size_t escritos = z.total_out;
    deflateEnd(&z);
    if (rc != Z_STREAM_END) {
        *error = "deflate failed";
        return false;
    }
    out.resize(10 + escritos);
    uint32_t crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(cuerpo.data()),
                                               static_cast<uInt>(cuerpo.size())));
    // Both trailer words describe the uncompressed body, first the CRC and then the size, each in
    // little-endian order.
    uint32_t isize = static_cast<uint32_t>(cuerpo.size());
    for (uint32_t v : {crc, isize})
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    miembro->swap(out);
    return true;
}

bool descomprime(const unsigned char* b, size_t n, std::string* cuerpo, std::string* error) {
    static const unsigned char kGzip[10] = {0x1F, 0x8B, 0x08, 0, 0, 0, 0, 0, 0, 0x0B};
    // 18 is the 10-byte header plus the 8-byte trailer. The check also keeps n - 18 and the
    // trailer offsets below from wrapping. The header must match comprime's byte for byte, so gzip
    // files with other header fields are refused.
    if (n < 18 || std::memcmp(b, kGzip, 10) != 0) {
        *error = "not a compressed drawing (gzip header)";
        return false;
    }
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) {
        *error = "inflate cannot start";
        return false;
    }
    std::string out;
    z.next_in = const_cast<Bytef*>(b + 10);
    // The trailer is held back from inflate, so a stream without an end cannot run on into it.
    z.avail_in = static_cast<uInt>(n - 18);
    int rc = Z_OK;
    unsigned char buf[65536];
    while (rc == Z_OK) {
        z.next_out = buf;
        z.avail_out = sizeof buf;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.append(reinterpret_cast<char*>(buf), sizeof buf - z.avail_out);
        // Checked after each buffer, so a small file that inflates enormously is stopped at most
        // 65536 bytes past the limit.
        if (out.size() > kMaxInflado) {
            rc = Z_MEM_ERROR;
            break;
        }
        // A full buffer may mean that output is still pending inside zlib even with all input
        // used, so only a buffer with room left proves that the stream is cut short.
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) {
            rc = Z_BUF_ERROR;  // the stream stops short of its end
            break;
        }
    }
    size_t usados = z.total_in;
    inflateEnd(&z);
    if (rc != Z_STREAM_END) {
        *error = out.size() > kMaxInflado ? "the drawing inflates beyond its limit" : "truncated or corrupt deflate stream";
        return false;
    }
    // The stream must fill all the room between header and trailer: with n = 118 it has to use
    // exactly 100 bytes. A second gzip member after the first is refused here.
    if (10 + usados + 8 != n) {
        *error = "bytes after the deflate stream";
        return false;
    }
    auto u32 = [&](size_t i) {
        return static_cast<uint32_t>(b[i]) | static_cast<uint32_t>(b[i + 1]) << 8 |
               static_cast<uint32_t>(b[i + 2]) << 16 | static_cast<uint32_t>(b[i + 3]) << 24;
    };
    uint32_t crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(out.data()),
                                               static_cast<uInt>(out.size())));
    if (u32(n - 8) != crc) {
        *error = "bad CRC-32";
        return false;
    }
    if (u32(n - 4) != static_cast<uint32_t>(out.size())) {
        *error = "bad ISIZE";
        return false;
    }
    // Reached only after every check, so *cuerpo keeps its old contents on failure.
    cuerpo->swap(out);
    return true;
}

}  // namespace drawfmt
