# Packages of what the install rules install: `cpack -G DEB` makes libkv-dev for Debian and
# its derivatives (everything under /usr), `cpack -G TGZ` the same tree as a tarball (with
# include/ and lib/ at its top, to unpack anywhere).
set(CPACK_PACKAGE_NAME kv)
set(CPACK_PACKAGE_VENDOR "kv maintainers")
set(CPACK_PACKAGE_CONTACT "kv maintainers <maintainers@users.noreply.c-seed-3de56037.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES OFF)

set(CPACK_DEBIAN_PACKAGE_NAME libkv-dev)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
# One line of the Debian long description per line here.
set(CPACK_PACKAGE_DESCRIPTION "kv gives console programs written in a plain procedural style typed
singly linked lists, sets with their algebra, keyboard readers with their own echo
and editing, value printers, string utilities, ASCII character classes and local
date-time records, through a C API usable from C and C++. This package holds the
headers, the library, a CMake package (find_package(kv), target kv::kv) and a
pkg-config file (kv).")
# A program linked against the static library takes the C++ runtime at its own link time; a
# shared library adds what dpkg-shlibdeps finds it needs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6-dev, libstdc++-dev")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
