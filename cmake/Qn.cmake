# Shared build functions of the project.
#
#   qn_standin(<name> SOURCES ... EXPORTS <file> [LINK ...] [IMPORTS ...])
#       stand-in of a base library: lib<name>.so in Dlls/
#   qn_library(<name> SOURCES ... EXPORTS <file>|GENERATED_EXPORTS [IMPORTS ...])
#       deliverable shared library: lib<name>.so in Dlls/
#   qn_program(<name> SOURCES ... [IMPORTS ...])
#       deliverable program at the top of the staged tree
#   qn_imports(<target> <lib> [FUNCS f ...])
#       binds <target> to the exports of <lib> through delayed-import stubs
#   qn_data_module(<name> PAYLOADS [<symbol>[:<skip>:<count>]=]<file>... [PAYLOAD_TARGET <target>]
#                  [SOURCES ...] EXPORTS <file> ...)
#       a library embedding its payload files (or byte ranges of them) with .incbin
#   qn_generate_area(<area> <tool> [DEPENDS <file>...] ARGS ...)
#       one configure-time run of an area's generator: sources, export lists,
#       version scripts and the CMake fragment it reads back
#   qn_test(<name> SOURCES ... [LINK ...] [IMPORTS ...] [LABELS ...])
#       GoogleTest program (compiled at -O0, -O1 under the sanitizers)
#   qn_fuzz(<name> SOURCES ... CORPUS <dir> [LINK ...] [IMPORTS ...])
#       fuzz target fuzz_<name>: libFuzzer binary in a fuzz build (QN_FUZZ, clang),
#       otherwise a replay of its seed corpus run as the CTest test fuzz_<name>
#
# Every library names its exports in a list file (one symbol a line, '#' comments).
# The list drives the linker's version script, the delayed-import stubs of its
# importers and the export test.

set(QN_EXPORTS_DIR ${CMAKE_BINARY_DIR}/exports)
set(QN_GEN_DIR ${CMAKE_BINARY_DIR}/gen)
file(MAKE_DIRECTORY ${QN_EXPORTS_DIR} ${QN_GEN_DIR})
set(QN_TOOLS ${CMAKE_SOURCE_DIR}/tools)

set_property(GLOBAL PROPERTY QN_STAGED_LIBRARIES "")
set_property(GLOBAL PROPERTY QN_STAGED_PROGRAMS "")
set_property(GLOBAL PROPERTY QN_FUZZ_TARGETS "")

option(QN_FUZZ "Build the fuzz targets as libFuzzer binaries (clang)" OFF)
if(QN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QN_FUZZ needs clang (./build.sh fuzz configures it)")
  endif()
  set(QN_SANITIZE ON)
endif()

function(qn_compile_options target)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX,C>:-Wall -Wextra -Werror>)
  if(QN_SANITIZE)
    # -O1 and line tables: what the sanitizers' reports need, at half the
    # compile time of -O2 with full debug information.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined $<$<COMPILE_LANGUAGE:CXX,C>:-O1 -g1>)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(QN_FUZZ)
    # Every library the fuzzers reach is instrumented for coverage. Clang leaves
    # the sanitizer runtime out of shared libraries (the fuzzer binary carries it),
    # so their undefined runtime symbols are allowed. Clang's warnings differ from
    # gcc's; gcc's build is the one that treats them as errors.
    # Boost 1.74's MPL casts constants outside an enumeration's range, which
    # clang 16 and later refuse unless told otherwise.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link
      $<$<COMPILE_LANGUAGE:CXX,C>:-Wno-error> $<$<COMPILE_LANGUAGE:CXX>:-Wno-enum-constexpr-conversion>)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
      target_link_options(${target} PRIVATE -Wl,-z,undefs)
    endif()
  endif()
endfunction()

