# The schema road of recforge: XSD readers, enumeration lists, the modifiers
# file and the code of a module from them; the schema type codes from their
# data file; tests and the fuzz target of the three readers.

set(QN_TIPOS_SCHEMA ${QN_GEN_DIR}/structgen/gencxml_tipos_datos.h)
add_custom_command(OUTPUT ${QN_TIPOS_SCHEMA}
  COMMAND ${Python3_EXECUTABLE} ${QN_TOOLS}/gen_tipos_schema.py ${CMAKE_CURRENT_SOURCE_DIR}/gencxml_tipos_schema.txt
          ${QN_TIPOS_SCHEMA} --expect-codes 13
  DEPENDS gencxml_tipos_schema.txt ${QN_TOOLS}/gen_tipos_schema.py ${QN_GEN_CORE}
  COMMENT "Schema type codes of recforge" VERBATIM)

# The files are read and written through utilbox's XML reader and writer.
target_sources(recforge_obj PRIVATE gencxml.cpp gencxml_enums.cpp gencxml_modificadores.cpp
  gencxml_codigo.cpp ${QN_TIPOS_SCHEMA})

qn_test(gencxml_test
  SOURCES tests/gencxml_test.cpp tests/gencxml_compila_test.cpp tests/comun.cpp
  LINK recforge_obj dimp)
add_dependencies(gencxml_test recforge quonmem qnassert vectkit keymap quondir utilbox sortkit quonio quontxt quonstr)
target_include_directories(gencxml_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
target_compile_definitions(gencxml_test PRIVATE
  QN_CHEADERS_DIR="${CMAKE_SOURCE_DIR}/platform/cheaders"
  QN_GENCXML_TESTS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/gencxml"
  QN_SANITIZED=$<BOOL:${QN_SANITIZE}>)

qn_fuzz(gencxml SOURCES fuzz/gencxml_fuzz.cpp CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/gencxml
  LINK recforge_obj dimp)
add_dependencies(fuzz_gencxml recforge quonmem qnassert vectkit keymap quondir utilbox sortkit quonio quontxt quonstr)

# Reading and generating from 100 and 400 types; reading next to libxml2's parse.
if(QN_BENCHMARKS)
  find_package(benchmark REQUIRED)
  find_package(LibXml2 REQUIRED)
  add_executable(gencxml_bench tests/gencxml_bench.cpp)
  target_link_libraries(gencxml_bench PRIVATE recforge_obj dimp benchmark::benchmark LibXml2::LibXml2)
  qn_compile_options(gencxml_bench)
  set_target_properties(gencxml_bench PROPERTIES BUILD_RPATH "${QN_DLL_DIR}")
  add_dependencies(gencxml_bench recforge quonmem qnassert vectkit keymap quondir utilbox sortkit quonio quontxt quonstr)
endif()
