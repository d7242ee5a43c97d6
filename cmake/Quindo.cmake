# Shared build settings: warnings, sanitizers, and the test helper.

add_library(quindo_options INTERFACE)
target_include_directories(quindo_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(quindo_options INTERFACE -Wall -Wextra -Wpedantic)
# GCC 12 at -O3 reports -Wrestrict overlaps inside std::string for
# "literal" + string (a false positive of its inliner, fixed in GCC 13).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(quindo_options INTERFACE $<$<CONFIG:Release>:-Wno-restrict>)
endif()
if(QUINDO_WERROR)
  target_compile_options(quindo_options INTERFACE -Werror)
endif()
if(QUINDO_SANITIZE AND QUINDO_TSAN)
  message(FATAL_ERROR "QUINDO_SANITIZE and QUINDO_TSAN cannot be combined")
endif()
if(QUINDO_SANITIZE)
  set(_quindo_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
elseif(QUINDO_TSAN)
  set(_quindo_san -fsanitize=thread -fno-omit-frame-pointer)
endif()
if(_quindo_san)
  target_compile_options(quindo_options INTERFACE ${_quindo_san})
  target_link_options(quindo_options INTERFACE ${_quindo_san})
endif()

# quindo_add_gtest(NAME SOURCES file... LIBS lib... [ENV VAR=value...] [TIMEOUT s])
# One executable, one ctest entry; each test executable brings its own main.
function(quindo_add_gtest name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE quindo_options ${T_LIBS} GTest::gtest)
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
  if(T_ENV)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${T_ENV}")
  endif()
endfunction()

# GMP and MPFR: independent oracles for the tests and the benchmarks only,
# never linked into the program's libraries, and needed only to build those.
if(QUINDO_BUILD_TESTS OR QUINDO_BUILD_BENCH)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmp)
  pkg_check_modules(MPFR REQUIRED IMPORTED_TARGET mpfr)
endif()

# quindo_add_bench(NAME SOURCES file... LIBS lib...)
# Benchmarks come in pairs named "COMPARISON/quindo" and "COMPARISON/reference";
# scripts/bench prints the ratio of each pair.
function(quindo_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE quindo_options ${B_LIBS} benchmark::benchmark)
endfunction()

# Where Quindo's data and documents are installed, below the prefix, and in
# full (as the manual pages name them; in the build tree, below the prefix
# the build is configured with).
include(GNUInstallDirs)
set(QUINDO_DATA_DIR ${CMAKE_INSTALL_DATADIR}/quindo)
set(QUINDO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quindo)
# The command line's documents, in the folder of its own package.
set(QUINDO_CLI_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quindo-cli)
set(QUINDO_FULL_DATA_DIR ${CMAKE_INSTALL_PREFIX}/${QUINDO_DATA_DIR})
set(QUINDO_FULL_DOC_DIR ${CMAKE_INSTALL_PREFIX}/${QUINDO_DOC_DIR})
set(QUINDO_FULL_CLI_DOC_DIR ${CMAKE_INSTALL_PREFIX}/${QUINDO_CLI_DOC_DIR})

# quindo_install_configured(SOURCE NAME DESTINATION [GZIP]): SOURCE with its
# @VARIABLES@ filled in as it is installed, as DESTINATION/NAME (NAME.gz,
# compressed as Debian wants it, with GZIP; a folder NAME starts with is the
# build tree's only). The full folders are those of
# the prefix it is installed under, so that a package (cpack installs under
# its own prefix) or `cmake --install --prefix` names its own files whatever
# prefix the build was configured with. A copy filled in at configure time,
# for the build tree's tests, is left as NAME in the current binary folder.
function(quindo_install_configured source name destination)
  cmake_parse_arguments(C "GZIP" "" "" ${ARGN})
  configure_file(${source} ${CMAKE_CURRENT_BINARY_DIR}/${name} @ONLY)
  set(staged ${CMAKE_CURRENT_BINARY_DIR}/installed/${name})
  set(installed ${staged})
  set(compress "")
  if(C_GZIP)
    set(installed ${staged}.gz)
    set(compress "execute_process(COMMAND gzip -9nkf [[${staged}]] COMMAND_ERROR_IS_FATAL ANY)")
  endif()
  install(CODE "
    set(PROJECT_VERSION [[${PROJECT_VERSION}]])
    set(QUINDO_RELEASE_DATE [[${QUINDO_RELEASE_DATE}]])
    set(QUINDO_FULL_DATA_DIR \"\${CMAKE_INSTALL_PREFIX}/${QUINDO_DATA_DIR}\")
    set(QUINDO_FULL_DOC_DIR \"\${CMAKE_INSTALL_PREFIX}/${QUINDO_DOC_DIR}\")
    set(QUINDO_FULL_CLI_DOC_DIR \"\${CMAKE_INSTALL_PREFIX}/${QUINDO_CLI_DOC_DIR}\")
    configure_file([[${source}]] [[${staged}]] @ONLY)
    ${compress}
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${destination}\" TYPE FILE FILES [[${installed}]])
  ")
endfunction()

# quindo_install_gzipped(SOURCE NAME DESTINATION): SOURCE compressed at build
# time as Debian wants it (gzip -9, no name or time stamp) and installed as
# DESTINATION/NAME.gz, in the default install component.
function(quindo_install_gzipped source name destination)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name})
  configure_file(${source} ${copy} COPYONLY)
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND gzip -9nkf ${copy}
    DEPENDS ${copy}
    VERBATIM)
  string(MAKE_C_IDENTIFIER "gzip_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${copy}.gz)
  install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()

# quindo_add_manual_page(PAGE): the manual page docs/man/PAGE.in with the
# version, date and folders filled in, installed gzipped in section 1.
function(quindo_add_manual_page page)
  quindo_install_configured(${PROJECT_SOURCE_DIR}/docs/man/${page}.in ${page}
    ${CMAKE_INSTALL_MANDIR}/man1 GZIP)
endfunction()
