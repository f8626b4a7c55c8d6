#!/usr/bin/env python3
"""Prints the scaling table of bench_kv: time at 4n over time at n, and the plain baseline's
time over the library's, from Google Benchmark's JSON output (medians when repeated).

    bench_kv --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
             --benchmark_format=json > bench.json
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


def tiempos(ruta):
    datos = json.load(open(ruta))
    resultado = {}
    for b in datos["benchmarks"]:
        if b.get("aggregate_name", "median") != "median":
            continue
        nombre, _, n = b["run_name"].rpartition("/")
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


if __name__ == "__main__":
    main()
