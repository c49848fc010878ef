// A schema of n complex types, each with an enumeration, read and turned into
// the nine texts of a module (the cost should grow about linearly with n), and
// reading alone next to libxml2's own parse of the same file.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "gencxml.h"
#include "qnassert/qnassert.h"
#include "vectkit/vectkit.h"

namespace {

// Writes a schema to a temporary file and returns its path; the caller removes the file. The
// process id and n in the name keep parallel runs and different sizes apart. The stream closes
// when the function returns, so the text is complete on disk before a benchmark reads it.
std::string esquema(int n) {
    const std::string ruta = "/tmp/gencxml_bench_" + std::to_string(getpid()) + "_" + std::to_string(n) + ".xsd";
    std::ofstream f(ruta);
    f << "<?xml version=\"1.0\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n";
    for (int i = 0; i < n; ++i) {
        f << "<xs:complexType name=\"Tipo" << i << "\"><xs:sequence>\n"
          << "<xs:element name=\"nombre\" type=\"xs:string\"/><xs:element name=\"x\" type=\"xs:double\"/>\n"
          << "<xs:element name=\"v\" type=\"xs:double\" maxOccurs=\"unbounded\"/>\n";
        // Chains the types: Tipo7 holds an array of Tipo6, and Tipo0 has no predecessor, so n
        // types give n - 1 references.
        if (i > 0) f << "<xs:element name=\"previo\" type=\"Tipo" << i - 1 << "\" maxOccurs=\"unbounded\"/>\n";
        // The middle value carries i, so each enumeration has one text of its own while "1 Uno"
        // and "3 Tres" are shared by all of them.
        f << "<xs:element name=\"clase\"><xs:simpleType><xs:restriction base=\"xs:string\">"
          << "<xs:enumeration value=\"1 Uno\"/><xs:enumeration value=\"2 Dos " << i << "\"/>"
          << "<xs:enumeration value=\"3 Tres\"/></xs:restriction></xs:simpleType></xs:element>\n"
          << "</xs:sequence><xs:attribute name=\"id\" type=\"xs:string\"/></xs:complexType>\n";
    }
    f << "</xs:schema>\n";
    return ruta;
}

void destruye_struct(void** e) { gencxml_destruye_schema_struct(reinterpret_cast<i_schema_struct_t**>(e)); }
void destruye_enum(void** e) { gencxml_destruye_schema_enum(reinterpret_cast<schema_enum_t**>(e)); }

void BM_LeeYGeneraNueveTextos(benchmark::State& state) {
    qnassert_probe_eco(FALSO);
    const std::string ruta = esquema(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ArrPunteroConTipo_t *a = nullptr, *en = nullptr;
        gencxml_lee_estructuras_schema2(ruta.c_str(), &a, &en);
        ArrCADENA_t* t[9] = {};
        gencxml_genera_codigo_c(a, en, nullptr, 0, "m", "p", "e", "f", "M", "q", &t[0], &t[1], &t[2], &t[3], &t[4],
                                &t[5], &t[6], &t[7], &t[8]);
        // The loop variable is a reference so that the address passed on is that of the array's
        // own slot.
        for (ArrCADENA_t*& x : t) arr_DestruyeCADENA(&x);
        arr_DestruyePunteroConTipo(&a, destruye_struct);
        arr_DestruyePunteroConTipo(&en, destruye_enum);
    }
    std::remove(ruta.c_str());
    // Gives the N that Complexity() fits the times against; the two sizes, 100 and 400, are its
    // data points.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LeeYGeneraNueveTextos)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity();

void BM_LeeEsquema(benchmark::State& state) {
    qnassert_probe_eco(FALSO);
    // The same 400 types as in BM_Libxml2Parse, so that the two times can be compared directly.
    const std::string ruta = esquema(400);
    for (auto _ : state) {
        ArrPunteroConTipo_t *a = nullptr, *en = nullptr;
        gencxml_lee_estructuras_schema2(ruta.c_str(), &a, &en);
        arr_DestruyePunteroConTipo(&a, destruye_struct);
        arr_DestruyePunteroConTipo(&en, destruye_enum);
    }
    std::remove(ruta.c_str());
}
BENCHMARK(BM_LeeEsquema)->Unit(benchmark::kMillisecond);

void BM_Libxml2Parse(benchmark::State& state) {
    const std::string ruta = esquema(400);
    for (auto _ : state) {
        // NONET forbids network access and NOBLANKS leaves out blank text nodes.
        xmlDocPtr d = xmlReadFile(ruta.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
        benchmark::DoNotOptimize(d);
        xmlFreeDoc(d);
    }
    std::remove(ruta.c_str());
}
BENCHMARK(BM_Libxml2Parse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
