// Memory files joined from the pieces of a file stored in pieces, and their
// release at process exit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "exitlist/exitlist.h"
#include "informes.h"
#include "quonio/quonio.h"
#include "quonmem/quonmem.h"

namespace {

const unsigned char kA[] = "primera pieza|";
const unsigned char kB[] = "segunda|";
const unsigned char kC[] = "la tercera y ultima";
// The `- 1` leaves out the closing zero of each literal, so the lengths are 14, 8 and 19 and no
// zero byte lands between joined pieces.
const FicheroMemoria_t kFa{kA, sizeof kA - 1}, kFb{kB, sizeof kB - 1}, kFc{kC, sizeof kC - 1};
// Null bytes with length 0 make a valid empty piece; with length 4, as in the next constant, the
// piece counts as missing.
const FicheroMemoria_t kVacia{nullptr, 0};
const FicheroMemoria_t kSinBytes{nullptr, 4};
// Lengths that overflow 32 bits together; their bytes are never read.
const FicheroMemoria_t kCasiTodo{kA, UINT32_MAX}, kUno{kA, 1};

// Pieces are handed to the join as accessor functions, not as pointers, so each test piece needs
// one.
const FicheroMemoria_t* a() { return &kFa; }
const FicheroMemoria_t* b() { return &kFb; }
const FicheroMemoria_t* c() { return &kFc; }
const FicheroMemoria_t* vacia() { return &kVacia; }
const FicheroMemoria_t* nula() { return nullptr; }
const FicheroMemoria_t* sin_bytes() { return &kSinBytes; }
const FicheroMemoria_t* casi_todo() { return &kCasiTodo; }
const FicheroMemoria_t* uno() { return &kUno; }

// Goes by the stored length, so a stray zero byte in a joined block would show up in the
// comparison.
std::string bytes(const FicheroMemoria_t* f) {
    return std::string(reinterpret_cast<const char*>(f->bitsArchivo), f->longitud);
}

// Joins the first `n` (2 or 3) pieces.
void une(FicheroMemoria_t** celda, int n, FichMemPieza_t p1, FichMemPieza_t p2, FichMemPieza_t p3) {
    // With 2 pieces `p3` is ignored, which is why those cases can leave it null.
    if (n == 3)
        fichmem_genera_contenido3(celda, p1, p2, p3);
    else
        fichmem_genera_contenido2(celda, p1, p2);
}

TEST(FichmemJoin, PiecesJoinedInOrderIntoANewCountedBlock) {
    struct Caso {
        int n;
        FichMemPieza_t p1, p2, p3;
        std::string esperado;
    } casos[] = {
        {2, a, b, nullptr, "primera pieza|segunda|"},
        {2, b, a, nullptr, "segunda|primera pieza|"},
        {3, a, b, c, "primera pieza|segunda|la tercera y ultima"},
        {3, c, vacia, a, "la tercera y ultimaprimera pieza|"},
        {2, vacia, vacia, nullptr, ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.esperado);
        // Counted anew for each case, so the checks depend only on the blocks this join adds and
        // frees.
        const int64_t vivos = quonmem_probe_bloques_vivos();
        FicheroMemoria_t* celda = nullptr;
        une(&celda, k.n, k.p1, k.p2, k.p3);
        ASSERT_NE(celda, nullptr);
        EXPECT_EQ(bytes(celda), k.esperado);
        // The content must be a copy, not the first piece's own constant bytes.
        EXPECT_NE(celda->bitsArchivo, kA);
        // A join adds two live blocks, even when all its pieces are empty, and fichmem_destruye
        // has to give both back.
        EXPECT_EQ(quonmem_probe_bloques_vivos(), vivos + 2);
        fichmem_destruye(&celda);
        EXPECT_EQ(celda, nullptr);
        EXPECT_EQ(quonmem_probe_bloques_vivos(), vivos);
    }
    EXPECT_TRUE(qntest::toma_informes().empty());
}

TEST(FichmemJoin, AMissingPieceOrALengthBeyond32BitsIsReportedAndTheCellLeftNull) {
    const qntest::Informe falta{"pieza != NULL", "quonio (QUONIO)", 120};
    // The length must be added up in more than 32 bits: 4294967295 + 1 would wrap to 0 and pass
    // for an empty file.
    const qntest::Informe larga{"longitud <= UINT32_MAX", "quonio (QUONIO)", 130};
    struct Caso {
        const char* que;
        int n;
        FichMemPieza_t p1, p2, p3;
        qntest::Informe informe;
    } casos[] = {
        {"null accessor first", 2, nullptr, b, nullptr, falta},
        {"null accessor last", 3, a, b, nullptr, falta},
        {"accessor giving null", 2, a, nula, nullptr, falta},
        {"bytes missing", 3, a, b, sin_bytes, falta},
        {"sum of 2^32", 2, casi_todo, uno, nullptr, larga},
        {"sum of 2^32 in three", 3, uno, casi_todo, vacia, larga},
    };
    // Drops reports left by earlier tests, as each case below expects exactly one.
    qntest::toma_informes();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        const int64_t vivos = quonmem_probe_bloques_vivos();
        FicheroMemoria_t otro{};
        // The cell starts out pointing at a local object, so finding null afterwards proves that
        // the failed join cleared it. A cell that was null from the start would prove nothing.
        FicheroMemoria_t* celda = &otro;
        une(&celda, k.n, k.p1, k.p2, k.p3);
        EXPECT_EQ(celda, nullptr);
        EXPECT_EQ(quonmem_probe_bloques_vivos(), vivos);
        EXPECT_EQ(qntest::toma_informes(), std::vector<qntest::Informe>{k.informe});
    }
    // A null cell is reported by the join and by the registration, one report each.
    fichmem_genera_contenido2(nullptr, a, b);
    fichmem_registra_atexit_contenido(nullptr);
    EXPECT_EQ(qntest::toma_informes().size(), 2u);
}

