# Install rules: the public headers under include/kv, the library, a CMake package (kv::kv, and
# kv::hpp for the C++ face), kv.pc, the manual pages, and the licence with the history. Every
# installed file finds the others relative to itself, so the tree works wherever it lands:
# `cmake --install --prefix DIR`, the tarball unpacked anywhere. The components are what the
# packages are made of: biblioteca the shared library a program runs with, desarrollo what a
# program is built with, and what a plain install holds beside them (pc, manual, licencia); the
# Debian packages take their own kv.pc, manual and documents (cmake/debian/paquetes.cmake).
include(CMakePackageConfigHelpers)

set(kv_destino_cmake ${CMAKE_INSTALL_LIBDIR}/cmake/kv)
set(kv_destino_pc ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

set(kv_instalados kv kv_hpp)
if(KV_INSTALL_STATIC AND TARGET kv_estatica)
    list(APPEND kv_instalados kv_estatica)
endif()
install(TARGETS ${kv_instalados} EXPORT kvTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT desarrollo
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT biblioteca NAMELINK_COMPONENT desarrollo
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT biblioteca
    PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kv COMPONENT desarrollo)
install(EXPORT kvTargets NAMESPACE kv:: DESTINATION ${kv_destino_cmake} COMPONENT desarrollo)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/kvConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/kvConfig.cmake
    INSTALL_DESTINATION ${kv_destino_cmake})
# find_package(kv 0.1) takes only a 0.1.x (1.2 any 1.x from 1.2 on): cmake/compatibilidad.cmake.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/kvConfigVersion.cmake
    COMPATIBILITY ${KV_COMPATIBILIDAD})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/kvConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/kvConfigVersion.cmake
    DESTINATION ${kv_destino_cmake} COMPONENT desarrollo)

# kv.pc names its directories from ${pcfiledir}, the directory pkg-config found it in; only a
# directory given as an absolute path is written as it is. kv_pc(file prefix) writes one with
# that prefix.
function(kv_ruta_pc variable directorio)
    if(IS_ABSOLUTE "${directorio}")
        set(${variable} "${directorio}" PARENT_SCOPE)
    else()
        set(${variable} "\${prefix}/${directorio}" PARENT_SCOPE)
    endif()
endfunction()
kv_ruta_pc(KV_PC_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
kv_ruta_pc(KV_PC_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")

# A static libkv is C++ code: a C program linked by the C driver adds the C++ runtime and libm.
# A shared libkv carries them itself; beside a static copy, `pkg-config --static` adds them.
get_target_property(kv_tipo_instalado kv TYPE)
if(CMAKE_CXX_COMPILER_ID STREQUAL "AppleClang")
    set(kv_runtime_cxx "-lc++")
elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(kv_runtime_cxx "-lstdc++ -lm")
else()
    set(kv_runtime_cxx "")
endif()
set(KV_PC_LIBS_PRIVATE "")
if(kv_tipo_instalado STREQUAL "STATIC_LIBRARY")
    set(KV_PC_CFLAGS "")
    set(KV_PC_LIBS "")
    if(kv_runtime_cxx)
        set(KV_PC_LIBS " ${kv_runtime_cxx}")
    endif()
else()
    set(KV_PC_CFLAGS " -DKV_SHARED")
    set(KV_PC_LIBS "")
    if(KV_INSTALL_STATIC AND kv_runtime_cxx)
        set(KV_PC_LIBS_PRIVATE "Libs.private: ${kv_runtime_cxx}")
    endif()
endif()
# MinGW: the C++ runtime is linked into the program, which then runs without its DLLs. The
# CMake package says -static, as it names the import library of a libkv.dll by its path; here
# -lkv would then find no libkv.dll.a, so a shared libkv names the runtime's parts instead.
if(MINGW)
    if(kv_tipo_instalado STREQUAL "STATIC_LIBRARY")
        string(APPEND KV_PC_LIBS " -static")
    else()
        string(APPEND KV_PC_LIBS
            " -static-libgcc -static-libstdc++ -Wl,-Bstatic -lstdc++ -lwinpthread -Wl,-Bdynamic")
    endif()
endif()
function(kv_pc archivo prefijo)
    set(KV_PC_PREFIJO "${prefijo}")
    configure_file(${PROJECT_SOURCE_DIR}/cmake/kv.pc.in ${archivo} @ONLY)
endfunction()

if(IS_ABSOLUTE "${kv_destino_pc}")
    set(kv_prefijo_pc "${CMAKE_INSTALL_PREFIX}")
else()
    file(RELATIVE_PATH kv_subida "/raiz/${kv_destino_pc}" "/raiz")
    string(REGEX REPLACE "/$" "" kv_subida "${kv_subida}")
    set(kv_prefijo_pc "\${pcfiledir}/${kv_subida}")
endif()
kv_pc(${CMAKE_CURRENT_BINARY_DIR}/kv.pc "${kv_prefijo_pc}")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/kv.pc DESTINATION ${kv_destino_pc} COMPONENT pc)

# The manual pages as docs/generar.py writes them: a page per module, a page per function,
# kv(7). Windows has no man: its tree has the guide and a LEEME.txt instead
# (cmake/windows/zip.cmake).
if(NOT WIN32)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/man/ DESTINATION ${CMAKE_INSTALL_MANDIR}
        COMPONENT manual)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md
        ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT licencia)
endif()