# Export lists, version scripts and delayed-import stubs.
#
# An export list known when CMake runs (hand-written, or written by an area's
# generator at configure time and passed as EXPORTS) gets its version script
# and, when some target imports it, its stub object from one generator run at
# the end of the configuration. A list written at build time (GENERATED_EXPORTS
# with qn_generated_export_list) gets both from build steps of their own.
#
# Each library that is imported has one stub library qn_stubs_<lib>: assembly,
# built once and linked by every importer, each stub in sections of its own so
# that an importer (linked with --gc-sections) keeps only the stubs it calls.
set(QN_MAPS_DIR ${QN_GEN_DIR}/maps)
set(QN_STUBS_DIR ${QN_GEN_DIR}/stubs)
file(MAKE_DIRECTORY ${QN_MAPS_DIR} ${QN_STUBS_DIR})
set(QN_GEN_CORE ${QN_TOOLS}/qngen/__init__.py ${QN_TOOLS}/qngen/imports.py ${QN_TOOLS}/qngen/lists.py
  ${QN_TOOLS}/qngen/literals.py ${QN_TOOLS}/qngen/output.py ${QN_TOOLS}/qngen/texts.py ${QN_TOOLS}/qngen/ico.py)
set_property(GLOBAL PROPERTY QN_BUILDTIME_LISTS "")
set_property(GLOBAL PROPERTY QN_CONFIGURE_MAPS "")
set_property(GLOBAL PROPERTY QN_IMPORTED_LIBRARIES "")
set_property(GLOBAL PROPERTY QN_IMPORT_CHECKS "")
set_property(GLOBAL PROPERTY QN_INCBINS "")

# Registers a hand-written (or configure-time generated) export list under <name>.
function(qn_export_list name file)
  get_filename_component(abs ${file} ABSOLUTE)
  if(NOT abs STREQUAL "${QN_EXPORTS_DIR}/${name}.exports")
    configure_file(${abs} ${QN_EXPORTS_DIR}/${name}.exports COPYONLY)
  endif()
  if(NOT TARGET qn_exports_${name})
    add_custom_target(qn_exports_${name})
  endif()
endfunction()

# The export list of <name> is written at build time by a generator; <command>
# must write ${QN_EXPORTS_DIR}/<name>.exports (declared as its output).
function(qn_generated_export_list name)
  set(out ${QN_EXPORTS_DIR}/${name}.exports)
  add_custom_target(qn_exports_${name} DEPENDS ${out})
  set_property(GLOBAL APPEND PROPERTY QN_BUILDTIME_LISTS ${name})
endfunction()

function(_qn_version_script target name buildtime)
  set(vs ${QN_MAPS_DIR}/${name}.map)
  if(buildtime)
    set_property(GLOBAL APPEND PROPERTY QN_BUILDTIME_MAPS ${name})
    add_dependencies(${target} qn_buildtime_bookkeeping)
  else()
    set_property(GLOBAL APPEND PROPERTY QN_CONFIGURE_MAPS ${name})
  endif()
  target_link_options(${target} PRIVATE -Wl,--version-script=${vs})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${vs})
endfunction()

