# The Debian package: `cpack -G DEB` in the build folder makes
# gerippel_<version>-1_<arch>.deb of everything that `cmake --install` puts on the
# system. Included last from the top CMakeLists, after every install rule.
set(GERIPPEL_MAINTAINER "Das Gerippel developers <maintainers@gerippel.invalid>" CACHE STRING
  "Who answers for the packages, as \"Name <address>\"")

set(CPACK_PACKAGE_NAME gerippel)
set(CPACK_PACKAGE_VENDOR "The Das Gerippel developers")
set(CPACK_PACKAGE_CONTACT "${GERIPPEL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based arcade game: light four torches before the dog catches you")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Das Gerippel is a small turn-based arcade game from the DOS era, rebuilt so that\n"
  "it plays as it did then: 640x480 pixels in sixteen colours and the beeps of the\n"
  "PC speaker, in a window of its own. You steer a skeleton with the arrow keys\n"
  "onto four torches to light them, while a dog comes a little closer with every\n"
  "key press. The texts of the game are in German.\n"
  "\n"
  "The package also holds gerippel-headless, which plays the game without a window\n"
  "from scripted keys and writes pictures, a tone log and WAV sound.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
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

include(CPack)
