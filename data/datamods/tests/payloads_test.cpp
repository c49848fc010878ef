// The payload files of the data modules as the build wrote them: every JPEG
// picture decodes to its pixel size and ends in FF D9, every icon's directory
// ends at the file's length, the drawn bitmaps come out of the picture
// generator at their sizes, CAD drawings begin "AC1018" and differ by
// dimension, only the manifest's repeats share bytes, and the installer files
// have their inventory lengths. Every parser reads within the file's length.
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "imgforge_interno.h"
#include "treefiles/treefiles.h"
#include "widgetkit/imagdib.h"
#include "widgetkit/widgetkit.h"

namespace {

namespace fs = std::filesystem;

// One manifest line of nine tab-separated columns. Columns 5 and 6 are kept for pictures alone, so
// width and height stay 0 in other families. `same` is "-" or the name of the picture that this
// one repeats.
struct Row {
    std::string family, module, accessor, name, kind;
    uint32_t width = 0, height = 0;
    uint64_t size = 0;
    std::string same;
};

// An empty last field is lost: "a", tab, "b", tab gives two fields, not three. A manifest line
// must therefore have text in its last column to count nine.
std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> r;
    std::stringstream in(s);
    std::string f;
    while (std::getline(in, f, '\t')) r.push_back(f);
    return r;
}

