# Plants one include in a tree of its own with the real table of docs/conventions.md and
# runs the include check on it, case by case: an upward include fails the check naming
# the source, the header and the folder; an allowed one passes.
#   cmake -DSOURCE=<source tree> -DWORK=<scratch folder> -P CheckIncludesTest.cmake
cmake_minimum_required(VERSION 3.25)

# source | included file | the check's verdict: "ok", or the refusal it reports
set(_cases
  "server/drivers/Planted.cpp|platform/quarn/Globals.h|server/drivers/Planted.cpp: includes platform/quarn/Globals.h, which server may not include"
  "server/Planted.cpp|demo/DemoCompany.h|server/Planted.cpp: includes demo/DemoCompany.h, which server may not include"
  "server/routines/Planted.cpp|server/Database.h|server/routines/Planted.cpp: includes server/Database.h, which server/routines may not include"
  "platform/classlib/Planted.h|platform/quarn/FieldRef.h|platform/classlib/Planted.h: includes platform/quarn/FieldRef.h, which platform/classlib may not include"
  "platform/records/Planted.cpp|platform/quarn/records/RP.h|platform/records/Planted.cpp: includes platform/quarn/records/RP.h, which platform/records may not include"
  "platform/access/Planted.cpp|platform/quarn/Globals.h|platform/access/Planted.cpp: includes platform/quarn/Globals.h, which platform/access may not include"
  "gui/Planted.cpp|platform/classlib/FileManager.h|gui/Planted.cpp: includes platform/classlib/FileManager.h, which gui may not include"
  "platform/runtime/Planted.cpp|platform/records/FieldRef.h|platform/runtime/Planted.cpp: includes platform/records/FieldRef.h, which platform/runtime may not include"
  "platform/core/Planted.cpp|platform/runtime/Window.h|platform/core/Planted.cpp: includes platform/runtime/Window.h, which platform/core may not include"
  "platform/newpart/Planted.cpp|platform/core/Text.h|platform/newpart/Planted.cpp: includes platform/core/Text.h, which platform may not include"
  "platform/quarn/Planted.cpp|platform/records/FieldRef.h|ok"
  "server/routines/Planted.cpp|server/drivers/Statement.h|ok"
  "gui/Planted.cpp|platform/report/Report.h|ok"
  "demo/Planted.cpp|platform/quarn/records/AP.h|ok"
  "tests/platform/core/Planted.cpp|host/DemoSetUp.h|ok"
)

set(_failures "")
set(_number 0)
foreach(_case IN LISTS _cases)
  math(EXPR _number "${_number} + 1")
  string(REPLACE "|" ";" _parts "${_case}")
  list(GET _parts 0 _source)
  list(GET _parts 1 _included)
  list(GET _parts 2 _expected)
  set(_tree ${WORK}/case${_number})
  file(REMOVE_RECURSE ${_tree})
  file(COPY ${SOURCE}/docs/conventions.md DESTINATION ${_tree}/docs)
  file(WRITE ${_tree}/${_included} "#pragma once\n")
  file(WRITE ${_tree}/${_source} "#include <string>\n\n#include \"${_included}\"\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DROOT=${_tree} -P ${SOURCE}/cmake/CheckIncludes.cmake
    RESULT_VARIABLE _result OUTPUT_VARIABLE _output ERROR_VARIABLE _output)
  if(_expected STREQUAL "ok")
    if(NOT _result EQUAL 0)
      list(APPEND _failures "${_source} including ${_included} was refused:\n${_output}")
    endif()
  else()
    string(FIND "${_output}" "${_expected}" _found)
    if(_result EQUAL 0)
      list(APPEND _failures "${_source} including ${_included} passed the check")
    elseif(_found EQUAL -1)
      list(APPEND _failures "${_source} including ${_included}: expected '${_expected}' in:\n${_output}")
    endif()
  endif()
endforeach()

# A row that does not read as the table's rows do stops the check with its line.
set(_tree ${WORK}/unreadable)
file(REMOVE_RECURSE ${_tree})
file(READ ${SOURCE}/docs/conventions.md _conventions)
string(REPLACE "| `gui` | `platform/core`," "| `gui` | platform/core," _conventions "${_conventions}")
file(WRITE ${_tree}/docs/conventions.md "${_conventions}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -DROOT=${_tree} -P ${SOURCE}/cmake/CheckIncludes.cmake
  RESULT_VARIABLE _result OUTPUT_VARIABLE _output ERROR_VARIABLE _output)
string(FIND "${_output}" "the row of gui names folders" _found)
if(_result EQUAL 0 OR _found EQUAL -1)
  list(APPEND _failures "an unreadable row of the table was not refused:\n${_output}")
endif()

if(_failures)
  string(REPLACE ";" "\n" _text "${_failures}")
  message(FATAL_ERROR "${_text}")
endif()
message(STATUS "${_number} planted includes judged as the table says")
