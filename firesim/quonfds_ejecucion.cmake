# The simulation folder, the run under the monitor and the results reader of
# quonfds, with the test doubles of FDS and Smokeview. Their texts are in the
# fire text file.
target_sources(quonfds_obj PRIVATE quonfds_simulacion.cpp qnfdsres.cpp)
set(QNFDS_EJEC_LIBS sortkit quondir quontxt infopane runwait textview)
foreach(lib ${QNFDS_EJEC_LIBS})
  qn_imports(quonfds_obj ${lib})
endforeach()

# Test doubles of FDS and Smokeview.
add_executable(fds_doble dobles/fds_doble.cpp)
qn_compile_options(fds_doble)
add_executable(smokeview_doble dobles/smokeview_doble.cpp)
qn_compile_options(smokeview_doble)

qn_test(fds_ejecucion_test SOURCES tests/ejecucion_test.cpp tests/resultados_test.cpp $<TARGET_OBJECTS:quonfds_obj>
  LINK quonfds_core quonfds_geom quonfds_demo dimp)
target_compile_definitions(fds_ejecucion_test PRIVATE QN_FDS_DOBLE="$<TARGET_FILE:fds_doble>"
  QN_SMV_DOBLE="$<TARGET_FILE:smokeview_doble>" QN_FDS_TMP="${CMAKE_BINARY_DIR}/firerun_tmp")
add_dependencies(fds_ejecucion_test fds_doble smokeview_doble ${QNFDS_EDIFICIO_LIBS} ${QNFDS_EJEC_LIBS} quonmath
  utilbox scenetree planegeom scenegeom)

# The installer: the install step, the version reader and the install list.
set(QNFDS_INSTALA ${QN_GEN_DIR}/firesim/quonfds_instalacion.cpp)
add_custom_command(OUTPUT ${QNFDS_INSTALA}
  COMMAND ${Python3_EXECUTABLE} ${QN_TOOLS}/gen_instalacion.py ${CMAKE_CURRENT_SOURCE_DIR}/quonfds_instalacion.txt
          ${QNFDS_INSTALA}
  DEPENDS quonfds_instalacion.txt ${QN_TOOLS}/gen_instalacion.py ${QN_TOOLS}/qngen/output.py ${QN_TOOLS}/qngen/lists.py
  COMMENT "Install steps of quonfds" VERBATIM)
target_sources(quonfds_obj PRIVATE dllcarga.cpp dllvers.cpp ${QNFDS_INSTALA})
qn_imports(quonfds_obj quonfile)
add_dependencies(fds_ejecucion_test quonfile)

# The test fixture of setup_fds: the doubles and zero bytes padded to the
# lengths of the real files, built as libsetup_fds.so among the test libraries.
set(QNFDS_FIXTURE_DIR ${CMAKE_BINARY_DIR}/gen/firesim/setup_fds_fixture)
set(QNFDS_FIXTURE_S ${QNFDS_FIXTURE_DIR}/payloads.s)
set(fixture_asm "")
set(fixture_files "")
foreach(row "fds5_exe_datos;fds_doble;5996544" "fds5_win_64_exe_datos;fds_doble;6946816"
    "fds5_openmp_win32_exe_datos;fds_doble;6296064" "fds5_openmp_win64_exe_datos;fds_doble;7288832"
    "smokeview_exe_datos;smokeview_doble;2478080" "smokeview_win64_exe_datos;smokeview_doble;3062272"
    "smokeview_ini_datos;-;6365" "objects_svo_datos;-;25373" "glew32_dll_datos;-;212992"
    "glew32_x64_dll_datos;-;317440" "pthreadvc_dll_datos;-;53298" "pthreadvc2_x64_dll_datos;-;42496")
  list(GET row 0 acc)
  list(GET row 1 src)
  list(GET row 2 len)
  set(out ${QNFDS_FIXTURE_DIR}/${acc}.bin)
  if(src STREQUAL "-")
    set(in "-")
    set(dep "")
  else()
    set(in $<TARGET_FILE:${src}>)
    set(dep ${src})
  endif()
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QNFDS_FIXTURE_DIR}
    COMMAND ${Python3_EXECUTABLE} ${QN_TOOLS}/pad_payload.py ${in} ${len} ${out}
    DEPENDS ${dep} ${QN_TOOLS}/pad_payload.py VERBATIM)
  list(APPEND fixture_files ${out})
  string(APPEND fixture_asm "    .section .rodata.fixture_${acc},\"a\",@progbits\n    .balign 4\n"
    "    .globl fixture_${acc}\n    .hidden fixture_${acc}\nfixture_${acc}:\n    .incbin \"${out}\"\n    .byte 0\n"
    "    .balign 4\n    .globl fixture_${acc}_longitud\n    .hidden fixture_${acc}_longitud\n"
    "fixture_${acc}_longitud:\n    .long ${len}\n")
endforeach()
string(APPEND fixture_asm "    .section .note.GNU-stack,\"\",@progbits\n")
file(GENERATE OUTPUT ${QNFDS_FIXTURE_S} CONTENT "${fixture_asm}")
set_source_files_properties(${QNFDS_FIXTURE_S} PROPERTIES LANGUAGE ASM GENERATED TRUE OBJECT_DEPENDS "${fixture_files}")
qn_library(setup_fds_fixture SOURCES tests/setup_fds_fixture.cpp ${QNFDS_FIXTURE_S}
  EXPORTS tests/setup_fds_fixture.exports FIXTURE)
set_target_properties(setup_fds_fixture PROPERTIES OUTPUT_NAME setup_fds)
add_custom_target(setup_fds_fixture_payloads DEPENDS ${fixture_files})
add_dependencies(setup_fds_fixture setup_fds_fixture_payloads)
add_dependencies(fds_ejecucion_test setup_fds_fixture)
target_compile_definitions(fds_ejecucion_test PRIVATE QN_TESTLIBS="${CMAKE_BINARY_DIR}/testlibs")
target_sources(fds_ejecucion_test PRIVATE tests/instalacion_test.cpp)

# Fuzz targets of the results reader and of the version reader.
qn_fuzz(fds_resultados SOURCES fuzz/resultados_fuzz.cpp $<TARGET_OBJECTS:quonfds_obj>
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus_resultados LINK quonfds_core quonfds_geom dimp)
add_dependencies(fuzz_fds_resultados ${QNFDS_EDIFICIO_LIBS} ${QNFDS_EJEC_LIBS} quonfile quonmath utilbox scenetree
  planegeom scenegeom)
qn_fuzz(fds_version SOURCES fuzz/version_fuzz.cpp dllvers.cpp CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus_version
  IMPORTS qnassert)
add_dependencies(fuzz_fds_version qnassert)

if(QN_BENCHMARKS)
  add_executable(fdsres_bench bench/fdsres_bench.cpp $<TARGET_OBJECTS:quonfds_obj>)
  target_link_libraries(fdsres_bench PRIVATE quonfds_core quonfds_geom dimp benchmark::benchmark)
  set_target_properties(fdsres_bench PROPERTIES BUILD_RPATH "${QN_DLL_DIR}")
  qn_compile_options(fdsres_bench)
  add_dependencies(fdsres_bench ${QNFDS_EDIFICIO_LIBS} ${QNFDS_EJEC_LIBS} quonfile quonmath utilbox scenetree planegeom
    scenegeom)
endif()
add_dependencies(fds_ejecucion_test qn_fds_locale)
target_compile_definitions(fds_ejecucion_test PRIVATE QN_FDS_LOCPATH="${CMAKE_BINARY_DIR}/locale")
