# Stand-ins of the item engine written from data by tools/gen_items.py when
# CMake runs.

# Outside option module <name>: <family>_anyade_seleccion for each family named
# in the folder's <name>.familias.
function(qn_opcion_standin name)
  set(familias ${CMAKE_CURRENT_SOURCE_DIR}/${name}.familias)
  qn_generate_area(${name} ${QN_TOOLS}/gen_items.py DEPENDS ${familias}
    ARGS options --module ${name} --families ${familias})
  qn_standin(${name} SOURCES ${QN_SOURCES_${name}} EXPORTS ${QN_EXPORTS_DIR}/${name}.exports LINK vectkit)
endfunction()

# Technical-section (<kind> especificaciones) or regulation (normativas)
# functions for the item codes listed in <codigos>.
function(qn_secciones_standin name kind codigos)
  if(kind STREQUAL "especificaciones")
    set(command sections)
  elseif(kind STREQUAL "normativas")
    set(command regulations)
  else()
    message(FATAL_ERROR "qn_secciones_standin(${name}): especificaciones or normativas, not ${kind}")
  endif()
  qn_generate_area(${name} ${QN_TOOLS}/gen_items.py DEPENDS ${codigos}
    ARGS ${command} --module ${name} --codes ${codigos})
  qn_standin(${name} SOURCES ${QN_SOURCES_${name}} EXPORTS ${QN_EXPORTS_DIR}/${name}.exports)
endfunction()
