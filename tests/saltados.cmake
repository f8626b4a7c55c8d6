# ctest runs this before the tests (-DACCION=empezar) and after them (-DACCION=decir), from
# CTestCustom.cmake: the list of skipped tests (-DLISTA=file) that the tests write, a line
# "name: reason" each, is emptied first and printed last, so a plain ctest run and the test
# workflow say why a test was skipped. Never fails: it only reports.
if(ACCION STREQUAL "empezar")
    file(REMOVE "${LISTA}")
elseif(EXISTS "${LISTA}")
    file(STRINGS "${LISTA}" kv_saltados)
    foreach(kv_saltado IN LISTS kv_saltados)
        # ctest shows what the command writes to standard output, none of its standard error.
        execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "kv: skipped ${kv_saltado}")
    endforeach()
endif()
