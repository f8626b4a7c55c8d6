# Install rules: headers under include/kv, the library, a CMake package (kv::kv) and kv.pc.
include(CMakePackageConfigHelpers)

set(kv_destino_cmake ${CMAKE_INSTALL_LIBDIR}/cmake/kv)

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

# pkg-config: a static libkv needs the C++ runtime when a C program links it.
get_target_property(kv_tipo_instalado kv TYPE)
if(kv_tipo_instalado STREQUAL "STATIC_LIBRARY")
    set(KV_PC_CFLAGS "")
    set(KV_PC_LIBS_EXTRA "-lstdc++ -lm")
else()
    set(KV_PC_CFLAGS "-DKV_SHARED")
    set(KV_PC_LIBS_EXTRA "")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/kv.pc.in ${CMAKE_CURRENT_BINARY_DIR}/kv.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/kv.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
