# The plain references (referencias.cpp), for the tests, the benchmarks and the fuzz targets.
# An object library of its own: the tests link it beside the failure switch of kv_prueba_soporte,
# the benchmarks and fuzz targets without it (no malloc wrap). It only sees the library's
# headers; the program that links it links the library.
include_guard(GLOBAL)

add_library(kv_referencias OBJECT ${CMAKE_CURRENT_LIST_DIR}/referencias.cpp)
target_include_directories(kv_referencias
    PUBLIC ${CMAKE_CURRENT_LIST_DIR}
    PRIVATE ${PROJECT_SOURCE_DIR}/include/kv ${PROJECT_BINARY_DIR}/include/kv
            ${PROJECT_SOURCE_DIR}/src/interno)
kv_opciones_internas(kv_referencias)
