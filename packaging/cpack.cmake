# CPack settings for the Debian package of KALIMBRA PLUS.
set(CPACK_PACKAGE_NAME kalimbra-plus)
set(CPACK_PACKAGE_VENDOR "${KALIMBRA_AUTHOR_NAME}")
set(CPACK_PACKAGE_CONTACT "${KALIMBRA_AUTHOR_NAME} <${KALIMBRA_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculatrice scolaire : equations, satellites, chimie")
set(CPACK_PACKAGE_DESCRIPTION
    "KALIMBRA PLUS est une calculatrice pour les eleves : equations et nombres complexes, \
mouvement d'un satellite, combustions et tableau periodique.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://${KALIMBRA_AUTHOR_WEBSITE}/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Qt and the C++ runtime are found by dpkg-shlibdeps; the windows also need the Liberation
# fonts, and the dialogs' buttons their French translations from Qt.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")

include(CPack)
