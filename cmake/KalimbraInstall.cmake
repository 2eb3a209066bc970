# Installs the program with its desktop entry, icons, software-centre description and the
# Debian documentation files.
include(GNUInstallDirs)

# The program's identifier: the name of its desktop entry, icons and AppStream component. Kept
# in the cache so that scripts/package-check reads it from the build tree.
set(KALIMBRA_APP_ID io.github.kalimbraplus.KalimbraPlus
    CACHE INTERNAL "Reverse-DNS identifier of the desktop entry, icons and AppStream component")
set(KALIMBRA_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(KALIMBRA_PACKAGE_NAME kalimbra-plus)
set(KALIMBRA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${KALIMBRA_PACKAGE_NAME})

# The program looks for the chart and picture modules at ../lib/kalimbra-plus from its own folder.
install(TARGETS kalimbra RUNTIME DESTINATION bin)
install(TARGETS kalimbra_graphs kalimbra_figure_view kalimbra_print LIBRARY DESTINATION ${KALIMBRA_GRAPHS_MODULE_DIR})

# The identifier, the author's name and the version come from the build settings.
configure_file(${KALIMBRA_PACKAGING_DIR}/menu-entry.desktop.in
               ${PROJECT_BINARY_DIR}/${KALIMBRA_APP_ID}.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${KALIMBRA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${KALIMBRA_PACKAGING_DIR}/metainfo.xml.in
               ${PROJECT_BINARY_DIR}/${KALIMBRA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${KALIMBRA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

foreach(size IN ITEMS 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icon_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${KALIMBRA_APP_ID}.png)
endforeach()

# Debian's copyright and changelog files, in the names and compression its tools expect.
configure_file(${KALIMBRA_PACKAGING_DIR}/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
configure_file(${KALIMBRA_PACKAGING_DIR}/changelog.in ${PROJECT_BINARY_DIR}/changelog.Debian
               @ONLY)
# -n leaves out the name and time, so the same changelog always compresses to the same bytes.
execute_process(COMMAND gzip -9n --stdout ${PROJECT_BINARY_DIR}/changelog.Debian
                OUTPUT_FILE ${PROJECT_BINARY_DIR}/changelog.Debian.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${PROJECT_BINARY_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog.Debian.gz
        DESTINATION ${KALIMBRA_DOC_DIR})
install(FILES ${KALIMBRA_PACKAGING_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${KALIMBRA_PACKAGE_NAME})

include(${PROJECT_SOURCE_DIR}/cmake/KalimbraManual.cmake)

include(${KALIMBRA_PACKAGING_DIR}/cpack.cmake)
