# CPack settings for the Debian package of KALIMBRA PLUS.
set(CPACK_PACKAGE_NAME ${KALIMBRA_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "${KALIMBRA_AUTHOR_NAME}")
set(CPACK_PACKAGE_CONTACT "${KALIMBRA_AUTHOR_NAME} <${KALIMBRA_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculatrice scolaire : equations, satellites, chimie")
# Debian shows the description as written: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "KALIMBRA PLUS est une calculatrice pour les eleves : equations et nombres
complexes, mouvement d'un satellite, combustions et tableau periodique.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://${KALIMBRA_AUTHOR_WEBSITE}/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# The Debian revision is the newest entry's of the package's changelog, which must be the
# project's version.
file(STRINGS ${KALIMBRA_PACKAGING_DIR}/changelog.in newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^${KALIMBRA_PACKAGE_NAME} \\(([^ ()-]+)-([^ ()-]+)\\) ")
  message(FATAL_ERROR "packaging/changelog.in must begin with \"${KALIMBRA_PACKAGE_NAME} "
                      "(<version>-<revision>) ...\", not \"${newest_entry}\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog.in begins with version ${CMAKE_MATCH_1}; "
                      "the project is ${PROJECT_VERSION}")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Qt and the C++ runtime are found by dpkg-shlibdeps; the windows also need the Liberation
# fonts, and the dialogs' buttons their French translations from Qt.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
# The modules in lib/kalimbra-plus are opened by their path, never through the linker's cache,
# so the package needs no ldconfig. CPack writes a postinst and a postrm running it for any
# library under lib/ unless the control files already name those scripts: these names, with no
# file behind them, stop it and add nothing (CPack only warns that they are missing).
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/no-maintainer-scripts/postinst
                                       ${PROJECT_BINARY_DIR}/no-maintainer-scripts/postrm)

include(CPack)