function(_qn_shared name)
  cmake_parse_arguments(A "GENERATED_EXPORTS;FIXTURE" "EXPORTS" "SOURCES;LINK;IMPORTS" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${name})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE qn_headers ${A_LINK})
  target_link_options(${name} PRIVATE -Wl,--no-undefined -Wl,--as-needed)
  qn_compile_options(${name})
  if(A_EXPORTS)
    qn_export_list(${name} ${A_EXPORTS})
  elseif(NOT A_GENERATED_EXPORTS)
    message(FATAL_ERROR "${name}: an export list is required")
  endif()
  _qn_version_script(${name} ${name} "${A_GENERATED_EXPORTS}")
  foreach(lib ${A_IMPORTS})
    qn_imports(${name} ${lib})
  endforeach()
  if(A_FIXTURE)
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/testlibs)
  else()
    # A staged library finds the libraries it links in its own folder, wherever
    # the tree is copied: no run path of the build's own folders.
    set_target_properties(${name} PROPERTIES BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
    set_property(GLOBAL APPEND PROPERTY QN_STAGED_LIBRARIES ${name})
  endif()
endfunction()

function(qn_standin name)
  _qn_shared(${name} ${ARGN})
  set_property(TARGET ${name} PROPERTY QN_KIND standin)
endfunction()

function(qn_library name)
  _qn_shared(${name} ${ARGN})
  set_property(TARGET ${name} PROPERTY QN_KIND deliverable)
endfunction()

# A library whose payload files are embedded with .incbin, each under a hidden
# symbol <symbol> (4-byte aligned, read-only, followed by a null byte) with its
# length in the hidden uint32_t <symbol>_longitud; declare them in C++ as
#   extern "C" const uint8_t <symbol>[]; extern "C" const uint32_t <symbol>_longitud;
# A payload is <symbol>=<file>, <file> alone for the symbol <name>_<file stem>,
# or <symbol>:<skip>:<count>=<file> for the <count> bytes from byte <skip> of it.
# Payloads written at build time name the target that writes them after
# PAYLOAD_TARGET (they need not exist when CMake runs; that target's rule must
# declare them as outputs or byproducts). The library is rebuilt when a payload
# changes. The other arguments are those of qn_library; STANDIN makes it a
# stand-in, FIXTURE keeps it out of the staged tree.
function(qn_data_module name)
  cmake_parse_arguments(A "STANDIN;GENERATED_EXPORTS;FIXTURE" "EXPORTS;PAYLOAD_TARGET" "PAYLOADS;SOURCES;LINK;IMPORTS"
    ${ARGN})
  if(NOT A_PAYLOADS)
    message(FATAL_ERROR "qn_data_module(${name}): PAYLOADS are required")
  endif()
  set(asm ${QN_GEN_DIR}/data/${name}_payloads.s)
  set(entry "${asm}")
  set(files "")
  foreach(p ${A_PAYLOADS})
    if(p MATCHES "^([A-Za-z_][A-Za-z0-9_]*)(:[0-9]+:[0-9]+)?=(.+)$")
      set(sym ${CMAKE_MATCH_1}${CMAKE_MATCH_2})
      set(file ${CMAKE_MATCH_3})
    else()
      set(file ${p})
      get_filename_component(stem ${p} NAME_WE)
      string(MAKE_C_IDENTIFIER "${name}_${stem}" sym)
    endif()
    get_filename_component(file ${file} ABSOLUTE)
    if(NOT A_PAYLOAD_TARGET AND NOT EXISTS ${file})
      message(FATAL_ERROR "qn_data_module(${name}): no payload ${file}")
    endif()
    string(APPEND entry "\t${sym}=${file}")
    list(APPEND files ${file})
  endforeach()
  list(REMOVE_DUPLICATES files)
  set_property(GLOBAL APPEND PROPERTY QN_INCBINS "${entry}")
  set_source_files_properties(${asm} PROPERTIES LANGUAGE ASM OBJECT_DEPENDS "${files}")
  set(args SOURCES ${A_SOURCES} ${asm} LINK ${A_LINK} IMPORTS ${A_IMPORTS})
  foreach(flag GENERATED_EXPORTS FIXTURE)
    if(A_${flag})
      list(APPEND args ${flag})
    endif()
  endforeach()
  if(A_EXPORTS)
    list(APPEND args EXPORTS ${A_EXPORTS})
  endif()
  if(A_STANDIN)
    qn_standin(${name} ${args})
  else()
    qn_library(${name} ${args})
  endif()
  if(A_PAYLOAD_TARGET)
    add_dependencies(${name} ${A_PAYLOAD_TARGET})
  endif()
endfunction()

# One configure-time run of an area's generator <tool>:
#   <tool> --out-dir <gen>/<area> --exports-dir .. --maps-dir .. --cmake <gen>/<area>.cmake <ARGS>
# writes the area's sources, export lists, version scripts and CMake fragment,
# which is then read here (QN_LIBRARIES_<area>, QN_SOURCES_<lib>, ...). CMake
# runs again when the tool, the generator core or a file after DEPENDS changes.
function(_qn_run_area_generator area tool)
  cmake_parse_arguments(A "" "" "DEPENDS;ARGS" ${ARGN})
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${tool} --out-dir ${QN_GEN_DIR}/${area} --exports-dir ${QN_EXPORTS_DIR}
            --maps-dir ${QN_MAPS_DIR} --cmake ${QN_GEN_DIR}/${area}.cmake ${A_ARGS}
    RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${err}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tool} ${QN_GEN_CORE} ${A_DEPENDS})
endfunction()
macro(qn_generate_area area tool)
  _qn_run_area_generator(${area} ${tool} ${ARGN})
  include(${QN_GEN_DIR}/${area}.cmake)
endmacro()

