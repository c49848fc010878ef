# The lexical analyser and the C declaration parser of recforge: their tables
# from data files, their code in recforge_obj, their tests, fuzz targets and
# the probe.

set(QN_CDECL_TABLAS ${QN_GEN_DIR}/structgen/cdecl_tablas_datos.h)
add_custom_command(OUTPUT ${QN_CDECL_TABLAS}
  COMMAND ${Python3_EXECUTABLE} ${QN_TOOLS}/gen_cdecl.py
          --tokens ${CMAKE_CURRENT_SOURCE_DIR}/anlex_tokens.txt
          --words ${CMAKE_CURRENT_SOURCE_DIR}/gencleestruct_palabras.txt
          --types ${CMAKE_CURRENT_SOURCE_DIR}/gencleestruct_tipos.txt --out ${QN_CDECL_TABLAS}
  DEPENDS anlex_tokens.txt gencleestruct_palabras.txt gencleestruct_tipos.txt ${QN_TOOLS}/gen_cdecl.py ${QN_GEN_CORE}
  COMMENT "Token and C declaration tables of recforge" VERBATIM)

target_sources(recforge_obj PRIVATE anlex.cpp gencleestruct.cpp gencstruct_fuente.cpp ${QN_CDECL_TABLAS})
foreach(lib sortkit quonio quontxt quonstr)
  qn_imports(recforge_obj ${lib})
endforeach()

# recforgeprobe <file.h> <module>: the module C text of the file's last structure.
add_executable(recforgeprobe probe/recforgeprobe.cpp)
target_link_libraries(recforgeprobe PRIVATE recforge_obj dimp)
qn_compile_options(recforgeprobe)
set_target_properties(recforgeprobe PROPERTIES BUILD_RPATH "${QN_DLL_DIR}")
add_dependencies(recforgeprobe recforge quonmem qnassert vectkit keymap quondir utilbox sortkit quonio quontxt quonstr)

qn_test(anlex_test
  SOURCES tests/anlex_test.cpp tests/gencleestruct_test.cpp tests/cdecl_compila_test.cpp tests/comun.cpp
  LINK recforge_obj dimp)
add_dependencies(anlex_test recforge quonmem qnassert vectkit keymap quondir utilbox sortkit quonio quontxt quonstr)
target_include_directories(anlex_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
target_compile_definitions(anlex_test PRIVATE
  QN_CHEADERS_DIR="${CMAKE_SOURCE_DIR}/platform/cheaders"
  QN_CDECL_TESTS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests"
  QN_SANITIZED=$<BOOL:${QN_SANITIZE}>)

qn_fuzz(anlex SOURCES fuzz/anlex_fuzz.cpp CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/anlex
  LINK recforge_obj dimp)
qn_fuzz(cdecl SOURCES fuzz/cdecl_fuzz.cpp CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/cdecl
  LINK recforge_obj dimp)
foreach(f fuzz_anlex fuzz_cdecl)
  add_dependencies(${f} recforge quonmem qnassert vectkit keymap quondir utilbox sortkit quonio quontxt quonstr)
endforeach()

# The timed run against pycparser: structgen/bench/cdecl_bench.py --tool <this>.
if(QN_BENCHMARKS)
  add_executable(recforge_cdecl_bench bench/cdecl_bench.cpp)
  target_link_libraries(recforge_cdecl_bench PRIVATE recforge_obj dimp)
  qn_compile_options(recforge_cdecl_bench)
  set_target_properties(recforge_cdecl_bench PROPERTIES BUILD_RPATH "${QN_DLL_DIR}")
  add_dependencies(recforge_cdecl_bench recforge quonmem qnassert vectkit keymap quondir utilbox sortkit quonio quontxt quonstr)
endif()
