# The building model, its generation into an FDS model, the obstruction blocks
# of its solids and the deliverable quonfds.
# The logos are JFIF pictures that a build tool writes through libjpeg.
find_package(JPEG REQUIRED)
add_executable(fdslogo tools/fdslogo.cpp)
target_link_libraries(fdslogo PRIVATE JPEG::JPEG)
qn_compile_options(fdslogo)
set(QNFDS_GEN ${QN_GEN_DIR}/firesim)
add_custom_command(OUTPUT ${QNFDS_GEN}/logo256.jpg ${QNFDS_GEN}/logo120.jpg
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QNFDS_GEN}
  COMMAND fdslogo 256 ${QNFDS_GEN}/logo256.jpg
  COMMAND fdslogo 120 ${QNFDS_GEN}/logo120.jpg
  DEPENDS fdslogo COMMENT "Logos of quonfds" VERBATIM)

set(QNFDS_DATOS ${QNFDS_GEN}/quonfds_datos.cpp)
add_custom_command(OUTPUT ${QNFDS_DATOS}
  COMMAND ${Python3_EXECUTABLE} ${QN_TOOLS}/gen_firesim.py ${CMAKE_CURRENT_SOURCE_DIR}/quonfds_textos.txt
          ${CMAKE_CURRENT_SOURCE_DIR}/quonfds_materiales.txt ${QNFDS_DATOS}
          --jpeg quonfds_logo_fds_datos=${QNFDS_GEN}/logo256.jpg
          --jpeg quonfds_logo_pestanya_datos=${QNFDS_GEN}/logo120.jpg
  DEPENDS quonfds_textos.txt quonfds_materiales.txt ${QN_TOOLS}/gen_firesim.py ${QN_TOOLS}/gen_progdata.py
          ${QN_TOOLS}/qngen/texts.py ${QN_TOOLS}/qngen/literals.py ${QN_TOOLS}/qngen/lists.py ${QNFDS_GEN}/logo256.jpg ${QNFDS_GEN}/logo120.jpg
  COMMENT "Texts and standard materials of quonfds" VERBATIM)

set(QNFDS_EDIFICIO_LIBS qnassert quonmem vectkit quonstr quonmsgs quonmath planegeom scenegeom utilbox scenetree widgetkit busybar winprobe)
add_library(quonfds_obj OBJECT quonfds.cpp quonfds_cierre.cpp quonfds_imagenes.cpp quonfds_panel.cpp qnfds_solidos.cpp
  qnfdssolido.cpp qnfdsbloque.cpp qnfdsbloque_superficies.cpp ${QNFDS_DATOS})
target_include_directories(quonfds_obj PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(quonfds_obj PUBLIC qn_headers quonfds_core quonfds_geom)
qn_compile_options(quonfds_obj)
foreach(lib ${QNFDS_EDIFICIO_LIBS})
  qn_imports(quonfds_obj ${lib})
endforeach()

qn_library(quonfds SOURCES $<TARGET_OBJECTS:quonfds_obj> EXPORTS quonfds.exports LINK quonfds_core quonfds_geom dimp)

# The demonstration building and the main job fdsdemo.
add_library(quonfds_demo_edificio STATIC demo/edificio_demo.cpp)
target_include_directories(quonfds_demo_edificio PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/demo)
target_link_libraries(quonfds_demo_edificio PUBLIC quonfds_obj)
qn_compile_options(quonfds_demo_edificio)
foreach(lib quonmem vectkit planegeom utilbox)
  qn_imports(quonfds_demo_edificio ${lib})
endforeach()
add_executable(fdsdemo demo/fdsdemo.cpp $<TARGET_OBJECTS:quonfds_obj>)
target_link_libraries(fdsdemo PRIVATE quonfds_demo_edificio quonfds_core quonfds_geom dimp)
set_target_properties(fdsdemo PROPERTIES BUILD_RPATH "${QN_DLL_DIR}")
qn_compile_options(fdsdemo)
add_dependencies(fdsdemo ${QNFDS_EDIFICIO_LIBS} quonmath planegeom scenegeom utilbox busybar winprobe widgetkit quontxt
  quondir)

# Tests of the building model, its blocks and its generation.
function(qn_quonfds_test name)
  qn_test(${name} SOURCES ${ARGN} $<TARGET_OBJECTS:quonfds_obj>
    LINK fdstest quonfds_demo_edificio quonfds_core quonfds_geom dimp)
  add_dependencies(${name} quonfds fdsdemo fds5_nmlcheck ${QNFDS_EDIFICIO_LIBS} quonmath planegeom scenegeom busybar
    winprobe widgetkit quontxt quondir)
endfunction()
qn_quonfds_test(quonfds_edificio_test tests/edificio_test.cpp)
qn_quonfds_test(quonfds_generacion_test tests/generacion_test.cpp)
target_compile_definitions(quonfds_generacion_test PRIVATE QN_FDSDEMO="$<TARGET_FILE:fdsdemo>")
qn_quonfds_test(quonfds_bloques_test tests/bloques_test.cpp)

if(QN_BENCHMARKS)
  add_executable(quonfds_bench bench/quonfds_bench.cpp $<TARGET_OBJECTS:quonfds_obj>)
  target_link_libraries(quonfds_bench PRIVATE quonfds_core quonfds_geom dimp benchmark::benchmark)
  set_target_properties(quonfds_bench PROPERTIES BUILD_RPATH "${QN_DLL_DIR}")
  qn_compile_options(quonfds_bench)
  add_dependencies(quonfds_bench ${QNFDS_EDIFICIO_LIBS} quonmath planegeom scenegeom busybar winprobe widgetkit quontxt
    quondir)
  qn_imports(quonfds_bench qnassert)
endif()
