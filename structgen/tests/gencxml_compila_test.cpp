// The module code from one schema compiles as C11, and a document written by
// the purpose-0 writer is read by the purpose-1 reader into a record equal to
// the original and written back byte for byte the same.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "apoyo.h"
#include "gencxml.h"
#include "comun.h"
#include "obras_xsd.h"
#include "qntest.h"

namespace {

using namespace prueba;
namespace fs = std::filesystem;

using prueba_comun::ejecuta;

// The schema constant comes in two halves so that further types can be put between them; here
// nothing is added.
const std::string kEsquema = std::string(kXsdObras) + kXsdFin;
// The same record in both programs; CREA_PUNTO and CREA_OBRA name the
// constructors of each purpose.
const char* kMuestra = R"(
static struct qn_Obra_t *muestra(void)
{
    ArrCadena *et = arr_CreaCADENA(0);
    ArrDouble *me = arr_CreaDouble(0);
    ArrEstructura(qn_Punto_t) *pu = arr_CreaPunteroST(0, qn_Punto_t);
    struct qn_Punto_t *ba = CREA_PUNTO(3.0, 4.0);

    arr_AppendCADENA(et, "uno");
    arr_AppendCADENA(et, "d\363s <&>");
    arr_AppendDouble(me, 1.5);
    arr_AppendDouble(me, -2.25);
    arr_AppendPunteroST(pu, CREA_PUNTO(1.0, 2.0), qn_Punto_t);
    arr_AppendPunteroST(pu, CREA_PUNTO(-1.0, 0.5), qn_Punto_t);
    return CREA_OBRA(CIERTO, 3, 7, 2.5, 1234.5, "T\355tulo", &et, &me, &pu, &ba, QN_TIPO_OBRA__2_Dos);
}
)";

// The writer program. It includes obras.c itself, so the module's internal functions can be called
// from main, and muestra.h comes last because it needs both the CREA_ macros and the module's
// declarations. Exit code 1 means that the document could not be written, 2 that memory blocks
// were still alive after everything was destroyed.
const char* kEscritor = R"(
#define CREA_PUNTO qn_crea_Punto
#define CREA_OBRA qn_crea_Obra
#include "obras.c"
#include <stdio.h>
int64_t quonmem_probe_bloques_vivos(void);
#include "muestra.h"
int main(int argc, char **argv)
{
    struct qn_Obra_t *o = muestra();
    struct quonfxml_out_t *x = quonfxml_crea_escritor("ISO-8859-1");

    (void)argc;
    i_graba_xml_Obra(o, x);
    if (!quonfxml_genera_fichero_salida(x, argv[1])) return 1;
    quonfxml_destruye_escritor(&x);
    qn_destruye_Obra(&o);
    if (quonmem_probe_bloques_vivos() != 0) return 2;
    puts("OK");
    return 0;
}
)";

// The reader program. It builds the same record by hand, reads the document in argv[1] into a
// second one, compares the two and writes the second to argv[2]. Each failed check prints its
// reason before leaving, so the log tells which one stopped it.
const char* kLector = R"(
#include "quonfxml.h"
#include "quonspy.h"
#include "quonstr.h"
#define CREA_PUNTO i_crea_Punto
#define CREA_OBRA i_crea_Obra
#include "obras.c"
#include <stdio.h>
int64_t quonmem_probe_bloques_vivos(void);
#include "muestra.h"
int main(int argc, char **argv)
{
    struct qn_Obra_t *o = muestra(), *leido;
    struct quonfxml_in_t *in = quonfxml_crea_lector(argv[1]);
    struct quonfxml_out_t *x;

    (void)argc;
    leido = i_lee_xml_Obra(in);
    if (quonfxml_error_xml_lectura(in, NULL)) { puts("read failed"); return 1; }
    quonfxml_destruye_lector(&in);
    if (!i_iguales_Obra(o, leido)) { puts("not equal"); return 1; }
    x = quonfxml_crea_escritor("ISO-8859-1");
    i_graba_xml_Obra(leido, x);
    if (!quonfxml_genera_fichero_salida(x, argv[2])) return 1;
    quonfxml_destruye_escritor(&x);
    qn_destruye_Obra(&o);
    qn_destruye_Obra(&leido);
    if (quonmem_probe_bloques_vivos() != 0) { puts("blocks left"); return 2; }
    puts("OK");
    return 0;
}
)";

// The temporary stream closes at the end of the statement, so the text is on disk before the
// compiler is started. Binary mode keeps the bytes as given.
void escribe(const fs::path& f, const std::string& texto) { std::ofstream(f, std::ios::binary) << texto; }