# Programs depend on the C library alone: the C++ runtime is linked in and every
# other library is reached through delayed imports.
function(qn_program name)
  cmake_parse_arguments(A "" "" "SOURCES;LINK;IMPORTS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QN_STAGE_DIR})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE qn_headers ${A_LINK})
  if(NOT QN_SANITIZE)
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc -Wl,--as-needed)
  endif()
  qn_compile_options(${name})
  foreach(lib ${A_IMPORTS})
    qn_imports(${name} ${lib})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QN_STAGED_PROGRAMS ${name})
endfunction()

# Delayed-import stubs of <lib> for <target>: every function of <lib>'s export
# list (or only those after FUNCS, which must be exported) becomes a hidden
# symbol of <target> that loads <lib> at its first call.
function(qn_imports target lib)
  cmake_parse_arguments(A "" "" "FUNCS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY QN_IMPORTED_LIBRARIES ${lib})
  if(A_FUNCS)
    list(JOIN A_FUNCS "," only)
    set_property(GLOBAL APPEND PROPERTY QN_IMPORT_CHECKS "check\t${lib}\t${only}\t${target}")
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "OBJECT_LIBRARY")
    # Its objects are linked by name elsewhere, without its link libraries: the
    # stubs become objects of its own.
    set(s ${QN_STUBS_DIR}/${lib}.s)
    set_source_files_properties(${s} PROPERTIES LANGUAGE ASM)
    target_sources(${target} PRIVATE ${s})
    set_property(GLOBAL APPEND PROPERTY QN_OBJECT_IMPORTERS "${target}\t${lib}")
    target_link_libraries(${target} PRIVATE dimp)
    return()
  endif()
  target_link_libraries(${target} PRIVATE qn_stubs_${lib} dimp)
  get_target_property(done ${target} QN_GC_SECTIONS)
  if(NOT done)
    set_target_properties(${target} PROPERTIES QN_GC_SECTIONS ON)
    target_link_options(${target} PRIVATE -Wl,--gc-sections)
  endif()
endfunction()

