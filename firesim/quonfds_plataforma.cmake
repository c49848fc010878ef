# The Windows calls of the installer: the kernel calls linked in, the version,
# OLE and font calls bound at load time as Windows system libraries are.
# The documents of the results through the document, listing and chart
# libraries, bound by delayed import.
set(QNFDS_WINDOWS_LIBS kernel32 version ole32 gdi32)
set(QNFDS_DOCU_LIBS jobreport quondocu reportkit chartkit)
foreach(lib ${QNFDS_DOCU_LIBS})
  qn_imports(quonfds_obj ${lib})
endforeach()
foreach(t quonfds fdsdemo quonfds_edificio_test quonfds_generacion_test quonfds_bloques_test quonfds_bench
    fds_ejecucion_test fdsres_bench fuzz_fds_resultados fuzz_fds_version)
  if(TARGET ${t})
    target_link_libraries(${t} PRIVATE ${QNFDS_WINDOWS_LIBS})
    if(NOT t STREQUAL "fuzz_fds_version")
      add_dependencies(${t} ${QNFDS_DOCU_LIBS})
    endif()
  endif()
endforeach()

# The documents of the results, built through those libraries.
target_sources(fds_ejecucion_test PRIVATE tests/documento_test.cpp)
