# Each library may include only the headers of its own folder and of the folders below it: the
# build stops when a source includes a header from a folder it may not use.
#
# lexoba_inclusions_permises(<target> <folder>...): the folders (relative to the project, such as
# "dictionary" or "ui/apparence") whose headers the target's sources may include, its own first.
function(lexoba_inclusions_permises cible)
  get_target_property(sources ${cible} SOURCES)
  get_target_property(dossier ${cible} SOURCE_DIR)
  set(fichiers "")
  foreach(s IN LISTS sources)
    if(s MATCHES "\\.(cpp|h)$")
      cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY "${dossier}" OUTPUT_VARIABLE absolu)
      list(APPEND fichiers "${absolu}")
    endif()
  endforeach()
  set(temoin "${CMAKE_CURRENT_BINARY_DIR}/${cible}.inclusions")
  add_custom_command(OUTPUT "${temoin}"
    COMMAND ${CMAKE_COMMAND} "-DFICHIERS=${fichiers}" "-DPERMIS=${ARGN}"
            "-DRACINE=${PROJECT_SOURCE_DIR}" "-DTEMOIN=${temoin}"
            -P "${PROJECT_SOURCE_DIR}/cmake/VerifierInclusions.cmake"
    DEPENDS ${fichiers} "${PROJECT_SOURCE_DIR}/cmake/VerifierInclusions.cmake"
    COMMENT "Inclusions permises de ${cible}"
    VERBATIM)
  add_custom_target(${cible}_inclusions DEPENDS "${temoin}")
  add_dependencies(${cible} ${cible}_inclusions)
endfunction()
