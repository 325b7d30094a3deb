# The build's checks of the table of layers in docs/conventions.md: the includes of every
# source, in every build, and each platform folder's library linked on its own against
# the libraries of the folders it may include.
include(Layers)
torva_read_layers(${PROJECT_SOURCE_DIR}/docs/conventions.md)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/docs/conventions.md)

# torva_check_includes()
# Checks every source of the table's folders whenever one of them, the table or the
# check changes; an include against the table fails the build.
function(torva_check_includes)
  set(_patterns "")
  foreach(_folder IN LISTS TORVA_LAYER_FOLDERS)
    string(REGEX REPLACE "/.*" "" _top "${_folder}")
    list(APPEND _patterns ${PROJECT_SOURCE_DIR}/${_top}/*.h ${PROJECT_SOURCE_DIR}/${_top}/*.cpp)
  endforeach()
  list(REMOVE_DUPLICATES _patterns)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${_patterns})
  set(_stamp ${CMAKE_BINARY_DIR}/includes.checked)
  add_custom_command(
    OUTPUT ${_stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${_stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${_sources} ${PROJECT_SOURCE_DIR}/docs/conventions.md
            ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake ${PROJECT_SOURCE_DIR}/cmake/Layers.cmake
    COMMENT "Checking every include against the table of layers"
    VERBATIM)
  add_custom_target(torva_include_check ALL DEPENDS ${_stamp})
endfunction()

# torva_check_folder_links(libraries...)
# Links each folder's library, whole, into a shared object of its own with the libraries
# of the folders it may include and nothing else, refusing undefined symbols: a call into
# a folder it may not use fails the build even where no header names it.
function(torva_check_folder_links)
  set(_source ${CMAKE_BINARY_DIR}/link_checks/LinkCheck.cpp)
  file(CONFIGURE OUTPUT ${_source}
       CONTENT "// Generated: the source of the link checks of the platform's folders.\n")
  foreach(_library IN LISTS ARGN)
    get_target_property(_folder ${_library} TORVA_FOLDER)
    set(_with ${_library})
    get_target_property(_libs ${_library} TORVA_LIBS)
    foreach(_other IN LISTS ARGN)
      get_target_property(_other_folder ${_other} TORVA_FOLDER)
      torva_may_include(${_folder} ${_other_folder}/ _allowed)
      if(_allowed AND NOT _other STREQUAL _library)
        list(APPEND _with ${_other})
        get_target_property(_other_libs ${_other} TORVA_LIBS)
        list(APPEND _libs ${_other_libs})
      endif()
    endforeach()
    add_library(${_library}_link_check SHARED ${_source})
    set_target_properties(${_library}_link_check PROPERTIES
                          LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/link_checks)
    target_link_libraries(${_library}_link_check PRIVATE torva_options Threads::Threads
                          "$<LINK_LIBRARY:WHOLE_ARCHIVE,${_with}>" ${_libs})
    # Only the symbols matter: the debug information is left out.
    target_link_options(${_library}_link_check PRIVATE -Wl,--no-undefined -Wl,--strip-debug)
  endforeach()
endfunction()
