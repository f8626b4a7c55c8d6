# Packages of what the install rules install. `cmake --workflow --preset package` configures
# the package preset (a shared libkv with the static libkv.a beside it, for /usr), builds it
# and runs cpack, which makes in build/package:
# - libkv0.1 and libkv-dev, the Debian packages, as Debian's own C libraries are: libkv0.1 the
#   shared library alone, libkv-dev what a program is built with (headers, the .so link, the
#   static library, kv.pc, the CMake package, the manual pages), each with its copyright file
#   and changelogs;
# - kv-<version>-Linux.tar.gz, the tree of a plain install, to unpack anywhere.
set(CPACK_PACKAGE_NAME kv)
set(CPACK_PACKAGE_VENDOR "the kv authors")
set(CPACK_PACKAGE_CONTACT "kv maintainers <maintainers@users.noreply.c-seed-3de56037.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES OFF)
set(CPACK_GENERATOR TGZ)
# What each generator takes (the Debian packages their components, the tarball the plain
# install) is chosen per generator, at cpack time.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/kv_cpack.cmake)

option(KV_PACKAGE_DEBIAN "Make the Debian packages libkv0.1 and libkv-dev (the package preset)" OFF)
if(KV_PACKAGE_DEBIAN)
    include(${CMAKE_CURRENT_LIST_DIR}/debian/paquetes.cmake)
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/kv_cpack.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/kv_cpack.cmake.in @ONLY)
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/kv_cpack.cmake
    INPUT ${CMAKE_CURRENT_BINARY_DIR}/kv_cpack.cmake.in)
include(CPack)
