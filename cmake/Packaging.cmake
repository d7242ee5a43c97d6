# The Debian packages, made by cpack -G DEB in a release build (scripts/package
# configures it with the prefix /usr), one for each install component:
# quindo-cli_VERSION_amd64.deb (component cli: the command line, its manual
# page and completion, the example pay tables; no Qt) and
# quindo_VERSION_amd64.deb (component window: the window, its desktop files,
# the user guide), which depends on the first. Their dependencies are found
# by dpkg-shlibdeps in the binaries' libraries. Their files lie below the
# packaging prefix, /usr, and the paths they name are of that prefix whatever
# the build's install prefix.

set(QUINDO_MAINTAINER "Seed 2acb9f08 maintainers <maintainers@users.noreply.c-seed-2acb9f08.example>"
  CACHE STRING "The maintainer of the Debian package")

# The package's changelog starts with the version being built.
set(_quindo_changelog ${PROJECT_SOURCE_DIR}/packaging/changelog)
file(STRINGS ${_quindo_changelog} _quindo_changelog_top LIMIT_COUNT 1)
if(NOT _quindo_changelog_top MATCHES "^quindo \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog starts with '${_quindo_changelog_top}', "
    "not with an entry for version ${PROJECT_VERSION}")
endif()
# Native packages: their Debian changelog is the changelog; each carries it
# and the copyright in its own documents folder.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME window)
quindo_install_gzipped(${_quindo_changelog} changelog ${QUINDO_DOC_DIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${QUINDO_CLI_DOC_DIR} COMPONENT cli)
foreach(_quindo_package window cli)
  set(_quindo_folder ${QUINDO_DOC_DIR})
  if(_quindo_package STREQUAL "cli")
    set(_quindo_folder ${QUINDO_CLI_DOC_DIR})
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${_quindo_folder} COMPONENT ${_quindo_package})
endforeach()
# The user guide in the system's list of documents (doc-base).
quindo_install_configured(${PROJECT_SOURCE_DIR}/packaging/doc-base.in doc-base/quindo ${CMAKE_INSTALL_DATADIR}/doc-base)

set(CPACK_PACKAGE_NAME quindo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli window)
set(CPACK_DEBIAN_CLI_PACKAGE_NAME quindo-cli)
set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME quindo)
# A package's description: its summary line, then the text of its file.
foreach(_quindo_package cli window)
  string(TOUPPER ${_quindo_package} _quindo_upper)
  file(READ ${PROJECT_SOURCE_DIR}/packaging/description-${_quindo_package} _quindo_text)
  set(CPACK_COMPONENT_${_quindo_upper}_DESCRIPTION "${_quindo_text}")
endforeach()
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
# The window takes the examples and the command line from quindo-cli. Qt
# loads the SVG icon engine (the window's icon) as a plugin, which
# dpkg-shlibdeps cannot see; the window is laid out for Liberation Sans.
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS "quindo-cli (= ${PROJECT_VERSION}), libqt6svg6")
set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS "fonts-liberation, bash-completion")
# The completion loads where bash-completion is. The quindo package of 2.0.0
# and before carried the command line, whose files quindo-cli takes over.
set(CPACK_DEBIAN_CLI_PACKAGE_RECOMMENDS "bash-completion")
set(CPACK_DEBIAN_CLI_PACKAGE_REPLACES "quindo (<= 2.0.0)")

include(CPack)

if(QUINDO_BUILD_TESTS)
  add_test(NAME packaging_installed_paths_tests
    COMMAND bash ${PROJECT_SOURCE_DIR}/packaging/tests/InstalledPathsTest.sh ${PROJECT_BINARY_DIR})
  add_test(NAME packaging_components_tests
    COMMAND bash ${PROJECT_SOURCE_DIR}/packaging/tests/ComponentsTest.sh ${PROJECT_BINARY_DIR})
  # Both install from the same build tree, whose staged manual pages one
  # install rewrites while the other reads them: never at the same time.
  set_tests_properties(packaging_installed_paths_tests packaging_components_tests PROPERTIES
    TIMEOUT 120 RESOURCE_LOCK build_tree_install)
endif()
