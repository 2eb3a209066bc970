# Runs the layer check on a tree of deliberate breaches and fails unless the check fails too,
# naming each breaching file with the rule it breaks, and nothing for the allowed files.
#   cmake -DCHECK=<check script> -DRULES=<rules> -DBREACHES=<tree> -P expect_breaches.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} -DRULES=${RULES} -DSOURCE_ROOT=${BREACHES} -P ${CHECK}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the check accepted a tree that breaks the layer rules")
endif()

set(expected
  "src/core/uses_qt.h: includes <QString>: Qt belongs to journal, ui only"
  "src/core/uses_gmp.cpp: includes <gmpxx.h>: GMP belongs to math/exact and working only"
  "src/window/uses_physics.h: includes \"physics/physique_window.h\": window may use only core"
  "src/physics/uses_math.cpp: includes \"math/math_window.h\": physics may use only core, window"
  "src/chemistry/uses_shell.cpp: includes \"shell/window_list.h\": chemistry may use only core, window"
  "src/math/unrooted.cpp: includes \"sum_product.h\": includes are rooted at src/"
  "src/shell/uses_exact.cpp: includes \"math/exact/exact_decimal.h\": the exact arithmetic (GMP) is private to math"
  "src/ui/uses_boost.cpp: includes <boost/optional.hpp>: ui may use the standard library only")
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the check did not report\n  ${line}\nIt said:\n${output}")
  endif()
endforeach()
foreach(allowed src/math/exact/allowed.cpp src/ui/allowed.cpp)
  string(FIND "${output}" "${allowed}" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "the check refused the allowed file ${allowed}:\n${output}")
  endif()
endforeach()
