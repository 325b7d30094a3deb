# torva_embed_resources(target FOLDER dir)
# Embeds every window resource (*.json) of a folder into a target at build time: a
# generated source registers the texts with the runtime's resource library while the
# target loads, and the files are read and checked when a window first opens from them.
# Editing, adding or removing a file rebuilds the generated source.
function(torva_embed_resources target)
  cmake_parse_arguments(ARG "" "FOLDER" "" ${ARGN})
  if(NOT ARG_FOLDER)
    message(FATAL_ERROR "torva_embed_resources: FOLDER is missing")
  endif()
  get_filename_component(_folder "${ARG_FOLDER}" ABSOLUTE)
  file(GLOB _files CONFIGURE_DEPENDS "${_folder}/*.json")
  list(SORT _files)
  # File names carry '$' ("torva$torva034.json"), so they reach the generator through a
  # list file rather than a command line.
  set(_list "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.list")
  string(REPLACE ";" "\n" _lines "${_files}")
  file(CONFIGURE OUTPUT "${_list}" CONTENT "${_lines}\n" @ONLY)
  set(_out "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp")
  add_custom_command(
    OUTPUT "${_out}"
    COMMAND ${CMAKE_COMMAND} -DLIST=${_list} -DOUTPUT=${_out}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedResources.cmake
    DEPENDS ${_files} "${_list}" ${PROJECT_SOURCE_DIR}/cmake/EmbedResources.cmake
    COMMENT "Embedding window resources of ${ARG_FOLDER} into ${target}"
    VERBATIM)
  # A resource may be longer than the 64 KiB of text every compiler must take in one
  # literal; ours takes it.
  set_source_files_properties("${_out}" PROPERTIES COMPILE_OPTIONS "-Wno-overlength-strings")
  target_sources(${target} PRIVATE "${_out}")
endfunction()
