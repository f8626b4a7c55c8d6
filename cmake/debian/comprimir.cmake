# The manual pages and the changelogs of the Debian packages, compressed as Debian wants:
# gzip -9n, so the package does not change with the time it was built. A page that only
# points at another (".so man3/kvlists.3") becomes a link to that page, compressed.
# cmake -DMAN=docs/man -DDESTINO=dir -DCHANGELOG=CHANGELOG.md -DCHANGELOG_DEBIAN=changelog
#       -P comprimir.cmake
function(comprimir origen destino)
    execute_process(COMMAND gzip -9nc ${origen} OUTPUT_FILE ${destino} RESULT_VARIABLE fallo)
    if(fallo)
        message(FATAL_ERROR "gzip ${origen}: ${fallo}")
    endif()
endfunction()

file(REMOVE_RECURSE ${DESTINO}/man)
file(GLOB paginas RELATIVE ${MAN} ${MAN}/man*/*)
foreach(pagina IN LISTS paginas)
    get_filename_component(seccion ${pagina} DIRECTORY)
    file(MAKE_DIRECTORY ${DESTINO}/man/${seccion})
    file(READ ${MAN}/${pagina} texto)
    if(texto MATCHES "^\\.so ([^\n]+)\n$")
        get_filename_component(seccion_destino ${CMAKE_MATCH_1} DIRECTORY)
        get_filename_component(nombre_destino ${CMAKE_MATCH_1} NAME)
        if(seccion_destino STREQUAL seccion)
            set(enlace ${nombre_destino}.gz)
        else()
            set(enlace ../${CMAKE_MATCH_1}.gz)
        endif()
        file(CREATE_LINK ${enlace} ${DESTINO}/man/${pagina}.gz SYMBOLIC)
    else()
        comprimir(${MAN}/${pagina} ${DESTINO}/man/${pagina}.gz)
    endif()
endforeach()
comprimir(${CHANGELOG} ${DESTINO}/changelog.gz)
comprimir(${CHANGELOG_DEBIAN} ${DESTINO}/changelog.Debian.gz)
