# Fails when a file in src/ includes something its layer may not use.
#   cmake -DRULES=<build>/layer_rules.cmake -DSOURCE_ROOT=<repository> -P check_layer_includes.cmake
# Quoted includes are rooted at src/ ("core/value.h") and name their layer by the first folder;
# angle includes are the standard library's (<string>, <cstdint>), Qt's in the layers that link
# Qt only, POSIX <unistd.h>, <fcntl.h>, <sys/file.h> and <sys/stat.h> in journal only (to lock,
# open, check and sync its file) and GMP's in math/exact and working only (the exact arithmetic of
# the calculations and of their worked solutions), whose headers in turn are for their own layer
# alone.
cmake_minimum_required(VERSION 3.25)
include(${RULES})

set(faults "")
string(REPLACE ";" ", " qt_layers_text "${KALIMBRA_QT_LAYERS}")
macro(fault file text)
  file(RELATIVE_PATH shown ${SOURCE_ROOT} ${file})
  string(APPEND faults "${shown}: ${text}\n")
endmacro()

foreach(layer IN LISTS KALIMBRA_LAYERS)
  set(allowed ${layer} ${KALIMBRA_LAYER_USES_${layer}})
  string(REPLACE ";" ", " allowed_text "${KALIMBRA_LAYER_USES_${layer}}")
  if(allowed_text STREQUAL "")
    set(allowed_text "no other layer")
  endif()
  file(GLOB_RECURSE files ${SOURCE_ROOT}/src/${layer}/*.h ${SOURCE_ROOT}/src/${layer}/*.cpp
       ${SOURCE_ROOT}/src/${layer}/*.h.in)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
    file(RELATIVE_PATH in_src ${SOURCE_ROOT}/src ${file})
    foreach(line IN LISTS lines)
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(included ${CMAKE_MATCH_1})
        if(NOT included MATCHES "^([a-z_]+)/")
          fault(${file} "includes \"${included}\": includes are rooted at src/, as \"core/value.h\"")
          continue()
        endif()
        set(target_layer ${CMAKE_MATCH_1})
        if(NOT target_layer IN_LIST allowed)
          fault(${file} "includes \"${included}\": ${layer} may use only ${allowed_text}")
        elseif(included MATCHES "^math/exact/" AND NOT in_src MATCHES "^math/")
          fault(${file} "includes \"${included}\": the exact arithmetic (GMP) is private to math")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
        set(included ${CMAKE_MATCH_1})
        if(included MATCHES "^[a-z_]+$")
          # a standard library header
        elseif(included MATCHES "^Q" AND KALIMBRA_LAYER_QT_${layer})
          # Qt, in a layer that links it
        elseif(layer STREQUAL "journal" AND included MATCHES "^(unistd|fcntl|sys/(file|stat))\\.h$")
          # flock, open without following links, fstat and fsync: copies of the program share
          # the file, nothing but a plain file is written, and a record survives a power cut
        elseif(included MATCHES "^gmp" AND in_src MATCHES "^(math/exact|working)/")
          # GMP, private to the exact arithmetic of math and of the worked solutions
        elseif(included MATCHES "^Q")
          fault(${file} "includes <${included}>: Qt belongs to ${qt_layers_text} only")
        elseif(included MATCHES "^gmp")
          fault(${file} "includes <${included}>: GMP belongs to math/exact and working only")
        else()
          fault(${file} "includes <${included}>: ${layer} may use the standard library only")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(NOT faults STREQUAL "")
  # Printed as is (FATAL_ERROR would rewrap the lines), then the check fails.
  message("Layer rule broken:\n${faults}")
  message(FATAL_ERROR "Each file may include only the layers its layer uses (src/CMakeLists.txt).")
endif()