# End of the configuration: one generator run writes the version scripts and
# stub files of every list known now and the .incbin files of the data
# modules; the stub libraries are made.
function(_qn_bookkeeping)
  get_property(buildtime GLOBAL PROPERTY QN_BUILDTIME_LISTS)
  get_property(maps GLOBAL PROPERTY QN_CONFIGURE_MAPS)
  get_property(late_maps GLOBAL PROPERTY QN_BUILDTIME_MAPS)
  get_property(imported GLOBAL PROPERTY QN_IMPORTED_LIBRARIES)
  get_property(checks GLOBAL PROPERTY QN_IMPORT_CHECKS)
  get_property(incbins GLOBAL PROPERTY QN_INCBINS)
  list(REMOVE_DUPLICATES imported)
  list(REMOVE_DUPLICATES maps)
  list(REMOVE_DUPLICATES late_maps)
  set(manifest "")        # written now
  set(late "")            # written at build time, once every list of the build is there
  set(late_outputs "")
  set(late_lists "")
  foreach(name ${maps})
    string(APPEND manifest "map\t${name}\n")
  endforeach()
  foreach(name ${late_maps})
    string(APPEND late "map\t${name}\n")
    list(APPEND late_outputs ${QN_MAPS_DIR}/${name}.map)
    list(APPEND late_lists ${name})
  endforeach()
  foreach(lib ${imported})
    set(s ${QN_STUBS_DIR}/${lib}.s)
    if(lib IN_LIST buildtime)
      string(APPEND late "stub\t${lib}\n")
      list(APPEND late_outputs ${s})
      list(APPEND late_lists ${lib})
    else()
      string(APPEND manifest "stub\t${lib}\n")
    endif()
    add_library(qn_stubs_${lib} STATIC ${s})
    set_source_files_properties(${s} PROPERTIES LANGUAGE ASM)
    target_link_libraries(qn_stubs_${lib} INTERFACE dimp)
    if(lib IN_LIST buildtime)
      add_dependencies(qn_stubs_${lib} qn_buildtime_bookkeeping)
    endif()
  endforeach()
  get_property(object_importers GLOBAL PROPERTY QN_OBJECT_IMPORTERS)
  foreach(e ${object_importers})
    string(REPLACE "\t" ";" e "${e}")
    list(GET e 0 target)
    list(GET e 1 lib)
    if(lib IN_LIST buildtime)
      set_source_files_properties(${QN_STUBS_DIR}/${lib}.s TARGET_DIRECTORY ${target} PROPERTIES GENERATED TRUE)
      add_dependencies(${target} qn_buildtime_bookkeeping)
    endif()
  endforeach()
  foreach(c ${checks})
    string(REGEX MATCH "^check\t([^\t]*)\t" m "${c}")
    if(CMAKE_MATCH_1 IN_LIST buildtime)
      string(APPEND late "${c}\n")
    else()
      string(APPEND manifest "${c}\n")
    endif()
  endforeach()
  foreach(e ${incbins})
    string(APPEND manifest "incbin\t${e}\n")
  endforeach()
  set(args --exports-dir ${QN_EXPORTS_DIR} --maps-dir ${QN_MAPS_DIR} --stubs-dir ${QN_STUBS_DIR})
  set(file ${QN_GEN_DIR}/bookkeeping.txt)
  file(WRITE ${file} "${manifest}")
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${QN_TOOLS}/gen_imports.py bookkeeping --manifest ${file} ${args}
    RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${err}")
  endif()
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${QN_TOOLS}/gen_imports.py ${QN_GEN_CORE})
  # The lists written at build time: one run for all of them.
  set(late_file ${QN_GEN_DIR}/bookkeeping_build.txt)
  file(WRITE ${late_file} "${late}")
  list(REMOVE_DUPLICATES late_lists)
  set(late_exports "")
  foreach(name ${late_lists})
    list(APPEND late_exports ${QN_EXPORTS_DIR}/${name}.exports)
  endforeach()
  if(late_outputs)
    add_custom_command(OUTPUT ${late_outputs}
      COMMAND ${Python3_EXECUTABLE} ${QN_TOOLS}/gen_imports.py bookkeeping --manifest ${late_file} ${args}
      DEPENDS ${late_file} ${late_exports} ${QN_TOOLS}/gen_imports.py ${QN_GEN_CORE}
      COMMENT "Version scripts and stubs of the lists written at build time" VERBATIM)
  endif()
  add_custom_target(qn_buildtime_bookkeeping DEPENDS ${late_outputs})
  foreach(name ${late_lists})
    if(TARGET qn_exports_${name})
      add_dependencies(qn_buildtime_bookkeeping qn_exports_${name})
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _qn_bookkeeping)

# Test code is compiled for a quick build, not for speed: -O0, or -O1 under the
# sanitizers (which are slow without it).
function(qn_test_optimisation target)
  if(QN_SANITIZE)
    target_compile_options(${target} PRIVATE -O1)
  else()
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

# The precompiled GoogleTest header every test program shares: built once, with
# the test programs' own options.
function(_qn_test_pch)
  if(TARGET qn_test_pch)
    return()
  endif()
  set(src ${QN_GEN_DIR}/qn_test_pch.cpp)
  file(WRITE ${src} "// The precompiled header's own program.\nint main() { return 0; }\n")
  add_executable(qn_test_pch EXCLUDE_FROM_ALL ${src})
  target_link_libraries(qn_test_pch PRIVATE GTest::gtest)
  qn_compile_options(qn_test_pch)
  qn_test_optimisation(qn_test_pch)
  target_precompile_headers(qn_test_pch PRIVATE <gtest/gtest.h> <string> <vector>)
endfunction()

# The optional folders of an area (probe, tests, bench, ...), each added where it
# holds a CMakeLists.txt; bench only when benchmarks are built.
function(qn_area_folders)
  foreach(d ${ARGN})
    if(d STREQUAL "bench" AND NOT QN_BENCHMARKS)
      continue()
    endif()
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/CMakeLists.txt)
      add_subdirectory(${d})
    endif()
  endforeach()
endfunction()

