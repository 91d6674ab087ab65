# SPDX-License-Identifier: MIT
# The Debian package: `cpack -G DEB` in a build folder packs the whole install under /usr.
# Its Depends come from the libraries the programs link (dpkg-shlibdeps), plus the parts of Qt
# and the fonts the game loads at run time, which no linked library names.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tumbix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tumbix developers")
set(CPACK_PACKAGE_CONTACT "${TUMBIX_CONTACT}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${TUMBIX_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sliding-tile puzzle: lay a track and walk the Thing home")
# The lines as the package shows them: dpkg wants them shorter than 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tumbix is a single-player puzzle on a board of eight by six tiles that"
  "carry pieces of track, with one gap. A left click slides a row or column"
  "of tiles into the gap; a right click sends the Thing, a small gem, along"
  "connected track. Bring it from the top-left cell to the bottom-right"
  "cell, over 25 levels of fresh random boards, for the best score."
  ""
  "The package also holds tumbix-engine, which plays the game's rules from"
  "the command line, for scripts and tests.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_TUMBIX_STRIP "${CMAKE_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_layout.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # tumbix_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TUMBIX_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 platform plugin and the labels' font are loaded by name, not linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# The sound effects play through a PulseAudio server (PipeWire's serves as well); without one
# the game is silent.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pipewire-pulse | pulseaudio")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