// The module texts of a purpose: (tli, c); the reader's descriptions get an
// equality function and an XML writer too.
std::pair<std::string, std::string> modulo(const std::string& esquema, uint32_t proposito) {
    ArrPunteroConTipo_t *a = nullptr, *en = nullptr;
    gencxml_lee_estructuras_schema2(esquema.c_str(), &a, &en);
    ArrPunteroConTipo_t* d = recforge::gencxml::construye_descripciones(a, en, nullptr, proposito, "qn", "qn", false);
    if (proposito == 1)
        for (uint32_t i = 0; i < arr_NumElemsPunteroConTipo(d); ++i) {
            // The flags have to be set before the texts are generated below, because the reader
            // program calls i_iguales_Obra and i_graba_xml_Obra.
            auto* e = static_cast<gencstruct_t*>(arr_GetPunteroConTipo(d, i));
            e->genera_iguales = CIERTO;
            e->genera_graba_xml = CIERTO;
        }
    // Enumerations go in front of the structures, whose members use the enumeration types.
    std::string tli = une(toma(gencxml_genera_codigo_c_lista_enums(en, "qn", FALSO, FALSO))) + "\n" +
                      une(toma(gencstruct_genera_codigo_tli(d)));
    std::string c = une(toma(gencstruct_genera_codigo_c(d, "obras", FALSO)));
    arr_DestruyePunteroConTipo(&d, [](void** e) { gencstruct_destruye(reinterpret_cast<gencstruct_t**>(e)); });
    arr_DestruyePunteroConTipo(&a, [](void** e) { gencxml_destruye_schema_struct(reinterpret_cast<i_schema_struct_t**>(e)); });
    arr_DestruyePunteroConTipo(&en, [](void** e) { gencxml_destruye_schema_enum(reinterpret_cast<schema_enum_t**>(e)); });
    return {tli, c};
}

class GencxmlCompila : public Recforge {};

TEST_F(GencxmlCompila, WriterAndReaderModulesCompileAndRoundTrip) {
    const fs::path dir = fs::temp_directory_path() / ("gencxml_compila_" + std::to_string(getpid()));
    const std::string dlls = qntest::dll_dir();
    // Both modules have an obras.c and a muestra.h, so each purpose gets its own directory and the
    // quoted includes find the right one.
    fs::create_directories(dir / "w");
    fs::create_directories(dir / "r");
    escribe(dir / "obras.xsd", kEsquema);
    escribe(dir / "w" / "muestra.h", kMuestra);
    escribe(dir / "r" / "muestra.h", kMuestra);
    auto [tli0, c0] = modulo((dir / "obras.xsd").string(), 0);
    // The writer's declarations are its own; the enumerations come from the .tli.
    escribe(dir / "w" / "obras.c", tli0 + c0);
    escribe(dir / "w" / "escritor.c", kEscritor);
    auto [tli1, c1] = modulo((dir / "obras.xsd").string(), 1);
    // Here the declarations stay in a file of their own; lector.c itself includes just obras.c.
    escribe(dir / "r" / "obras.tli", tli1);
    escribe(dir / "r" / "obras.c", c1);
    escribe(dir / "r" / "lector.c", kLector);
    for (const char* p : {"w/escritor", "r/lector"}) {
        const std::string fuente = (dir / (std::string(p) + ".c")).string(), exe = (dir / p).string();
        // With -Werror a mere warning in the generated code fails the test. Unused functions are
        // let through because each program calls only part of the module it includes. The rpath
        // lets the programs find the libraries when they run.
        std::vector<std::string> cc = {"cc", "-std=c11", "-Wall", "-Wextra", "-Werror", "-Wno-unused-function",
                                       "-I", QN_CHEADERS_DIR, "-I", fs::path(fuente).parent_path().string(), fuente,
                                       "-o", exe, "-L" + dlls, "-Wl,-rpath," + dlls, "-lutilbox", "-lvectkit",
                                       "-lquonstr", "-lquonmem", "-lqnassert", "-lm"};
        // The extra flags go right after "cc", at index 1. Undefined behaviour then ends the
        // program with a failure instead of a printed warning.
        if (QN_SANITIZED)
            cc.insert(cc.begin() + 1, {"-fsanitize=address,undefined", "-fno-sanitize-recover=undefined", "-g"});
        const std::string log = exe + ".cc.txt";
        // An assertion, not an expectation: without the executable the runs below mean nothing.
        ASSERT_EQ(ejecuta(cc, log), 0) << qntest::read_file(log);
    }
    const std::string doc = (dir / "obra.xml").string(), doc2 = (dir / "obra2.xml").string();
    const std::string log_w = (dir / "w.txt").string(), log_r = (dir / "r.txt").string();
    // The writer has to run first, because its document is the reader's input.
    EXPECT_EQ(ejecuta({(dir / "w/escritor").string(), doc}, log_w), 0) << qntest::read_file(log_w);
    EXPECT_EQ(ejecuta({(dir / "r/lector").string(), doc, doc2}, log_r), 0) << qntest::read_file(log_r);
    EXPECT_EQ(qntest::read_file(log_r), "OK\n");
    EXPECT_EQ(qntest::read_file(doc), qntest::read_file(doc2));
    // After a failure the directory stays, with sources, logs and both documents, for a look by
    // hand.
    if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
