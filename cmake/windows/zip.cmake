# What a Windows tree holds beside the library, its headers, kv.pc and the CMake package: the
# demonstration and the example programs as .exe in bin/ (linked with their runtime, so they
# run without DLLs beside them), the students' guide in doc/, the licence and LEEME.txt, which
# says how to compile a program against the tree. `cpack -G ZIP` of a MinGW build makes
# kv-<version>-win64.zip of it, a folder of that name inside.
set(kv_programas_windows "")
if(TARGET conjuntoElemento)
    list(APPEND kv_programas_windows conjuntoElemento)
endif()
if(KV_BUILD_EXAMPLES)
    # Whatever examples/ builds, C and C++ alike.
    get_property(kv_ejemplos DIRECTORY ${PROJECT_SOURCE_DIR}/examples PROPERTY BUILDSYSTEM_TARGETS)
    foreach(kv_ejemplo IN LISTS kv_ejemplos)
        get_target_property(kv_tipo_ejemplo ${kv_ejemplo} TYPE)
        if(kv_tipo_ejemplo STREQUAL "EXECUTABLE")
            list(APPEND kv_programas_windows ${kv_ejemplo})
        endif()
    endforeach()
endif()
if(kv_programas_windows)
    install(TARGETS ${kv_programas_windows} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        COMPONENT ejemplos)
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/LEEME.txt.in ${CMAKE_CURRENT_BINARY_DIR}/LEEME.txt @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/LEEME.txt DESTINATION . COMPONENT licencia)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt COMPONENT licencia)
install(FILES ${PROJECT_SOURCE_DIR}/docs/guia.md ${PROJECT_SOURCE_DIR}/docs/formulario.svg
    DESTINATION doc COMPONENT licencia)
