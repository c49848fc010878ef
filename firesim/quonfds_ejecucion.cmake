# The simulation folder, the run under the monitor and the results reader of
# quonfds, with the test doubles of FDS and Smokeview.
set(QNFDS_EJEC_GEN ${QN_GEN_DIR}/firesim)
set(QNFDS_EJEC_TEXTOS ${QNFDS_EJEC_GEN}/quonfds_textos_ejecucion.cpp)
add_custom_command(OUTPUT ${QNFDS_EJEC_TEXTOS}
  COMMAND ${Python3_EXECUTABLE} ${QN_TOOLS}/gen_firerun.py ${CMAKE_CURRENT_SOURCE_DIR}/quonfds_textos_ejecucion.txt
          ${QNFDS_EJEC_TEXTOS}
  DEPENDS quonfds_textos_ejecucion.txt ${QN_TOOLS}/gen_firerun.py ${QN_TOOLS}/gen_progdata.py
          ${QN_TOOLS}/qngen/texts.py ${QN_TOOLS}/qngen/literals.py
  COMMENT "Texts of the simulation run of quonfds" VERBATIM)

set(QNFDS_EJEC_LIBS qnassert quonmem vectkit quonstr quonmsgs sortkit quondir quontxt infopane runwait busybar winprobe)
add_library(quonfds_ejec_obj OBJECT quonfds_simulacion.cpp qnfdsres.cpp ${QNFDS_EJEC_TEXTOS})
target_include_directories(quonfds_ejec_obj PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(quonfds_ejec_obj PUBLIC qn_headers quonfds_core)
qn_compile_options(quonfds_ejec_obj)
foreach(lib ${QNFDS_EJEC_LIBS})
  qn_imports(quonfds_ejec_obj ${lib})
endforeach()

# Test doubles of FDS and Smokeview.
add_executable(fds_doble dobles/fds_doble.cpp)
qn_compile_options(fds_doble)
add_executable(smokeview_doble dobles/smokeview_doble.cpp)
qn_compile_options(smokeview_doble)

qn_test(fds_ejecucion_test SOURCES tests/ejecucion_test.cpp tests/resultados_test.cpp
  LINK quonfds_ejec_obj quonfds_core quonfds_demo quonfds_dobles dimp)
target_compile_definitions(fds_ejecucion_test PRIVATE QN_FDS_DOBLE="$<TARGET_FILE:fds_doble>"
  QN_SMV_DOBLE="$<TARGET_FILE:smokeview_doble>" QN_FDS_TMP="${CMAKE_BINARY_DIR}/firerun_tmp")
add_dependencies(fds_ejecucion_test fds_doble smokeview_doble ${QNFDS_EJEC_LIBS} quonmath utilbox scenetree)
