# Install rules: the public headers under include/kv, the library, a CMake package (kv::kv)
# and kv.pc. Every installed file finds the others relative to itself, so the tree works
# wherever it lands: `cmake --install --prefix DIR`, a package unpacked into any root.
include(CMakePackageConfigHelpers)

set(kv_destino_cmake ${CMAKE_INSTALL_LIBDIR}/cmake/kv)
set(kv_destino_pc ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS kv EXPORT kvTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kv)
install(EXPORT kvTargets NAMESPACE kv:: DESTINATION ${kv_destino_cmake})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/kvConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/kvConfig.cmake
    INSTALL_DESTINATION ${kv_destino_cmake})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/kvConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/kvConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/kvConfigVersion.cmake
    DESTINATION ${kv_destino_cmake})

# kv.pc names its directories from ${pcfiledir}, the directory pkg-config found it in; only a
# directory given as an absolute path is written as it is.
function(kv_ruta_pc variable directorio)
    if(IS_ABSOLUTE "${directorio}")
        set(${variable} "${directorio}" PARENT_SCOPE)
    else()
        set(${variable} "\${prefix}/${directorio}" PARENT_SCOPE)
    endif()
endfunction()
if(IS_ABSOLUTE "${kv_destino_pc}")
    set(KV_PC_PREFIJO "${CMAKE_INSTALL_PREFIX}")
else()
    file(RELATIVE_PATH kv_subida "/raiz/${kv_destino_pc}" "/raiz")
    string(REGEX REPLACE "/$" "" kv_subida "${kv_subida}")
    set(KV_PC_PREFIJO "\${pcfiledir}/${kv_subida}")
endif()
kv_ruta_pc(KV_PC_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
kv_ruta_pc(KV_PC_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")

# A static libkv is C++ code: a C program linked by the C driver adds the C++ runtime and libm.
# A shared libkv carries them itself.
get_target_property(kv_tipo_instalado kv TYPE)
if(kv_tipo_instalado STREQUAL "STATIC_LIBRARY")
    set(KV_PC_CFLAGS "")
    if(CMAKE_CXX_COMPILER_ID STREQUAL "AppleClang")
        set(KV_PC_LIBS " -lc++")
    elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        set(KV_PC_LIBS " -lstdc++ -lm")
    else()
        set(KV_PC_LIBS "")
    endif()
else()
    set(KV_PC_CFLAGS " -DKV_SHARED")
    set(KV_PC_LIBS "")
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
configure_file(${CMAKE_CURRENT_LIST_DIR}/kv.pc.in ${CMAKE_CURRENT_BINARY_DIR}/kv.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/kv.pc DESTINATION ${kv_destino_pc})
