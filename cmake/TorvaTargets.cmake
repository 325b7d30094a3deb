# Build options shared by every target of the tree, and the helpers that declare the
# tree's libraries and tests in one way.

add_library(torva_options INTERFACE)
target_include_directories(torva_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(torva_options INTERFACE -Wall -Wextra -Wpedantic)
# g++ 12 at -O3 (the Release build) reports a false -Wrestrict inside std::string whenever
# text is put in front of a string ("'" + SqlEscape(text) + "'"), GCC bug 105329; the
# warning stays on for every other compiler and build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(torva_options INTERFACE $<$<CONFIG:Release>:-Wno-restrict>)
endif()
if(TORVA_WERROR)
  target_compile_options(torva_options INTERFACE -Werror)
endif()
if(TORVA_SANITIZE)
  set(_torva_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_compile_options(torva_options INTERFACE ${_torva_san})
  target_link_options(torva_options INTERFACE ${_torva_san})
endif()

# The folders that form the shared platform library, filled by torva_platform_library().
set_property(GLOBAL PROPERTY TORVA_PLATFORM_FOLDERS "")
set_property(GLOBAL PROPERTY TORVA_PLATFORM_LIBS "")

# torva_platform_library(name SOURCES ... [LIBS ...])
# A static library of one platform (or server) folder, the folder it is declared in.
# Its own external libraries are linked publicly; folders reach each other only through
# the bundled platform library, so that each object file ends up in the bundle exactly
# once. On its own it is linked only against the folders it may include
# (torva_check_folder_links).
function(torva_platform_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC torva_options ${ARG_LIBS})
  file(RELATIVE_PATH _folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES TORVA_FOLDER "${_folder}" TORVA_LIBS "${ARG_LIBS}")
  set_property(GLOBAL APPEND PROPERTY TORVA_PLATFORM_FOLDERS ${name})
  set_property(GLOBAL APPEND PROPERTY TORVA_PLATFORM_LIBS ${ARG_LIBS})
endfunction()

# torva_test(name SOURCES ... [LIBS ...] [ENVIRONMENT VAR=value ...] [TIMEOUT seconds])
# One GoogleTest program; each of its tests becomes a CTest test, run with the extra
# environment given and, when TIMEOUT is given, that many seconds each instead of the
# run's default (for the tests over books of benchmark size). Every test of the program starts from the process state that a
# program of its own would give it (tests/support/TestIsolation.h), so that the program
# also passes run whole, which the test <name>.whole (label "whole") does.
function(torva_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE torva_options torva_platform torva_test_isolation ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set(_timeout)
  if(ARG_TIMEOUT)
    set(_timeout TIMEOUT ${ARG_TIMEOUT})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "TORVA_SOURCE_DIR=${PROJECT_SOURCE_DIR};${ARG_ENVIRONMENT}"
                                  ${_timeout})
  # The whole program in one process, labelled "whole": what one test leaves behind must not
  # change another's outcome. Started early, as it runs longest.
  add_test(NAME ${name}.whole COMMAND ${name})
  set_tests_properties(${name}.whole PROPERTIES
                       ENVIRONMENT "TORVA_SOURCE_DIR=${PROJECT_SOURCE_DIR};${ARG_ENVIRONMENT}"
                       LABELS whole COST 10000 TIMEOUT 3600)
endfunction()

# torva_bench(name SOURCES ... [LIBS ...])
function(torva_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE torva_options torva_platform ${ARG_LIBS} benchmark::benchmark)
endfunction()

# torva_platform_folder(name [LIBS ...])
# The static library of the current folder from every .cpp below it, so that parts of a
# folder built side by side need no edits of one list. A folder without sources adds none.
function(torva_platform_folder name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(_sources)
    torva_platform_library(${name} SOURCES ${_sources} LIBS ${ARG_LIBS})
  endif()
endfunction()

# torva_test_folder(name [LIBS ...])
# One test program from every *Test.cpp of the current folder.
function(torva_test_folder name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(_sources)
    torva_test(${name} SOURCES ${_sources} LIBS ${ARG_LIBS})
  endif()
endfunction()
include(TorvaResources)
include(LayerChecks)