const std::vector<Row>& manifest() {
    // Read once, at the first call, and shared by the tests. A manifest that cannot be opened
    // gives no rows, which the fixed totals in the tests then show.
    static const std::vector<Row> rows = [] {
        std::vector<Row> out;
        std::ifstream f(QN_DATAMOD_MANIFEST);
        std::string line;
        while (std::getline(f, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::vector<std::string> c = split(line);
            if (c.size() != 9) ADD_FAILURE() << line;
            // ADD_FAILURE records the failure but does not stop, so the bad line is skipped here
            // before c[8] is read.
            if (c.size() != 9) continue;
            Row r{c[0], c[1], c[2], c[3], c[4], 0, 0, std::stoull(c[7]), c[8]};
            if (r.family == "picture") r.width = std::stoul(c[5]), r.height = std::stoul(c[6]);
            out.push_back(r);
        }
        return out;
    }();
    return rows;
}

std::string bytes_of(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    // Does not end the test: a file that cannot be opened yields an empty string, and the caller's
    // own checks go on from there.
    EXPECT_TRUE(f.good()) << p;
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The tree path of a picture or drawing, by the picture generator's folder rule.
fs::path tree_file(const Row& r) {
    fs::path t(QN_TREE_DIR);
    // A kind "dwg2d" leaves "2d" after its first three letters, so a drawing "abcdef" is
    // 1/abc/abcdef.2d.dwg.
    if (r.family == "cad") return t / "1" / r.name.substr(0, 3) / (r.name + "." + r.kind.substr(3) + ".dwg");
    const std::string& n = r.name;
    std::string folder = "_bitmaps";
    // The first rule that fits wins. "abc_x" goes to "abc"; "mq01abcdef_x", with its underscore at
    // index 10, goes to "_maqui01", and the same name with "mt" to "_mater01"; other names stay in
    // "_bitmaps".
    if (n.size() >= 4 && n[3] == '_') folder = n.substr(0, 3);
    else if (n.size() > 10 && n[10] == '_' && (n.rfind("mq", 0) == 0 || n.rfind("mt", 0) == 0))
        folder = (n[1] == 'q' ? "_maqui" : "_mater") + n.substr(2, 2);
    std::string ext = r.kind.rfind("jpeg", 0) == 0 ? "jpg" : r.kind.rfind("ico", 0) == 0 ? "ico" : "bwg";
    return t / "1" / folder / (n + "." + ext);
}

// Little-endian: bytes 28 00 give 40. Past the end it returns a value that no 16-bit field can
// hold, so a short file fails the comparison instead of being read outside its bounds.
uint32_t u16(const std::string& b, size_t i) {
    return i + 2 <= b.size() ? static_cast<uint8_t>(b[i]) | static_cast<uint8_t>(b[i + 1]) << 8 : 0xFFFFFFFFu;
}
uint32_t u32(const std::string& b, size_t i) {
    return i + 4 <= b.size() ? u16(b, i) | u16(b, i + 2) << 16 : 0xFFFFFFFFu;
}

struct Decoded {
    bool ok = false;
    uint32_t width = 0, height = 0;
    int components = 0;
    bool progressive = false;
};

// mgr has to stay the first member: libjpeg hands back a pointer to it, which sale casts to the
// whole struct.
struct Fallo {
    jpeg_error_mgr mgr;
    std::jmp_buf salto;
};

// libjpeg requires that error_exit does not return, so control jumps back to the setjmp in decode.
void sale(j_common_ptr c) { std::longjmp(reinterpret_cast<Fallo*>(c->err)->salto, 1); }

// Decodes every scanline from memory: libjpeg reads only the given bytes.
Decoded decode(const std::string& b) {
    Decoded d;
    jpeg_decompress_struct c{};
    Fallo f{};
    c.err = jpeg_std_error(&f.mgr);
    f.mgr.error_exit = sale;
    f.mgr.emit_message = [](j_common_ptr, int) {};
    // Set before the first libjpeg call that can fail. It returns 0 here and 1 when sale jumps
    // back; the decompressor is then released and the result has ok false.
    if (setjmp(f.salto)) {
        jpeg_destroy_decompress(&c);
        return Decoded{};
    }
    jpeg_create_decompress(&c);
    jpeg_mem_src(&c, reinterpret_cast<const unsigned char*>(b.data()), b.size());
    jpeg_read_header(&c, TRUE);
    // Known once the header has been read, and asked before decoding starts.
    d.progressive = jpeg_has_multiple_scans(&c);
    jpeg_start_decompress(&c);
    std::vector<unsigned char> row(static_cast<size_t>(c.output_width) * c.output_components);
    // jpeg_read_scanlines advances output_scanline, which ends the loop. Every row has to be read,
    // both to reach damage late in the file and because jpeg_finish_decompress fails on an
    // unfinished picture.
    while (c.output_scanline < c.output_height) {
        JSAMPROW r = row.data();
        jpeg_read_scanlines(&c, &r, 1);
    }
    d.width = c.output_width;
    d.height = c.output_height;
    d.components = c.num_components;
    jpeg_finish_decompress(&c);
    jpeg_destroy_decompress(&c);
    d.ok = true;
    return d;
}

#ifdef QN_DATA_FULL
// With the full data, JPEG and CAD lengths must also equal the manifest's. Icons, bitmaps and
// installer files are held to their lengths in either case.
constexpr bool kFull = true;
#else
constexpr bool kFull = false;
#endif

TEST(DataModPayloads, JpegPicturesDecodeToTheirSizeAndKind) {
    std::map<std::string, int> totals;
    for (const Row& r : manifest()) {
        if (r.kind.rfind("jpeg", 0) != 0) continue;
        SCOPED_TRACE(r.accessor);
        std::string b = bytes_of(tree_file(r));
        // Guards the fixed offsets below: b[3], the compare at 6 and the last two bytes.
        ASSERT_GE(b.size(), 8u);
        EXPECT_EQ(b.substr(0, 3), "\xFF\xD8\xFF");
        EXPECT_EQ(b.substr(b.size() - 2), "\xFF\xD9");
        // After FF D8 FF come the marker byte, two length bytes and, at offset 6, the identifier.
        // The explicit lengths keep its null bytes in the comparison.
        bool exif = b[3] == '\xE1' && b.compare(6, 6, std::string("Exif\0\0", 6)) == 0;
        bool jfif = b[3] == '\xE0' && b.compare(6, 5, std::string("JFIF\0", 5)) == 0;
        EXPECT_TRUE(exif != jfif);
        Decoded d = decode(b);
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.width, r.width);
        EXPECT_EQ(d.height, r.height);
        ++totals[exif ? "exif" : "jfif"];
        // Progressive is tested first, so a progressive picture counts there whatever its
        // components.
        ++totals[d.progressive ? "progressive" : d.components == 1 ? "grey" : "colour"];
        EXPECT_EQ(r.kind, std::string("jpeg:") + (exif ? "exif" : "jfif") + ":" +
                              (d.progressive ? "progressive" : d.components == 1 ? "grey" : "colour"));
        if (kFull) {
            EXPECT_EQ(b.size(), r.size);
        }

    }
    // Each picture is counted twice, by first segment and by coding, so both splits add up to
    // 3320: 112 + 3208 and 3298 + 14 + 8.
    EXPECT_EQ(totals, (std::map<std::string, int>{
                          {"colour", 3298}, {"exif", 112}, {"grey", 14}, {"jfif", 3208}, {"progressive", 8}}));
}

TEST(DataModPayloads, IconsAreOneDibEndingAtTheLength) {
    int icons = 0;
    std::set<std::string> modules;
    for (const Row& r : manifest()) {
        if (r.kind.rfind("ico", 0) != 0) continue;
        SCOPED_TRACE(r.accessor);
        std::string b = bytes_of(tree_file(r));
        ++icons;
        modules.insert(r.module);
        EXPECT_EQ(b.size(), r.size);
        EXPECT_EQ(u16(b, 0), 0u);
        EXPECT_EQ(u16(b, 2), 1u);
        EXPECT_EQ(u16(b, 4), 1u);
        // The directory has one byte for the width, so 256 is stored as 0.
        EXPECT_EQ(static_cast<uint8_t>(b.at(6)), r.width % 256);
        // The image begins right after the 6-byte header and the single 16-byte directory entry.
        EXPECT_EQ(u32(b, 18), 22u);
        // Added in 64 bits so that a bad length or offset cannot wrap round to the right sum.
        EXPECT_EQ(static_cast<uint64_t>(u32(b, 14)) + u32(b, 18), b.size());
        EXPECT_EQ(u32(b, 22), 40u);
        EXPECT_EQ(u32(b, 26), r.width);
        // An icon's DIB height counts the colour rows and the mask rows together.
        EXPECT_EQ(u32(b, 30), 2 * r.height);
        uint32_t bits = u16(b, 36);
        EXPECT_EQ(r.kind, "ico:" + std::to_string(bits));
        EXPECT_EQ(u32(b, 38), 0u);
        // Rows of both the colours and the 1-bit mask are padded to 4 bytes. At 32 x 32 and 8
        // bits, stride is 32 and mask 4, so the file takes 22 + 40 + 1024 + 36 * 32 = 2238 bytes;
        // the 1024 are 256 palette entries of 4 bytes.
        uint64_t stride = (r.width * bits + 31) / 32 * 4, mask = (r.width + 31) / 32 * 4;
        EXPECT_EQ(22 + 40 + (bits == 8 ? 1024 : 0) + (stride + mask) * r.height, b.size());
    }
    EXPECT_EQ(icons, 37);
    EXPECT_EQ(modules.size(), 23u);
}

TEST(DataModPayloads, DrawnBitmapsComeOutOfThePictureGeneratorAtTheirSizes) {
    adpaths_pon_raiz(QN_TREE_DIR);
    std::map<std::string, uint64_t> sizes;
    // One scratch file serves each bitmap in turn; it is read back and removed before the next is
    // written.
    fs::path tmp = fs::path(QN_WORK_DIR) / "bitmap_test.bmp";
    for (const Row& r : manifest()) {
        if (r.kind != "bmp") continue;
        SCOPED_TRACE(r.accessor);
        std::string aviso;
        Imagen_t* img = imgforge::imagen_de(r.name, &aviso);
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(aviso, "");
        ASSERT_TRUE(imagen_grabaImagen(img, tmp.c_str()));
        imagen_destruye(&img);
        std::string b = bytes_of(tmp);
        fs::remove(tmp);
        EXPECT_EQ(b.substr(0, 2), "BM");
        EXPECT_EQ(u32(b, 2), b.size());
        // Pixels start after 14 bytes of file header, 40 of info header and 16 palette entries of
        // 4 bytes.
        EXPECT_EQ(u32(b, 10), 118u);
        EXPECT_EQ(u32(b, 18), 150u);
        EXPECT_EQ(u32(b, 22), 100u);
        EXPECT_EQ(u16(b, 28), 4u);
        // 2 is BI_RLE4, so the length depends on the drawing: uncompressed, 150 x 100 at 4 bits
        // would take 118 + 76 * 100 = 7718 bytes, against 1690 for "1lama".
        EXPECT_EQ(u32(b, 30), 2u);
        EXPECT_EQ(b.size(), r.size);
        sizes[r.name] = b.size();
    }
    EXPECT_EQ(sizes.size(), 3u);
    EXPECT_EQ(sizes["1lama"], 1690u);
}

TEST(DataModPayloads, CadDrawingsBeginWithTheVersionAndDifferByDimension) {
    std::map<std::string, std::string> two, three;
    for (const Row& r : manifest()) {
        if (r.family != "cad") continue;
        SCOPED_TRACE(r.accessor);
        std::string b = bytes_of(tree_file(r));
        EXPECT_EQ(b.substr(0, 6), "AC1018");
        if (kFull) {
            EXPECT_EQ(b.size(), r.size);
        }
        (r.kind == "dwg2d" ? two : three)[r.name] = b;
    }
    EXPECT_EQ(two.size(), 122u);
    for (const auto& [base, b] : two) {
        // Stops before three[base], which would insert an empty drawing for a missing name and let
        // the comparison pass.
        ASSERT_TRUE(three.count(base)) << base;
        EXPECT_NE(b, three[base]) << base;
    }
}

TEST(DataModPayloads, OnlyTheRepeatsShareBytes) {
    // The pictures grouped by equal bytes, and as the manifest's repeats group them.
    std::map<std::string, std::set<std::string>> by_bytes, by_original;
    int repeats = 0;
    for (const Row& r : manifest()) {
        // Bitmaps are left out: the test above draws them instead of reading them from the tree.
        if (r.family != "picture" || r.kind == "bmp") continue;
        by_bytes[bytes_of(tree_file(r))].insert(r.name);
        // An original and its repeats land under one key: A with "-" and B with "A" give the group
        // {A, B}.
        by_original[r.same == "-" ? r.name : r.same].insert(r.name);
        if (r.same != "-") ++repeats;
    }
    // Dropping the keys leaves just the groups of names. Two pictures that match by accident would
    // merge two groups, and a repeat that differs would split one; either makes the sets unequal.
    std::set<std::set<std::string>> actual, expected;
    for (auto& [k, names] : by_bytes) actual.insert(names);
    for (auto& [k, names] : by_original) expected.insert(names);
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(repeats, 134);
}

TEST(DataModPayloads, InstallerFilesHaveTheirInventoryLengths) {
    // The inventories, written out by hand.
    const std::map<std::string, std::map<std::string, uint64_t>> fixed = {
        {"setup_fds",
         {{"fds5.exe", 5996544}, {"fds5_win_64.exe", 6946816}, {"fds5_openmp_win32.exe", 6296064},
          {"fds5_openmp_win64.exe", 7288832}, {"smokeview.exe", 2478080}, {"smokeview_win64.exe", 3062272},
          {"smokeview.ini", 6365}, {"objects.svo", 25373}, {"glew32.dll", 212992}, {"glew32_x64.dll", 317440},
          {"pthreadVC.dll", 53298}, {"pthreadVC2_x64.dll", 42496}}},
        {"setup_thc2012",
         {{"quonthc2012.exe", 12288}, {"liste", 68929}, {"mod_scheme_entree", 175818}, {"rt2012.dll", 9000448}}},
    };
    fs::path dir(QN_INSTALLER_DIR);
    std::map<std::string, int> per_module;
    for (const Row& r : manifest()) {
        if (r.family != "installer") continue;
        SCOPED_TRACE(r.accessor);
        ++per_module[r.module];
        uint64_t length = fs::file_size(dir / r.module / r.name);
        EXPECT_EQ(length, r.size);
        if (fixed.count(r.module)) {
            // Both `at` calls throw on an unknown key, so a file absent from the inventory fails
            // the test.
            EXPECT_EQ(fixed.at(r.module).at(r.name), length);
        } else if (r.name == "quonthc2005.exe") {
            EXPECT_EQ(length, 20480u);
        } else if (r.name == "thce2005.dll") {
            EXPECT_EQ(length, 1871872u);
        } else if (r.name.size() == 17 && r.name.compare(13, 4, "0401") == 0) {
            // From 1.50 to 1.60 million bytes, for 17-character names with "0401" at index 13.
            EXPECT_NEAR(static_cast<double>(length), 1.55e6, 0.05e6);
        } else {
            EXPECT_NEAR(static_cast<double>(length), 24e3, 2e3);
        }
        if (r.kind == "text" || r.kind == "xml") {
            std::string b = bytes_of(dir / r.module / r.name);
            // Printable ASCII and line feeds; a tab or a carriage return fails.
            for (char c : b) ASSERT_TRUE(c == '\n' || (c >= ' ' && c < 127));
            EXPECT_EQ(b.back(), '\n');
        }
    }
    // Catches a row missing from the manifest, which the loop alone would not notice.
    EXPECT_EQ(per_module, (std::map<std::string, int>{{"setup_fds", 12}, {"setup_thc2005", 20}, {"setup_thc2012", 4}}));
    // The executables of setup_fds carry the doubles, padded with zero bytes.
    std::string fds = bytes_of(QN_FDS_DOUBLE), exe = bytes_of(dir / "setup_fds" / "fds5_openmp_win64.exe");
    EXPECT_EQ(exe.substr(0, fds.size()), fds);
    // Searches from the end of the double; npos means that nothing but zero bytes follows.
    EXPECT_EQ(exe.find_first_not_of('\0', fds.size()), std::string::npos);
    std::string smv = bytes_of(QN_SMOKEVIEW_DOUBLE), viewer = bytes_of(dir / "setup_fds" / "smokeview.exe");
    EXPECT_EQ(viewer.substr(0, smv.size()), smv);
}

// Bytes of an installer file are a function of name and offset: the same
// offset of two files differs, and a block moved within a file shows.
TEST(DataModPayloads, InstallerBytesDependOnNameAndOffset) {
    fs::path dir(QN_INSTALLER_DIR);
    std::string rt = bytes_of(dir / "setup_thc2012" / "rt2012.dll");
    std::string dll = bytes_of(dir / "setup_thc2005" / "thce2005.dll");
    // The offsets below rely on this length: the furthest block ends at 2 * 3000149 + 4096 =
    // 6004394.
    ASSERT_EQ(rt.size(), 9000448u);
    EXPECT_NE(rt.substr(0, 4096), dll.substr(0, 4096));
    // Just under a third of the file, and odd, so the blocks compared do not start at a multiple
    // of a power of two.
    const size_t piece = 3000149;
    EXPECT_NE(rt.substr(0, 4096), rt.substr(piece, 4096));
    EXPECT_NE(rt.substr(piece, 4096), rt.substr(2 * piece, 4096));
    // Adjacent blocks would be equal if the bytes repeated every 65536, or at a divisor of it such
    // as 256.
    EXPECT_NE(rt.substr(0, 65536), rt.substr(65536, 65536));
}

}  // namespace
