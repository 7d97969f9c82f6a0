# `cpack` in the build folder makes a .deb for Debian 12 from the install
# rules. Its dependencies are found from the libraries the game links to
# (Qt 6, the C++ runtime), plus what no link shows: Qt's X11 platform plugin
# and the two font packages whose faces the windows ask for.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelmarki)
set(CPACK_PACKAGE_VENDOR "Vel soft")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fifteen puzzle with ten levels and a clock")
set(CPACK_PACKAGE_DESCRIPTION "A small desktop window with a four-by-four board of fifteen numbered tiles. \
Choose a level and start: the tiles are shuffled and the clock runs until they stand in order again.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vel soft <vs@example.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-arphic-uming")
include(CPack)
