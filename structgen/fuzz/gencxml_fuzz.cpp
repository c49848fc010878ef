// The three file readers of the schema road over untrusted bytes: the bytes go
// to a temporary file, read as an XML schema by both schema readers, as an
// enumeration list and as a modifiers file; whatever is read is printed,
// written back as a modifiers file and freed. Nothing may be left allocated
// and no record may hold a null text.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gencxml.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "vectkit/vectkit.h"

namespace {

// Ends the process with abort, because a fuzzing engine records a crash as a finding, while a
// plain return would let the offending input pass unnoticed.
void falla(const char* que) {
    std::fprintf(stderr, "gencxml_fuzz: %s\n", que);
    std::abort();
}

// These three adapters give the typed destroyers the void** signature that
// arr_DestruyePunteroConTipo calls for each element. The array type does not say what it holds, so
// the adapter passed must match the records in that array.
void destruye_struct(void** e) { gencxml_destruye_schema_struct(reinterpret_cast<i_schema_struct_t**>(e)); }
void destruye_enum(void** e) { gencxml_destruye_schema_enum(reinterpret_cast<schema_enum_t**>(e)); }
void destruye_mod(void** e) { gencxml_destruye_modificador_struct(reinterpret_cast<modificador_struct_t**>(e)); }

// Applied to the result of both schema readers. Each pointer is tested before the texts behind it,
// so a null record is reported by falla and not dereferenced.
void comprueba_structs(const ArrPunteroConTipo_t* a) {
    for (uint32_t i = 0; i < arr_NumElemsPunteroConTipo(a); ++i) {
        auto* e = static_cast<const i_schema_struct_t*>(arr_GetPunteroConTipo(a, i));
        if (!e || !e->nombre || !e->etiqueta_xml || !e->fichero_schema) falla("structure with a null text");
        for (uint32_t k = 0; k < arr_NumElemsPunteroConTipo(e->campos); ++k) {
            auto* c = static_cast<const i_schema_campo_t*>(arr_GetPunteroConTipo(e->campos, k));
            if (!c || !c->nombre || !c->ref_nombre_struct || !c->etiqueta_collection_xml) falla("field with a null text");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
    // The lambda runs on the first input only, so the echo setting is made once per process. The
    // process id in the path keeps parallel fuzzing processes from overwriting each other's files.
    static const std::string base = [] {
        qnassert_probe_eco(FALSO);
        return "/tmp/gencxml_fuzz_" + std::to_string(getpid());
    }();
    const std::string entrada = base + ".xml", salida = base + "_mod.xml";
    FILE* f = std::fopen(entrada.c_str(), "wb");
    if (!f) return 0;
    // An empty input still leaves an empty file for the readers, but fwrite is skipped because
    // datos may then be null.
    if (n) std::fwrite(datos, 1, n, f);
    std::fclose(f);
    // Counted before the first reader runs, so that the comparison after the block covers just
    // what this input allocated. Every array made in between must be destroyed before that
    // comparison.
    const int64_t vivos = quonmem_probe_bloques_vivos();
    {
        ArrPunteroConTipo_t* a = gencxml_lee_estructuras_schema(entrada.c_str());
        comprueba_structs(a);
        ArrCADENA_t* l = gencxml_genera_codigo_c_estructuras(a, CIERTO);
        arr_DestruyeCADENA(&l);
        gencxml_genera_fichero_xml_modificadores_a_partir_de_estructuras(a, salida.c_str());
        arr_DestruyePunteroConTipo(&a, destruye_struct);
        ArrPunteroConTipo_t *b = nullptr, *en = nullptr;
        gencxml_lee_estructuras_schema2(entrada.c_str(), &b, &en);
        comprueba_structs(b);
        // m serves twice: first for the modifiers file written from a, which is freed at once,
        // then for the raw input. The second result stays alive because the code generation below
        // takes it.
        ArrPunteroConTipo_t* m = gencxml_lee_modificadores_struct(salida.c_str());
        arr_DestruyePunteroConTipo(&m, destruye_mod);
        m = gencxml_lee_modificadores_struct(entrada.c_str());
        ArrPunteroConTipo_t* le = gencxml_lee_lista_enums_schema(entrada.c_str());
        ArrCADENA_t* d = gencxml_genera_codigo_c_lista_enums(le, "p", CIERTO, CIERTO);
        arr_DestruyeCADENA(&d);
        ArrCADENA_t* t[9] = {};
        gencxml_genera_codigo_c(b, en, m, 0, "m", "p", "e", "f", "M", "q", &t[0], &t[1], &t[2], &t[3], &t[4], &t[5],
                                &t[6], &t[7], &t[8]);
        // The loop variable is a reference because the destroyer takes the address of the slot
        // itself.
        for (ArrCADENA_t*& x : t) arr_DestruyeCADENA(&x);
        arr_DestruyePunteroConTipo(&m, destruye_mod);
        arr_DestruyePunteroConTipo(&le, destruye_enum);
        arr_DestruyePunteroConTipo(&b, destruye_struct);
        arr_DestruyePunteroConTipo(&en, destruye_enum);
    }
    if (quonmem_probe_bloques_vivos() != vivos) falla("blocks left behind");
    qnassert_probe_borra();
    std::remove(entrada.c_str());
    std::remove(salida.c_str());
    return 0;
}
