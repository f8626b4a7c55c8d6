# Runs an example with its input piped in and compares what it writes, byte for byte, with the
# output it should give.
# cmake -DPROGRAMA=path -DENTRADA=file -DESPERADO=file -DOBTENIDO=file -P correr.cmake
execute_process(COMMAND ${PROGRAMA}
    INPUT_FILE ${ENTRADA}
    OUTPUT_VARIABLE salida
    RESULT_VARIABLE estado
    TIMEOUT 60)
file(READ ${ESPERADO} esperado)
if(NOT estado STREQUAL "0")
    message(FATAL_ERROR "${PROGRAMA} ended with ${estado}; it wrote:\n${salida}")
endif()
if(NOT salida STREQUAL esperado)
    file(WRITE ${OBTENIDO} "${salida}")
    message(FATAL_ERROR "${PROGRAMA} did not write ${ESPERADO}; what it wrote is in "
        "${OBTENIDO} (diff -u ${ESPERADO} ${OBTENIDO}):\n${salida}")
endif()
