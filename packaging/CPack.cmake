# The Debian package: `cpack -G DEB` in the build folder makes
# gerippel_<version>-1_<arch>.deb of everything that `cmake --install` puts on the
# system, and the files only a Debian package has. Included last from the top
# CMakeLists, after every install rule.

set(CPACK_PACKAGE_NAME gerippel)
set(CPACK_PACKAGE_VENDOR "The Das Gerippel developers")
set(CPACK_PACKAGE_CONTACT "${GERIPPEL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based arcade game: light four torches before the dog catches you")
# Lines of the description are indented by one space in the package: under 80
# columns they take no more than 72 characters here.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Das Gerippel is a small turn-based arcade game from the DOS era, rebuilt\n"
  "so that it plays as it did then: 640x480 pixels in sixteen colours and\n"
  "the beeps of the PC speaker, in a window of its own. You steer a skeleton\n"
  "with the arrow keys onto four torches to light them, while a dog comes a\n"
  "little closer with every key press. The texts of the game are in German.\n"
  "\n"
  "The package also holds gerippel-headless, which plays the game without a\n"
  "window from scripted keys and writes pictures, a tone log and WAV sound.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/docs/PLAYING.md)
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the binaries link, as dpkg-shlibdeps finds them (dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(GERIPPEL_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${GERIPPEL_HOMEPAGE}")
endif()

# Only the package has Debian's changelog (compressed as Debian wants it) and
# lintian's notes: they belong to a component that a plain `cmake --install`
# leaves out and the package adds to everything else.
set(GERIPPEL_DEB_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
execute_process(COMMAND date -u -R -d ${GERIPPEL_RELEASE_DATE}
  OUTPUT_VARIABLE GERIPPEL_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
set(deb_out ${PROJECT_BINARY_DIR}/packaging)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.Debian.in ${deb_out}/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${deb_out}/changelog.Debian.gz
  COMMAND gzip -9nkf ${deb_out}/changelog.Debian
  DEPENDS ${deb_out}/changelog.Debian
  COMMENT "Compressing Debian's changelog" VERBATIM)
add_custom_target(gerippel_deb_changelog ALL DEPENDS ${deb_out}/changelog.Debian.gz)
install(FILES ${deb_out}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}
  COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${CPACK_PACKAGE_NAME}
  COMPONENT debian EXCLUDE_FROM_ALL)
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/"
  "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")

include(CPack)
