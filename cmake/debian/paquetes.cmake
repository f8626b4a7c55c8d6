# The Debian packages libkv0.1 and libkv-dev, laid out as Debian's own C libraries are (Debian
# Policy, chapters 8 and 12): the shared library alone in a package named after its SONAME
# (libkv.so.0.1: libkv0.1, cmake/compatibilidad.cmake); the rest in libkv-dev, which depends
# on exactly that package; each with the machine-readable copyright file and its changelogs
# compressed in usr/share/doc/<package>; manual pages compressed; kv.pc written for /usr.
if(NOT BUILD_SHARED_LIBS OR NOT KV_INSTALL_STATIC
   OR NOT CMAKE_INSTALL_LIBDIR STREQUAL "lib/${CMAKE_LIBRARY_ARCHITECTURE}")
    message(FATAL_ERROR "kv: the Debian packages need BUILD_SHARED_LIBS, KV_INSTALL_STATIC and "
        "CMAKE_INSTALL_PREFIX=/usr on Debian (the multiarch library directory): use the package "
        "preset")
endif()

# The Debian revision of the packaging; the upstream version is the project's.
set(kv_revision_debian 1)
set(kv_version_debian ${PROJECT_VERSION}-${kv_revision_debian})
set(kv_debian ${CMAKE_CURRENT_BINARY_DIR}/debian)
set(kv_paquete_biblioteca libkv${KV_SERIE})
# Each package's documents and lintian overrides are a component of their own.
set(kv_documentos_${kv_paquete_biblioteca} debian_doc_biblioteca)
set(kv_documentos_libkv-dev debian_doc_desarrollo)

# changelog.Debian is kept by hand, an entry for each packaged version: its newest entry
# must be the version built.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog kv_primera LIMIT_COUNT 1)
if(NOT kv_primera MATCHES "^kv \\(${kv_version_debian}\\) ")
    message(FATAL_ERROR "kv: cmake/debian/changelog has no entry for ${kv_version_debian} on top")
endif()

