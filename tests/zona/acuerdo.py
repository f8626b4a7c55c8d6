#!/usr/bin/env python3
"""The library's reading of local times near every change of offset from 1890 to 2037 in
several zones, against Python's zoneinfo, an independent reading of the same zone files: a
time that happens twice is its earlier instant (fold=0), one that the zone skips is read with
the offset before the change. Usage: acuerdo.py PROGRAM (tests/zona/acuerdo.cpp)."""
import subprocess
import sys
from datetime import datetime, timedelta, timezone

try:
    from zoneinfo import ZoneInfo
except ImportError:
    print("Python's zoneinfo (3.9 or later) is missing: not compared")
    sys.exit(77)

ZONAS = ["Europe/Madrid", "America/New_York", "America/Santiago", "Australia/Lord_Howe",
         "Pacific/Apia", "Europe/London", "America/Sao_Paulo", "Asia/Tehran",
         "America/St_Johns", "Europe/Moscow", "Africa/Casablanca", "Pacific/Chatham"]
UTC = timezone.utc
DESDE = datetime(1890, 1, 2, tzinfo=UTC)
HASTA = datetime(2037, 12, 1, tzinfo=UTC)


def desfase(zona, instante):
    return instante.astimezone(zona).utcoffset()


def cambios(zona):
    """The instants at which the zone's offset changes, found day by day and then halved."""
    dia = timedelta(days=1)
    t = DESDE
    while t < HASTA:
        if desfase(zona, t) != desfase(zona, t + dia):
            bajo, alto = t, t + dia
            while alto - bajo > timedelta(seconds=1):
                medio = bajo + (alto - bajo) / 2
                if desfase(zona, medio) == desfase(zona, bajo):
                    bajo = medio
                else:
                    alto = medio
            yield alto.replace(microsecond=0), desfase(zona, bajo), desfase(zona, alto)
        t += dia


def casos():
    for nombre in ZONAS:
        zona = ZoneInfo(nombre)
        for cambio, antes, despues in cambios(zona):
            bajo = (cambio + min(antes, despues)).replace(tzinfo=None)
            alto = (cambio + max(antes, despues)).replace(tzinfo=None)
            for local in {bajo - timedelta(hours=1), bajo - timedelta(seconds=1), bajo,
                          bajo + (alto - bajo) / 2, alto - timedelta(seconds=1), alto,
                          alto + timedelta(hours=1), bajo + timedelta(days=1)}:
                yield nombre, local.replace(microsecond=0)


def esperado(nombre, local):
    zona = ZoneInfo(nombre)
    instante = int(local.replace(tzinfo=zona, fold=0).timestamp())
    vuelta = datetime.fromtimestamp(instante, zona).replace(tzinfo=None)
    return "%d %s %d" % (instante, vuelta.strftime("%d/%m/%Y %H:%M:%S"), int(vuelta == local))


def main():
    lista = sorted(set(casos()))
    entrada = "".join("%s %d %d %d %d %d %d\n" % (z, l.day, l.month, l.year, l.hour, l.minute,
                                                  l.second) for z, l in lista)
    salida = subprocess.run([sys.argv[1]], input=entrada, capture_output=True, text=True,
                            check=True).stdout.splitlines()
    distintos = 0
    for (nombre, local), obtenido in zip(lista, salida):
        if obtenido != esperado(nombre, local):
            distintos += 1
            if distintos <= 20:
                print("%s %s: kv %s, zoneinfo %s" % (nombre, local, obtenido,
                                                      esperado(nombre, local)))
    if len(salida) != len(lista):
        print("%d answers for %d cases" % (len(salida), len(lista)))
        return 1
    print("%d local times in %d zones: %d differ from zoneinfo" % (len(lista), len(ZONAS),
                                                                    distintos))
    return 1 if distintos else 0


if __name__ == "__main__":
    sys.exit(main())
