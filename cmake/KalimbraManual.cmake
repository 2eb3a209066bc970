# The manual page kalimbra(1), in English and in French, made by help2man from the program's own
# --help and --version and the sections they cannot give (docs/man/*.h2m), then compressed
# as Debian wants it: gzip -9n, no name nor time inside.
find_program(KALIMBRA_HELP2MAN help2man REQUIRED)
find_program(KALIMBRA_GZIP gzip REQUIRED)

# The page's date is the release's, from the software-centre description, so that two builds of
# one release make the same pages.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/metainfo.xml.in
     KALIMBRA_RELEASE_LINE REGEX "<release .*date=\"[0-9-]+\"" LIMIT_COUNT 1)
string(REGEX REPLACE ".*date=\"([0-9-]+)\".*" "\\1" KALIMBRA_RELEASE_DATE
       "${KALIMBRA_RELEASE_LINE}")
execute_process(COMMAND date -u -d "${KALIMBRA_RELEASE_DATE}" +%s
                OUTPUT_VARIABLE KALIMBRA_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

set(KALIMBRA_MANUAL_DIR ${PROJECT_BINARY_DIR}/man)
set(KALIMBRA_MANUAL_PAGES)
# Each entry: the folder below share/man, the locale help2man runs the program in, and the
# file of the other sections.
foreach(manual "man1;C.UTF-8;kalimbra.h2m" "fr/man1;fr_FR.UTF-8;kalimbra.fr.h2m")
  list(POP_FRONT manual folder locale include)
  set(page ${KALIMBRA_MANUAL_DIR}/${folder}/kalimbra.1)
  set(include ${PROJECT_SOURCE_DIR}/docs/man/${include})
  # With no display, as the pages are made wherever the program is built.
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KALIMBRA_MANUAL_DIR}/${folder}
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=QT_QPA_PLATFORM --unset=LANGUAGE SOURCE_DATE_EPOCH=${KALIMBRA_RELEASE_EPOCH}
            ${KALIMBRA_HELP2MAN} --no-info --locale=${locale} --section=1
            --include=${include} --output=${page} $<TARGET_FILE:kalimbra>
    COMMAND ${KALIMBRA_GZIP} -9nf ${page}
    DEPENDS kalimbra ${include}
    COMMENT "Manual page ${folder}/kalimbra.1"
    VERBATIM)
  list(APPEND KALIMBRA_MANUAL_PAGES ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${folder})
endforeach()
add_custom_target(kalimbra_manual ALL DEPENDS ${KALIMBRA_MANUAL_PAGES})
