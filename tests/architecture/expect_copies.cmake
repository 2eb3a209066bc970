# Runs the check of the designed texts on a tree of deliberate copies and fails unless the check
# fails too, naming each copy, and nothing in the allowed file.
#   cmake -DPYTHON=<python3> -DCHECK=<designed_texts.py> -DCOPIES=<tree> -P expect_copies.cmake
execute_process(
  COMMAND ${PYTHON} ${CHECK} ${COPIES}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the check accepted a tree that copies the dialogue:\n${output}")
endif()

set(expected
  "src/graph/reads_message.cpp: holds the designed text \"Aucune racine ici !\""
  "src/journal/reads_prompt.cpp: holds the designed text \"Saisissez la pente de la droite\""
  "src/journal/reads_prompt.cpp: holds the designed text \"Vous avez tapez une lettre\"")
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the check did not report\n  ${line}\nIt said:\n${output}")
  endif()
endforeach()
foreach(allowed src/ui/allowed.cpp court "Equations de droites")
  string(FIND "${output}" "${allowed}" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "the check reported ${allowed}, which is allowed:\n${output}")
  endif()
endforeach()