# A GoogleTest program run by CTest from the staged tree.
function(qn_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LINK;IMPORTS;LABELS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE qn_headers testsupport GTest::gtest GTest::gtest_main ${A_LINK})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  qn_compile_options(${name})
  qn_test_optimisation(${name})
  _qn_test_pch()
  target_precompile_headers(${name} REUSE_FROM qn_test_pch)
  set_target_properties(${name} PROPERTIES BUILD_RPATH "${QN_DLL_DIR}")
  foreach(lib ${A_IMPORTS})
    qn_imports(${name} ${lib})
  endforeach()
  set(props ENVIRONMENT "QN_STAGE_DIR=${QN_STAGE_DIR}")
  if(A_LABELS)
    list(APPEND props LABELS "${A_LABELS}")
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ${props} DISCOVERY_MODE PRE_TEST)
endfunction()

# A fuzz target over one reader of outside bytes. <SOURCES> define
#   extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
# <CORPUS> is the folder of seed inputs. A fuzz build (QN_FUZZ) makes the libFuzzer
# binary fuzz_<name>; every other build links the entry point to a driver that
# replays each seed. Either way CTest runs every seed once as the test fuzz_<name>,
# and build-dir/fuzz_targets.txt lists "<name> <binary> <corpus>" for ./build.sh fuzz.
function(qn_fuzz name)
  cmake_parse_arguments(A "" "CORPUS" "SOURCES;LINK;IMPORTS" ${ARGN})
  if(NOT A_SOURCES OR NOT A_CORPUS)
    message(FATAL_ERROR "qn_fuzz(${name}): SOURCES and CORPUS are required")
  endif()
  get_filename_component(corpus ${A_CORPUS} ABSOLUTE)
  if(NOT IS_DIRECTORY ${corpus})
    message(FATAL_ERROR "qn_fuzz(${name}): no corpus folder ${corpus}")
  endif()
  set(tgt fuzz_${name})
  add_executable(${tgt} ${A_SOURCES})
  target_link_libraries(${tgt} PRIVATE qn_headers ${A_LINK})
  target_include_directories(${tgt} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  qn_compile_options(${tgt})
  set_target_properties(${tgt} PROPERTIES BUILD_RPATH "${QN_DLL_DIR}"
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  foreach(lib ${A_IMPORTS})
    qn_imports(${tgt} ${lib})
    # Loaded at run time only: built with the target, so that a fuzz build of
    # the fuzz targets alone has them.
    add_dependencies(${tgt} ${lib})
  endforeach()
  if(QN_FUZZ)
    target_compile_options(${tgt} PRIVATE -fsanitize=fuzzer)
    target_link_options(${tgt} PRIVATE -fsanitize=fuzzer)
    set(replay -runs=0 ${corpus})
  else()
    if(NOT TARGET qn_fuzz_replay)
      add_library(qn_fuzz_replay STATIC ${CMAKE_SOURCE_DIR}/tests/support/fuzz_replay.cpp)
      qn_compile_options(qn_fuzz_replay)
      qn_test_optimisation(qn_fuzz_replay)
    endif()
    target_link_libraries(${tgt} PRIVATE qn_fuzz_replay)
    qn_test_optimisation(${tgt})
    set(replay ${corpus})
  endif()
  add_test(NAME ${tgt} COMMAND ${tgt} ${replay} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${tgt} PROPERTIES ENVIRONMENT "QN_STAGE_DIR=${QN_STAGE_DIR}" LABELS fuzz)
  set_property(GLOBAL APPEND PROPERTY QN_FUZZ_TARGETS "${name}\t$<TARGET_FILE:${tgt}>\t${corpus}")
  if(NOT TARGET qn_fuzz_targets)
    add_custom_target(qn_fuzz_targets)
  endif()
  add_dependencies(qn_fuzz_targets ${tgt})
endfunction()

function(_qn_fuzz_manifest)
  get_property(entries GLOBAL PROPERTY QN_FUZZ_TARGETS)
  set(content "")
  foreach(e ${entries})
    string(APPEND content "${e}\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzz_targets.txt CONTENT "${content}")
  if(NOT TARGET qn_fuzz_targets)
    add_custom_target(qn_fuzz_targets)
  endif()
  # The fuzz targets load staged libraries at run time (delayed imports), which
  # no link step asks for: a fuzz build builds them all with its targets.
  get_property(libs GLOBAL PROPERTY QN_STAGED_LIBRARIES)
  if(libs)
    add_dependencies(qn_fuzz_targets ${libs})
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _qn_fuzz_manifest)