# The copyright file in the machine-readable format, from LICENSE (the Expat licence, which
# Debian calls MIT's).
file(READ ${PROJECT_SOURCE_DIR}/LICENSE kv_licencia)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" kv_nada "${kv_licencia}")
set(kv_titular "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]+\n\n" "" kv_permiso "${kv_licencia}")
string(REGEX REPLACE "\n+$" "" kv_permiso "${kv_permiso}")
string(REGEX REPLACE "\n\n" "\n.\n" kv_permiso "${kv_permiso}")
string(REGEX REPLACE "\n" "\n " kv_permiso " ${kv_permiso}")
file(WRITE ${kv_debian}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: kv
Upstream-Contact: ${CPACK_PACKAGE_CONTACT}

Files: *
Copyright: ${kv_titular}
License: Expat

License: Expat
${kv_permiso}
")

# ldconfig runs once for a whole installation, through its trigger (no maintainer script);
# the shlibs file tells dpkg-shlibdeps what a program linked with libkv.so.0.1 depends on.
file(WRITE ${kv_debian}/triggers "activate-noawait ldconfig\n")
file(WRITE ${kv_debian}/shlibs
    "libkv ${KV_SERIE} ${kv_paquete_biblioteca} (>= ${PROJECT_VERSION})\n")
# This package builds for the Debian archive's rules, not for the archive itself: no ITP bug
# exists for its first upload to close.
foreach(kv_paquete ${kv_paquete_biblioteca} libkv-dev)
    set(kv_componente ${kv_documentos_${kv_paquete}})
    file(WRITE ${kv_debian}/overrides/${kv_paquete}
"# kv is packaged for its users' machines, not uploaded to Debian: there is no ITP bug to close.
${kv_paquete}: initial-upload-closes-no-bugs
")
    install(FILES ${kv_debian}/overrides/${kv_paquete}
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides COMPONENT ${kv_componente}
        EXCLUDE_FROM_ALL)
endforeach()

# kv.pc for /usr: the paths as they are, which pkg-config leaves out where they are the
# compiler's own (-I/usr/include, -L/usr/lib/<multiarch>).
kv_pc(${kv_debian}/kv.pc "/usr")
install(FILES ${kv_debian}/kv.pc DESTINATION ${kv_destino_pc} COMPONENT debian_pc EXCLUDE_FROM_ALL)

# The manual pages and the changelogs gzip -9n compressed (no name or time stamp inside), at
# build time from docs/man, CHANGELOG.md and changelog.
file(GLOB kv_paginas CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/man*/*)
add_custom_command(OUTPUT ${kv_debian}/comprimidos
    COMMAND ${CMAKE_COMMAND} -DMAN=${PROJECT_SOURCE_DIR}/docs/man -DDESTINO=${kv_debian}
        -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md
        -DCHANGELOG_DEBIAN=${CMAKE_CURRENT_LIST_DIR}/changelog
        -P ${CMAKE_CURRENT_LIST_DIR}/comprimir.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${kv_debian}/comprimidos
    DEPENDS ${kv_paginas} ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${CMAKE_CURRENT_LIST_DIR}/changelog
        ${CMAKE_CURRENT_LIST_DIR}/comprimir.cmake
    COMMENT "Compressing the manual pages and changelogs for the Debian packages")
add_custom_target(kv_debian ALL DEPENDS ${kv_debian}/comprimidos)
install(DIRECTORY ${kv_debian}/man/ DESTINATION ${CMAKE_INSTALL_MANDIR}
    COMPONENT debian_man EXCLUDE_FROM_ALL)
foreach(kv_paquete ${kv_paquete_biblioteca} libkv-dev)
    set(kv_componente ${kv_documentos_${kv_paquete}})
    install(FILES ${kv_debian}/copyright ${kv_debian}/changelog.Debian.gz ${kv_debian}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${kv_paquete}
        COMPONENT ${kv_componente} EXCLUDE_FROM_ALL)
endforeach()

set(KV_DEBIAN_COMPONENTES
    "biblioteca debian_doc_biblioteca desarrollo debian_pc debian_man debian_doc_desarrollo")
include(CPackComponent)
cpack_add_component_group(libkv)
cpack_add_component_group(libkv-dev)
foreach(kv_componente biblioteca debian_doc_biblioteca)
    cpack_add_component(${kv_componente} GROUP libkv)
endforeach()
foreach(kv_componente desarrollo debian_pc debian_man debian_doc_desarrollo)
    cpack_add_component(${kv_componente} GROUP libkv-dev)
endforeach()

set(CPACK_GENERATOR DEB TGZ)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${kv_revision_debian})
set(CPACK_DEBIAN_PACKAGE_SOURCE kv)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_LIBKV_PACKAGE_NAME ${kv_paquete_biblioteca})
set(CPACK_DEBIAN_LIBKV_PACKAGE_SECTION libs)
# CPack's own dpkg-shlibdeps run and shlibs file would come with maintainer scripts that call
# ldconfig, which the trigger replaces: dpkg-shlibdeps runs on the built library at cpack time
# (kv_cpack.cmake), and the shlibs file is the one above.
set(CPACK_DEBIAN_LIBKV_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_LIBKV_PACKAGE_CONTROL_EXTRA ${kv_debian}/triggers ${kv_debian}/shlibs)
# Description lines: the first is the synopsis (under 80 characters); the rest, at most 79
# characters each, is the long description.
set(kv_descripcion_comun "kv gives console programs written in a plain procedural style typed
singly linked lists, sets with their algebra, keyboard readers with their own
echo and editing, value printers, string utilities, ASCII character classes
and local date-time records, through a C API usable from C and C++.")
set(CPACK_DEBIAN_LIBKV_DESCRIPTION "typed lists, sets and keyboard readers for C console programs
${kv_descripcion_comun}
.
This package holds the shared library.")

set(CPACK_DEBIAN_LIBKV-DEV_PACKAGE_NAME libkv-dev)
set(CPACK_DEBIAN_LIBKV-DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_LIBKV-DEV_PACKAGE_DEPENDS "${kv_paquete_biblioteca} (= ${kv_version_debian})")
set(CPACK_DEBIAN_LIBKV-DEV_DESCRIPTION "typed lists, sets and keyboard readers for C - development files
${kv_descripcion_comun}
.
This package holds what a program is built with: the headers, the static
library, the pkg-config file (kv), the CMake package (find_package(kv), target
kv::kv) and a manual page for each function (kv(7) to begin with).")
