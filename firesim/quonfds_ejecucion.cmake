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

# The install list installs from the installer data module setup_fds, staged in
# Dlls/ like every library; its FDS and Smokeview executables carry the doubles.
if(TARGET setup_fds)
  add_dependencies(fds_ejecucion_test setup_fds quonio exitlist)
endif()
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