// The cell of a split accessor: joined at its first use, released at exit.
FicheroMemoria_t* s_celda = nullptr;
const FicheroMemoria_t* accesor_partido() {
    // Joins and registers only while the cell is null, so repeated calls add no second exit entry.
    // The exit list gets the cell's address rather than its value, which lets it null the cell and
    // so start a new join at the next use.
    if (!s_celda) {
        fichmem_genera_contenido2(&s_celda, a, b);
        fichmem_registra_atexit_contenido(&s_celda);
    }
    return s_celda;
}

TEST(FichmemJoin, TheExitListFreesTheBlockAndClearsTheCellSoALaterUseJoinsAgain) {
    // Empties the exit list first, so that the pending count of 1 below can only come from this
    // test's accessor.
    exitlist_probe_ejecuta();
    const int64_t vivos = quonmem_probe_bloques_vivos();
    const FicheroMemoria_t* f = accesor_partido();
    ASSERT_NE(f, nullptr);
    // The second call must return the same block, without joining again.
    EXPECT_EQ(accesor_partido(), f);
    EXPECT_EQ(exitlist_probe_num_pendientes(), 1u);
    EXPECT_EQ(quonmem_probe_bloques_vivos(), vivos + 2);

    // Runs the pending releases as process exit would, while the test can still look at the cell.
    exitlist_probe_ejecuta();
    EXPECT_EQ(s_celda, nullptr);
    EXPECT_EQ(quonmem_probe_bloques_vivos(), vivos);

    const FicheroMemoria_t* otra = accesor_partido();
    ASSERT_NE(otra, nullptr);
    EXPECT_EQ(bytes(otra), "primera pieza|segunda|");
    // One entry again: the run above used up the first, and the new join registered the cell once
    // more.
    EXPECT_EQ(exitlist_probe_num_pendientes(), 1u);
    // Left registered: the process's own exit releases it.
}

}  // namespace
