# The version rule as find_package(kv X.Y) applies it: the package's version file, given the
# version asked for, says whether this kv is compatible. First the file the build wrote
# (ARCHIVO, for VERSION), then the rule of cmake/compatibilidad.cmake at versions before and
# after 1.0, each written as the install rules write it.
# cmake -DARCHIVO=kvConfigVersion.cmake -DVERSION=0.1.0 -DREGLA=compatibilidad.cmake -P probar.cmake
include(CMakePackageConfigHelpers)

set(kv_fallos 0)

# Whether the version file takes the version asked for, as find_package asks it.
function(kv_toma archivo pedida esperado)
    string(REPLACE "." ";" partes "${pedida}.0.0.0")
    list(GET partes 0 PACKAGE_FIND_VERSION_MAJOR)
    list(GET partes 1 PACKAGE_FIND_VERSION_MINOR)
    list(GET partes 2 PACKAGE_FIND_VERSION_PATCH)
    set(PACKAGE_FIND_VERSION "${pedida}")
    set(PACKAGE_FIND_NAME kv)
    set(CMAKE_SIZEOF_VOID_P 8)
    unset(PACKAGE_VERSION_COMPATIBLE)
    include("${archivo}")
    if(PACKAGE_VERSION_COMPATIBLE)
        set(dado SI)
    else()
        set(dado NO)
    endif()
    if(NOT dado STREQUAL esperado)
        message(NOTICE "find_package(kv ${pedida}) of kv ${PACKAGE_VERSION}: ${dado}, "
            "expected ${esperado}")
        math(EXPR kv_fallos "${kv_fallos} + 1")
        set(kv_fallos ${kv_fallos} PARENT_SCOPE)
    endif()
endfunction()

# The version file that the install rules would write for a kv of this version, whose
# compatible series (the SONAME's number, the symbols' node) must be serie.
function(kv_archivo_de version serie salida)
    string(REPLACE "." ";" partes "${version}")
    list(GET partes 0 PROJECT_VERSION_MAJOR)
    list(GET partes 1 PROJECT_VERSION_MINOR)
    include("${REGLA}")
    if(NOT KV_SERIE STREQUAL serie OR NOT KV_NODO STREQUAL "KV_${serie}")
        message(NOTICE "kv ${version}: series ${KV_SERIE} (node ${KV_NODO}), expected ${serie}")
        math(EXPR kv_fallos "${kv_fallos} + 1")
        set(kv_fallos ${kv_fallos} PARENT_SCOPE)
    endif()
    write_basic_package_version_file("${salida}" VERSION ${version}
        COMPATIBILITY ${KV_COMPATIBILIDAD})
endfunction()

# Before 1.0 a minor version may break: only 0.N.x, at least the patch asked for.
set(kv_tabla_0 0.3:SI 0.3.0:SI 0.3.2:SI 0.3.3:NO 0.2:NO 0.4:NO 0:NO 1.0:NO)
# From 1.0 only a major version may break: any 1.x from the one asked for.
set(kv_tabla_1 1:SI 1.0:SI 1.4:SI 1.4.2:SI 1.5:NO 0.9:NO 2.0:NO)

set(kv_dir "${CMAKE_CURRENT_BINARY_DIR}/kv_version_probe")
kv_archivo_de(0.3.2 0.3 "${kv_dir}/v0.cmake")
foreach(fila IN LISTS kv_tabla_0)
    string(REPLACE ":" ";" fila "${fila}")
    kv_toma("${kv_dir}/v0.cmake" ${fila})
endforeach()
kv_archivo_de(1.4.2 1 "${kv_dir}/v1.cmake")
foreach(fila IN LISTS kv_tabla_1)
    string(REPLACE ":" ";" fila "${fila}")
    kv_toma("${kv_dir}/v1.cmake" ${fila})
endforeach()

# The file of this build: its own series and no other.
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)" serie "${VERSION}")
math(EXPR siguiente "${CMAKE_MATCH_2} + 1")
kv_toma("${ARCHIVO}" "${serie}" SI)
kv_toma("${ARCHIVO}" "${VERSION}" SI)
if(CMAKE_MATCH_1 EQUAL 0)
    kv_toma("${ARCHIVO}" "0.${siguiente}" NO)
endif()
math(EXPR mayor_siguiente "${CMAKE_MATCH_1} + 1")
kv_toma("${ARCHIVO}" "${mayor_siguiente}.0" NO)

file(REMOVE_RECURSE "${kv_dir}")
if(kv_fallos GREATER 0)
    message(FATAL_ERROR "the version rule failed ${kv_fallos} cases")
endif()
message(STATUS "the version rule: find_package takes the versions it should")
