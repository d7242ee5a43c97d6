# The Debian package, made by cpack -G DEB in a release build (scripts/package
# configures it with the prefix /usr): quindo_VERSION_amd64.deb, its
# dependencies found by dpkg-shlibdeps in the binaries' libraries. Its files
# lie below the packaging prefix, /usr, and the paths they name are of that
# prefix whatever the build's install prefix.

set(QUINDO_MAINTAINER "Seed 2acb9f08 maintainers <maintainers@users.noreply.c-seed-2acb9f08.example>"
  CACHE STRING "The maintainer of the Debian package")

# The package's changelog starts with the version being built.
set(_quindo_changelog ${PROJECT_SOURCE_DIR}/packaging/changelog)
file(STRINGS ${_quindo_changelog} _quindo_changelog_top LIMIT_COUNT 1)
if(NOT _quindo_changelog_top MATCHES "^quindo \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog starts with '${_quindo_changelog_top}', "
    "not with an entry for version ${PROJECT_VERSION}")
endif()
# A native package: its Debian changelog is the changelog.
quindo_install_gzipped(${_quindo_changelog} changelog ${QUINDO_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${QUINDO_DOC_DIR})
# The user guide in the system's list of documents (doc-base).
quindo_install_configured(${PROJECT_SOURCE_DIR}/packaging/doc-base.in doc-base/quindo ${CMAKE_INSTALL_DATADIR}/doc-base)

set(CPACK_PACKAGE_NAME quindo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keno simulator with exact odds")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/description)
set(CPACK_PACKAGE_CONTACT ${QUINDO_MAINTAINER})
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUINDO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads the SVG icon engine (the window's icon) as a plugin, which
# dpkg-shlibdeps cannot see; the window is laid out for Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")

include(CPack)

if(QUINDO_BUILD_TESTS)
  add_test(NAME packaging_installed_paths_tests
    COMMAND bash ${PROJECT_SOURCE_DIR}/packaging/tests/InstalledPathsTest.sh ${PROJECT_BINARY_DIR})
  set_tests_properties(packaging_installed_paths_tests PROPERTIES TIMEOUT 120)
endif()
