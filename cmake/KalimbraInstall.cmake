# Installs the program with its desktop entry, icons and software-centre description.
include(GNUInstallDirs)

set(KALIMBRA_APP_ID org.example.kalimbraplus)
set(KALIMBRA_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

# The program looks for the chart and picture modules at ../lib/kalimbra-plus from its own folder.
install(TARGETS kalimbra RUNTIME DESTINATION bin)
install(TARGETS kalimbra_graphs kalimbra_figure_view kalimbra_print LIBRARY DESTINATION ${KALIMBRA_GRAPHS_MODULE_DIR})
install(FILES ${KALIMBRA_PACKAGING_DIR}/${KALIMBRA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The author's name and the version come from the build settings.
configure_file(${KALIMBRA_PACKAGING_DIR}/${KALIMBRA_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/${KALIMBRA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${KALIMBRA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

foreach(size IN ITEMS 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icon_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${KALIMBRA_APP_ID}.png)
endforeach()

include(${PROJECT_SOURCE_DIR}/cmake/KalimbraManual.cmake)
include(${KALIMBRA_PACKAGING_DIR}/cpack.cmake)
