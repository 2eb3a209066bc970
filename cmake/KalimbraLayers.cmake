# One static library per layer, linked only to the layers it may use, and a check of every
# #include in src/ against the same rules. The rules themselves are written in src/CMakeLists.txt.

# kalimbra_layer(name [USES layer...] [EXTERNAL library...] [PRIVATE_EXTERNAL library...])
# Creates kalimbra_<name> from the folder src/<name> (sources added by that folder) and records
# which layers its files may include.
function(kalimbra_layer name)
  cmake_parse_arguments(ARG "" "" "USES;EXTERNAL;PRIVATE_EXTERNAL" ${ARGN})
  add_library(kalimbra_${name} STATIC)
  kalimbra_warnings(kalimbra_${name})
  target_include_directories(kalimbra_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(used IN LISTS ARG_USES)
    target_link_libraries(kalimbra_${name} PUBLIC kalimbra_${used})
  endforeach()
  target_link_libraries(kalimbra_${name} PUBLIC ${ARG_EXTERNAL} PRIVATE ${ARG_PRIVATE_EXTERNAL})
  set_property(GLOBAL APPEND PROPERTY KALIMBRA_LAYERS ${name})
  set_property(GLOBAL PROPERTY KALIMBRA_LAYER_USES_${name} "${ARG_USES}")
  # A layer that links Qt may include Qt's headers; which Qt modules it links decides which
  # of them are found at all.
  set(links_qt FALSE)
  if("${ARG_EXTERNAL};${ARG_PRIVATE_EXTERNAL}" MATCHES "Qt6::")
    set(links_qt TRUE)
  endif()
  set_property(GLOBAL PROPERTY KALIMBRA_LAYER_QT_${name} ${links_qt})
endfunction()

# Checks the includes of every layer's files at each build (and as a test), naming the file and
# the rule it breaks.
function(kalimbra_layer_check)
  get_property(layers GLOBAL PROPERTY KALIMBRA_LAYERS)
  set(rules "set(KALIMBRA_LAYERS \"${layers}\")\n")
  foreach(layer IN LISTS layers)
    get_property(uses GLOBAL PROPERTY KALIMBRA_LAYER_USES_${layer})
    get_property(links_qt GLOBAL PROPERTY KALIMBRA_LAYER_QT_${layer})
    string(APPEND rules "set(KALIMBRA_LAYER_USES_${layer} \"${uses}\")\n")
    string(APPEND rules "set(KALIMBRA_LAYER_QT_${layer} ${links_qt})\n")
    if(links_qt)
      list(APPEND qt_layers ${layer})
    endif()
  endforeach()
  string(APPEND rules "set(KALIMBRA_QT_LAYERS \"${qt_layers}\")\n")
  set(rules_file ${CMAKE_BINARY_DIR}/layer_rules.cmake)
  file(GENERATE OUTPUT ${rules_file} CONTENT "${rules}")
  set(check_command ${CMAKE_COMMAND} -DRULES=${rules_file} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}
                    -P ${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake)
  file(GLOB_RECURSE layer_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h
       ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h.in)
  set(stamp ${CMAKE_BINARY_DIR}/layer_includes.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${check_command}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${layer_files} ${rules_file} ${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake
    COMMENT "Checking that each layer includes only the layers it may use"
    VERBATIM)
  add_custom_target(kalimbra_layer_includes ALL DEPENDS ${stamp})
  # Whatever is built, the check comes first, so a breach never compiles quietly.
  foreach(layer IN LISTS layers)
    add_dependencies(kalimbra_${layer} kalimbra_layer_includes)
  endforeach()
  set(KALIMBRA_LAYER_CHECK_COMMAND ${check_command} PARENT_SCOPE)
endfunction()
