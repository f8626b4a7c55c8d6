#!/usr/bin/env python3
"""Prints the tables of bench_kv from Google Benchmark's JSON output (medians when repeated):
the scaling table (time at 4n over time at n, and the plain baseline's time over the
library's), then the floor table (the library's time over that of the least costly way to do
the same work on the same data, written in the benchmark itself).

    bench_kv --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true \
             --benchmark_report_aggregates_only=true --benchmark_format=json > bench.json
    python3 bench/proporciones.py bench.json
"""
import json
import sys

# Each measured operation, with the plain baseline that does the same work.
PARES = [
    ("listaInsertarN", "BM_InsertarN", "BM_InsertarUnoAUno"),
    ("listaAgregarLista", "BM_AgregarLista", "BM_AgregarListaUnoAUno"),
    ("listaAgregarVector", "BM_AgregarVector", "BM_AgregarVectorUnoAUno"),
    ("listaDesdeCSV", "BM_DesdeCSV", "BM_DesdeCSVUnoAUno"),
    ("listaOrdenar (ints)", "BM_Ordenar", "BM_OrdenarPorIntercambio"),
    ("conjuntoUnion", "medirAlgebra/conjuntoUnion", "medirAlgebra/conjuntoUnion_plano"),
    ("conjuntoInterseccion", "medirAlgebra/conjuntoInterseccion",
     "medirAlgebra/conjuntoInterseccion_plano"),
    ("conjuntoDiferencia", "medirAlgebra/conjuntoDiferencia", "medirAlgebra/conjuntoDiferencia_plano"),
    ("conjuntoDiferenciaSimetrica", "medirAlgebra/conjuntoDiferenciaSimetrica",
     "medirAlgebra/conjuntoDiferenciaSimetrica_plano"),
    ("conjuntoDisjunto", "medirDisjunto/conjuntoDisjunto", "medirDisjunto/conjuntoDisjunto_plano"),
    ("conjuntoProductoCartesiano", "medirProducto/conjuntoProductoCartesiano",
     "medirProducto/conjuntoProductoCartesiano_plano"),
    ("cadenaReemplazar, scattered", "BM_ReemplazarDispersas", "BM_ReemplazarDispersasSencillo"),
    ("cadenaReemplazar, nested", "BM_ReemplazarAnidadas", "BM_ReemplazarAnidadasSencillo"),
]

# Each operation measured against its floor, the same work done by hand; a fifth item is the size
# of a benchmark that takes no argument (8 MB when there is none).
SUELOS = [
    ("conjuntoInsertar, filling a set", "BM_ConjuntoInsertar", "BM_ConjuntoInsertarSuelo",
     "one walk that compares and keeps the last node"),
    ("listaInvertir", "BM_Invertir", "BM_InvertirSuelo", "relinking the nodes"),
    ("kv::lista, it = erase(it) to the end", "BM_CaraEraseCadaUno", "BM_StdListEraseCadaUno",
     "std::list<kv::valor>'s same loop"),
    ("listaOrdenar, ints", "BM_OrdenarValores<int>", "BM_OrdenarValoresSuelo<int>",
     "std::sort of a contiguous copy, written back"),
    ("listaOrdenar, doubles", "BM_OrdenarValores<double>", "BM_OrdenarValoresSuelo<double>",
     "std::sort of a contiguous copy, written back"),
    ("listaOrdenar, doubles, a tenth 0.0 or -0.0", "BM_OrdenarDoblesConCeros",
     "BM_OrdenarDoblesConCerosSuelo", "std::sort of a contiguous copy, written back"),
    ("listaOrdenar, strings", "BM_OrdenarValores<std::string>",
     "BM_OrdenarValoresSuelo<std::string>", "std::sort of a contiguous copy, written back"),
    ("cadenaContiene without case", "BM_ContieneSinCaso", "BM_ContieneSinCasoSuelo", "strcasestr"),
    ("cadenaContieneUltima without case", "BM_ContieneUltimaSinCaso",
     "BM_ContieneUltimaSinCasoSuelo", "strcasestr from past each match"),
    ("leerCadena, piped lines", "BM_LeerCadenaPorTuberia", "BM_LeerCadenaPorTuberiaSuelo",
     "fgets and fputs of the same lines", "10^5"),
    ("leerEntero, piped lines", "BM_LeerEnteroPorTuberia", "BM_LeerEnteroPorTuberiaSuelo",
     "fgets and fputs of the same lines", "10^5"),
]


def tiempos(ruta):
    datos = json.load(open(ruta))
    resultado = {}
    for b in datos["benchmarks"]:
        if b.get("aggregate_name", "median") != "median":
            continue
        nombre, _, n = b["run_name"].rpartition("/")
        if not n.isdigit():  # a benchmark without an argument
            nombre, n = b["run_name"], "0"
        resultado.setdefault(nombre, {})[int(n)] = b["real_time"]
    return resultado


def main():
    t = tiempos(sys.argv[1])
    print("| operation | n | 4n/n | plain 4n/n | plain / kv at n | plain / kv at 4n |")
    print("|---|---|---|---|---|---|")
    for titulo, rapido, plano in PARES:
        if rapido not in t or plano not in t:
            continue
        n = min(set(t[rapido]) & set(t[plano]))
        cuatro = 4 * n
        if cuatro not in t[rapido] or cuatro not in t[plano]:
            continue
        r, p = t[rapido], t[plano]
        print(f"| {titulo} | {n} | {r[cuatro] / r[n]:.1f} | {p[cuatro] / p[n]:.1f} "
              f"| {p[n] / r[n]:.0f}x | {p[cuatro] / r[cuatro]:.0f}x |")
    print()
    print("| operation | n | floor | kv / floor |")
    print("|---|---|---|---|")
    for titulo, rapido, suelo, como, *sinArgumento in SUELOS:
        if rapido not in t or suelo not in t:
            continue
        for n in sorted(set(t[rapido]) & set(t[suelo])):
            tamano = (sinArgumento or ["8 MB"])[0] if n == 0 else str(n)
            print(f"| {titulo} | {tamano} | {como} | {t[rapido][n] / t[suelo][n]:.1f}x |")


if __name__ == "__main__":
    main()
