# Shared helpers: warnings for our own targets, and test registration.

# The presets compile through ccache; where it is not installed, compile without it rather
# than fail on every object.
if(CMAKE_CXX_COMPILER_LAUNCHER STREQUAL "ccache")
  find_program(KALIMBRA_CCACHE ccache)
  if(NOT KALIMBRA_CCACHE)
    message(STATUS "ccache not found: compiling without a compiler cache")
    set(CMAKE_CXX_COMPILER_LAUNCHER "")
  endif()
endif()

function(kalimbra_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # g++ 12 warns of overlapping copies inside its own std::string operator+ once it inlines it
  # at -O2 (GCC bugs 105329, 105651, fixed in 13): not our code's, and nothing overlaps.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# Test code is compiled lightly: it outnumbers the program's own code and most of its time goes
# into the test frameworks' headers. The libraries under test keep the build type's
# optimisation; line tables are enough to follow a failing test in a debugger.
function(kalimbra_test_code target)
  kalimbra_warnings(${target})
  target_compile_options(${target} PRIVATE -O0 -g1)
endfunction()

# Escapes a text for use inside a C++ string literal.
function(kalimbra_escape_literal out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# add_kalimbra_test(name SOURCES a.cpp ... LIBS lib ... [QT] [LABEL label])
# GoogleTest tests by default, labelled "unit"; QT marks a QtTest executable, labelled
# "widget" and run on the offscreen platform. LABEL replaces the default label.
#
# Each test sets its own locale, so that no result depends on the caller's: LC_ALL overrides
# LANG and the other LC_ variables, for the C library and for Qt alike. The tests run as on the
# French desktop the program is for. A GoogleTest program never calls setlocale(LC_ALL, ""), so
# its C library stays in "C" whatever the variables say; they only reach QLocale::system() and
# the programs the test starts. A QtTest program with an application object takes the C
# library's locale from them as well (a decimal comma in French), and the Qt layer follows the
# user's locale, so each QT test runs a second time in the C locale: "<name>_locale_c", with
# the extra label "locale-c".
set(KALIMBRA_TEST_LOCALE fr_FR.UTF-8)

function(add_kalimbra_test name)
  cmake_parse_arguments(ARG "QT" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  kalimbra_test_code(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(ARG_QT)
    if(NOT ARG_LABEL)
      set(ARG_LABEL widget)
    endif()
    target_link_libraries(${name} PRIVATE Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=${KALIMBRA_TEST_LOCALE}"
      TIMEOUT 300 LABELS "${ARG_LABEL}")
    add_test(NAME ${name}_locale_c COMMAND ${name})
    set_tests_properties(${name}_locale_c PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
      TIMEOUT 300 LABELS "${ARG_LABEL};locale-c")
  else()
    if(NOT ARG_LABEL)
      set(ARG_LABEL unit)
    endif()
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
    # Named "<name>.Suite.Case", so that ctest -R <name> runs the cases of one executable.
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS "${ARG_LABEL}" ENVIRONMENT "LC_ALL=${KALIMBRA_TEST_LOCALE}")
  endif()
endfunction()
