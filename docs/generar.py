#!/usr/bin/env python3
"""Writes docs/<module>.md from the comments of the public headers in include/kv/.

Run from anywhere: python3 docs/generar.py. The headers are the source of truth; the
reference pages are regenerated from them and committed beside them.
"""
import pathlib
import re

RAIZ = pathlib.Path(__file__).resolve().parent.parent
MODULOS = [
    ("kvvalor", "Typed values"),
    ("kvlists", "Typed lists"),
    ("kvsets", "Sets"),
    ("kvstdio", "Console input and output"),
    ("kvstring", "Strings"),
    ("kvchar", "Characters"),
    ("kvtime", "Date and time"),
    ("kvtipos", "Checked typed values"),
    ("kvversion", "Version"),
]

# A comment that opens its line; one behind code on the same line (a field's range, say)
# belongs to that code and stays in it.
COMENTARIO = re.compile(r"^[ \t]*/\*(.*?)\*/", re.S | re.M)


def version() -> dict:
    """The version numbers of project(VERSION) in CMakeLists.txt, the one place they are kept."""
    texto = (RAIZ / "CMakeLists.txt").read_text()
    numero = re.search(r"project\(\s*kv\s+VERSION\s+(\d+)\.(\d+)\.(\d+)", texto)
    mayor, menor, parche = numero.groups()
    return {"PROJECT_VERSION": f"{mayor}.{menor}.{parche}", "PROJECT_VERSION_MAJOR": mayor,
            "PROJECT_VERSION_MINOR": menor, "PROJECT_VERSION_PATCH": parche}


def cabeceras() -> dict:
    """Every public header by name and its text; a header that the build writes from a
    template (name.h.in) is given as configure_file writes it."""
    kv = RAIZ / "include" / "kv"
    textos = {p.name: p.read_text() for p in kv.glob("*.h")}
    valores = version()
    for plantilla in kv.glob("*.h.in"):
        textos[plantilla.name[:-3]] = re.sub(
            r"@(\w+)@", lambda m: valores[m.group(1)], plantilla.read_text())
    return dict(sorted(textos.items()))


def limpiar(comentario: str) -> str:
    lineas = []
    for linea in comentario.strip("\n").splitlines():
        linea = re.sub(r"^\s*\* ?", "", linea) if linea.lstrip().startswith("*") else linea.strip()
        lineas.append(linea.rstrip())
    while lineas and not lineas[0]:
        lineas.pop(0)
    while lineas and not lineas[-1]:
        lineas.pop()
    return "\n".join(lineas)


def como_markdown(texto: str) -> str:
    """Indented runs (examples) become code blocks; the rest stays prose."""
    salida, bloque = [], []
    for linea in texto.splitlines() + [""]:
        if linea.startswith("    "):
            bloque.append(linea[4:])
            continue
        if bloque:
            salida += ["```c"] + bloque + ["```"]
            bloque = []
        salida.append(linea)
    return "\n".join(salida).strip()


def elementos(modulo: str) -> tuple:
    """The header of a module read into its introduction and its items, in the header's order:
    ("seccion", title, text), ("funciones", names, declarations, text), ("codigo", code, names
    of its function-like macros, text) and ("texto", text)."""
    texto = cabeceras()[f"{modulo}.h"]
    introduccion = ""
    primero = COMENTARIO.search(texto)
    if primero:
        partes = limpiar(primero.group(1)).split("\n", 1)
        introduccion = partes[1] if len(partes) > 1 else partes[0]
        texto_resto = texto[primero.end():]
    else:
        texto_resto = texto
    items = []
    comentarios = list(COMENTARIO.finditer(texto_resto))
    for i, m in enumerate(comentarios):
        fin = comentarios[i + 1].start() if i + 1 < len(comentarios) else len(texto_resto)
        codigo = texto_resto[m.end():fin]
        codigo = codigo.split("#ifdef __cplusplus")[0]
        if codigo.lstrip().startswith("#ifndef"):
            codigo = codigo[:codigo.index("#endif") + len("#endif")] if "#endif" in codigo else codigo
        else:
            codigo = codigo.split("#endif")[0]
        codigo = codigo.strip()
        comentario = limpiar(m.group(1))
        seccion = re.match(r"-+ (.+?) -+(?:\n|$)", comentario)
        if seccion and seccion.group(1).startswith("Workings"):
            # What follows is how the header does its work, not what a program calls.
            break
        if seccion:
            # A ruler may open a comment that introduces its section.
            items.append(("seccion", seccion.group(1), comentario[seccion.end():].strip("\n")))
        elif codigo.startswith("KV_API"):
            decls = [re.sub(r"\s+", " ", d.strip()).replace("KV_API ", "")
                     for d in codigo.split(";") if d.strip()]
            nombres = [re.search(r"(\w+)\s*\(", d).group(1) for d in decls]
            items.append(("funciones", nombres, decls, comentario))
        elif codigo and not codigo.startswith(("extern", "#include")):
            macros = re.findall(r"^[ \t]*#[ \t]*define[ \t]+(\w+)\(", codigo, re.M)
            items.append(("codigo", codigo, macros, comentario))
        elif not codigo:
            # A comment on its own speaks of the declarations after it.
            items.append(("texto", comentario))
    return introduccion, items


def pagina(modulo: str, titulo: str) -> str:
    introduccion, items = elementos(modulo)
    partes = [f"# {modulo}: {titulo}", "",
              f"Header: `{modulo}.h`. Generated from the header's comments by `docs/generar.py`.", ""]
    if introduccion:
        partes += [como_markdown(introduccion), ""]
    for item in items:
        if item[0] == "seccion":
            partes += [f"## {item[1]}", ""]
            if item[2]:
                partes += [como_markdown(item[2]), ""]
        elif item[0] == "funciones":
            partes += ["### " + ", ".join(f"`{n}`" for n in item[1]), "", "```c"]
            partes += [d + ";" for d in item[2]]
            partes += ["```", "", como_markdown(item[3]), ""]
        elif item[0] == "codigo":
            partes += ["```c", item[1], "```", "", como_markdown(item[3]), ""]
        else:
            partes += [como_markdown(item[1]), ""]
    return "\n".join(partes).rstrip() + "\n"


# ---- Manual pages ---------------------------------------------------------------------------
# A page in section 3 per module, kvlists(3) say, the overview of its header; a page of its own
# for each public function, listaInsertar(3) say, cut from the same comment; and kv(7), the
# overview of the library. The checked entry points of the macro layer (kv_listaInsertar, ...)
# are how kvtipos.h works, not what a program calls: kvtipos(3) names them, and they have no
# page. The pages are written into docs/man/, as man -M docs/man reads them, and installed from
# there.

def roff(texto: str) -> str:
    """Text as troff reads it literally: backslashes and a leading dot or quote escaped, and
    the quotes and hyphens of code kept the ASCII characters a reader copies."""
    texto = texto.replace("\\", "\\e").replace("-", "\\-")
    texto = texto.replace("'", "\\(aq").replace("`", "\\(ga")
    # troff reads bytes: a character outside ASCII is named by its code point.
    texto = "".join(c if ord(c) < 128 else f"\\[u{ord(c):04X}]" for c in texto)
    return "\n".join("\\&" + linea if linea.startswith((".", "\\(aq")) else linea
                     for linea in texto.splitlines())


def como_roff(texto: str) -> list:
    """Prose as filled paragraphs, "- " lines as a bulleted list, indented runs (examples)
    verbatim, as como_markdown reads them."""
    salida, bloque, en_lista = [".PP"], [], False
    for linea in texto.splitlines() + [""]:
        if linea.startswith("    "):
            bloque.append(linea[4:])
            continue
        if bloque:
            salida += [".PP", ".RS 4", ".nf"] + [roff(b) if b else "" for b in bloque]
            salida += [".fi", ".RE", ".PP"]
            bloque, en_lista = [], False
        if not linea.strip():
            if salida[-1] != ".PP":
                salida.append(".PP")
            en_lista = False
        elif linea.startswith("- "):
            salida += [".IP \\(bu 2", roff(linea[2:])]
            en_lista = True
        elif en_lista and linea.startswith("  "):
            salida.append(roff(linea.strip()))
        else:
            salida.append(roff(linea.strip()))
    while salida and salida[-1] == ".PP":
        salida.pop()
    return salida


def codigo_roff(lineas: list) -> list:
    return [".PP", ".RS 4", ".nf"] + [roff(linea) for linea in lineas] + [".fi", ".RE"]


def cabecera_roff(nombre: str, seccion: str) -> list:
    return [f'.TH {nombre.upper()} {seccion} "" "kv {version()["PROJECT_VERSION"]}" '
            '"kv library functions"',
            # Function names fill the text: they are not to be broken at a line's end.
            ".nh"]


def manual(modulo: str, titulo: str) -> str:
    introduccion, items = elementos(modulo)
    resumen = cabeceras()[f"{modulo}.h"]
    primero = COMENTARIO.search(resumen)
    linea = limpiar(primero.group(1)).split("\n", 1)[0] if primero else f"{modulo}: {titulo}"
    descripcion = linea.split(":", 1)[1].strip().rstrip(".") if ":" in linea else titulo
    partes = [f".\\\" Generated from include/kv/{modulo}.h by docs/generar.py: do not edit."]
    partes += cabecera_roff(modulo, "3")
    # A function's summary line (whatis, apropos) is its own page's; the module's page names
    # only what has no page of its own.
    sin_pagina = entradas_comprobadas() if modulo == "kvtipos" else []
    partes += [".SH NAME", roff(", ".join([modulo] + sin_pagina) + " - " + descripcion)]
    partes += [".SH SYNOPSIS", ".nf", roff(f"#include <{modulo}.h>"), ".fi"]
    partes += [".PP", "Link with \\fI\\-lkv\\fP (\\fBpkg\\-config \\-\\-libs kv\\fP)."]
    partes += [".SH DESCRIPTION"] + (como_roff(introduccion) if introduccion else [])
    for item in items:
        if item[0] == "seccion":
            partes += [".SH " + roff(item[1].upper())]
            if item[2]:
                partes += como_roff(item[2])
        elif item[0] == "funciones":
            partes += [".SS " + roff(", ".join(item[1]))]
            partes += codigo_roff([d + ";" for d in item[2]]) + como_roff(item[3])
        elif item[0] == "codigo":
            partes += codigo_roff(item[1].splitlines()) + como_roff(item[3])
        else:
            partes += como_roff(item[1])
    partes += [".SH SEE ALSO", ", ".join(
        ["\\fBkv\\fP(7)"] + [f"\\fB{m}\\fP(3)" for m, _ in MODULOS if m != modulo])]
    return "\n".join(partes) + "\n"


def entradas_comprobadas() -> list:
    """The checked entry points of the macro layer, in the headers' order: the functions
    declared after a header's "Workings" ruler, beside the macros that call them."""
    nombres = []
    for texto in cabeceras().values():
        for obra in re.findall(r"^/\* -+ Workings.*", texto, re.S | re.M):
            nombres += re.findall(r"^\s*KV_API\b[^;(]*?(\w+)\s*\(", obra, re.M)
    return nombres


def funciones_de(modulo: str) -> list:
    """The public functions of a module in the header's order, each as (name, declaration,
    comment, its section's title and introduction, the other functions of that section, the
    enums of the codes it takes or gives)."""
    seccion, filas = ("", ""), []
    for item in elementos(modulo)[1]:
        if item[0] == "seccion":
            seccion = (item[1], item[2])
        elif item[0] == "funciones":
            filas += [(n, d, item[3], seccion) for n, d in zip(item[1], item[2])]
    nombres = [n for n, _, _, _ in filas]

    def vecinos(i: int, seccion: tuple) -> list:
        # A function alone in its section is seen with the ones beside it in the header.
        suyos = [m for m, _, _, t in filas if t == seccion and m != nombres[i]]
        return suyos or [nombres[j] for j in (i - 1, i + 1) if 0 <= j < len(nombres)]

    enums = [(item[1], item[3]) for item in elementos(modulo)[1]
              if item[0] == "codigo" and item[1].startswith("enum")]
    return [(n, d, c, s, vecinos(i, s), [e for e, ce in enums if nombra(e, ce, n, d, c)])
            for i, (n, d, c, s) in enumerate(filas)]


def nombra(codigo: str, su_comentario: str, nombre: str, declaracion: str,
           comentario: str) -> bool:
    """Whether an enum's named codes are what the function takes or gives: its comment names
    the function or one of its parameters (conCaso), or the function's names a code."""
    parametros = re.findall(r"(\w+)\s*(?:,|\))", declaracion.split("(", 1)[1])
    codigos = re.findall(r"\b([A-Z][A-Z0-9_]+)\s*=", codigo)
    palabras = set(re.findall(r"\w+", su_comentario))
    return (nombre in palabras or any(p in palabras for p in parametros)
            or any(re.search(rf"\b{c}\b", comentario) for c in codigos))


# A sentence ends at a full stop followed by white space and what opens a sentence.
FIN_DE_FRASE = re.compile(r"(?<=[.])\s+(?=[A-Z0-9*\"'(])")
# What a sentence on the result or on cost and ownership begins with or holds.
DE_RESULTADO = re.compile(
    r"^(Returns|Gives|The result)\b|\b(returns|gives|the result)\b|\bgive (null|-?[0-9])")
DE_COSTE = re.compile(r"^Cost\b")
DE_PROPIEDAD = re.compile(r"\b(free|freed|released|owns|Block of|block of)\b")
# A description that opens with a verb says what the call does; one that opens with a noun
# (The number of..., 1 when..., strtod of...) says what it gives.
VERBO = re.compile(r"^[A-Z][a-z]+(s|es)\b")
NO_VERBOS = {"As", "Its", "This", "Ints", "Strings", "Doubles", "Chars", "Positions"}


def frases(texto: str) -> list:
    """The sentences of a paragraph; a full stop inside a quoted text ("Error. No se pudo
    ...") ends none."""
    salida, desde = [], 0
    for corte in FIN_DE_FRASE.finditer(texto):
        if texto.count('"', 0, corte.start()) % 2 == 0:
            salida.append(texto[desde:corte.start()])
            desde = corte.end()
    return [f for f in salida + [texto[desde:]] if f]


def partes_de(comentario: str) -> list:
    """A comment as paragraphs, each ("frases", sentences) or ("tal cual", text): an example
    or a bulleted list is kept whole."""
    partes = []
    for parrafo in re.split(r"\n\s*\n", comentario):
        lineas = parrafo.splitlines()
        if any(l.startswith(("    ", "- ")) for l in lineas):
            partes.append(("tal cual", parrafo))
        else:
            texto = " ".join(l.strip() for l in lineas)
            partes.append(("frases", frases(texto)))
    return partes


def de_resultado(frase: str) -> bool:
    """Whether the sentence says what the call gives; an aside in parentheses (an example,
    "given 9999999999 it returns 999999999") does not make it one."""
    return bool(DE_RESULTADO.search(re.sub(r"\([^()]*\)", "", frase)))


def abre_con_verbo(frase: str) -> bool:
    verbo = VERBO.match(frase)
    return bool(verbo) and verbo.group(0) not in NO_VERBOS


def repartir(comentario: str, devuelve_algo: bool) -> tuple:
    """The comment's text for DESCRIPTION, its sentences on the result for RETURN VALUE and
    those on cost and ownership for NOTES. A comment that opens with what the call gives (The
    text without any blank.), or is all result, has it in the description too."""
    descripcion, resultado, notas = [], [], []
    primera = True
    for n, (clase, contenido) in enumerate(partes_de(comentario)):
        if clase == "tal cual":
            descripcion.append(contenido)
            continue
        parrafo = []
        for frase in contenido:
            if DE_COSTE.match(frase) or (not primera and DE_PROPIEDAD.search(frase)
                                         and not de_resultado(frase)):
                notas.append(frase)
            elif devuelve_algo and primera and (not abre_con_verbo(frase)
                                                or de_resultado(frase)):
                # The first sentence says what the call is: the description opens with it
                # even when it says what the call gives.
                resultado.append(frase)
                parrafo.append(frase)
            elif devuelve_algo and n == 0 and de_resultado(frase):
                # A later paragraph is a topic of its own (Runs that would not end): it
                # stays whole.
                resultado.append(frase)
            else:
                parrafo.append(frase)
            primera = False
        if parrafo:
            descripcion.append(" ".join(parrafo))
    if not descripcion:
        descripcion = [" ".join(resultado)]
    return "\n\n".join(descripcion), resultado, notas


def hasta(frase: str, cortes: tuple) -> str:
    """The sentence up to the first of cortes that stands outside parentheses."""
    hondo = 0
    for i, c in enumerate(frase):
        hondo += {"(": 1, ")": -1}.get(c, 0)
        if hondo == 0 and frase.startswith(cortes, i):
            return frase[:i]
    return frase


def resumen_de(comentario: str) -> str:
    """The NAME line's summary: the comment's first sentence up to its first clause, and
    without its asides when it is still long; a capital that only opens the sentence is made
    small, as NAME lines are written."""
    frase = frases(" ".join(comentario.split("\n\n")[0].split()))[0].rstrip(".")
    corta = hasta(frase, ("; ", ": "))
    if len(corta) > 72:
        corta = re.sub(r" \([^()]*\)", "", corta)
    if len(corta) > 72:
        corta = hasta(corta, (", ",))
    if re.match(r"[A-Z][a-z]*\b", corta) and not corta.startswith("A to "):
        corta = corta[0].lower() + corta[1:]
    return corta.rstrip(":")


def manual_de_funcion(modulo: str, nombre: str, declaracion: str, comentario: str,
                      seccion: tuple, vecinos: list, codigos: list) -> str:
    devuelve_algo = not re.match(r"void\s+\w+\s*\(", declaracion)
    descripcion, resultado, notas = repartir(comentario, devuelve_algo)
    titulo, introduccion = seccion
    regla = re.match(r"(.+?) \((.+)\)$", titulo)
    if regla:
        notas.append(f"As every call under \"{regla.group(1)}\" in {modulo}(3): "
                     f"{regla.group(2)}.")
    partes = [f".\\\" Generated from include/kv/{modulo}.h by docs/generar.py: do not edit."]
    partes += cabecera_roff(nombre, "3")
    partes += [".SH NAME", roff(f"{nombre} - {resumen_de(comentario)}")]
    partes += [".SH SYNOPSIS", ".nf", roff(f"#include <{modulo}.h>"), ""]
    partes += [roff(linea) for codigo in codigos for linea in codigo.splitlines() + [""]]
    partes += [roff(declaracion + ";"), ".fi", ".PP",
               "Link with \\fI\\-lkv\\fP (\\fBpkg\\-config \\-\\-libs kv\\fP)."]
    partes += [".SH DESCRIPTION"] + como_roff(descripcion)
    if introduccion:
        # What the header says of the whole section holds for this call as well.
        partes += [".PP", f"Every call under \"{roff(titulo)}\" in {modulo}.h:"]
        partes += como_roff(introduccion)
    partes += [".PP", f"What every call of {modulo}.h shares (null pointers, cost, threads) is "
               f"in \\fB{modulo}\\fP(3)."]
    partes += [".SH RETURN VALUE"]
    if not devuelve_algo:
        partes += [".PP", f"\\fB{nombre}\\fP() returns no value."]
    elif resultado:
        partes += como_roff(" ".join(resultado))
    else:
        partes += [".PP", "As the description says."]
    if notas:
        partes += [".SH NOTES"] + como_roff("\n\n".join(notas))
    partes += [".SH SEE ALSO", ", ".join(
        [f"\\fB{modulo}\\fP(3)"] + [f"\\fB{v}\\fP(3)" for v in vecinos] + ["\\fBkv\\fP(7)"])]
    return "\n".join(partes) + "\n"


def resumen_kv() -> str:
    """kv(7): what the library is, its headers, how to build against it, and the pages."""
    partes = ['.\\" Generated by docs/generar.py: do not edit.'] + cabecera_roff("kv", "7")
    partes += [".SH NAME", "kv \\- utility library for console programs: typed lists, sets, "
               "keyboard readers, strings, dates"]
    partes += [".SH SYNOPSIS", ".nf"]
    partes += [roff(f"#include <{m}.h>") for m, _ in MODULOS]
    partes += [".fi", ".PP", "cc app.c $(pkg\\-config \\-\\-cflags \\-\\-libs kv)"]
    partes += [".SH DESCRIPTION", ".PP",
               "kv gives console programs written in a plain procedural style typed singly "
               "linked lists and sets built on them, value printers and keyboard readers with "
               "their own echo and editing, string utilities, ASCII character classes and "
               "local date\\-time records, through a C API usable from C and C++ "
               "(\\fBkv.hpp\\fP, C++20, is a C++ face over it). Every header states, for "
               "each call, what it does, what it gives on refusal or failure, who owns what "
               "it returns and what it costs.",
               ".PP",
               "A call that refuses or fails changes nothing: the list, set or buffer stays "
               "exactly as it was. Every block handed to the caller comes from \\fBmalloc\\fP "
               "and is released with \\fBfree\\fP (a list's nodes with "
               "\\fBlistaVaciar\\fP(3)). No call lets a C++ exception out.",
               ".SH MODULES",
               ".PP",
               "Each module's page is the overview of its header, with every declaration; each "
               "function has a page of its own too, such as \\fBlistaInsertar\\fP(3)."]
    for modulo, titulo in MODULOS:
        partes += [".TP", f"\\fB{modulo}\\fP(3)", roff(titulo)]
    partes += [".SH BUILDING AGAINST KV", ".PP",
               "With pkg\\-config: \\fBpkg\\-config \\-\\-cflags \\-\\-libs kv\\fP; "
               "a static library also needs \\fB\\-\\-static\\fP, which adds the C++ "
               "runtime and libm a C link lacks. With CMake: "
               "\\fBfind_package(kv CONFIG REQUIRED)\\fP and the target \\fBkv::kv\\fP, "
               "or \\fBkv::hpp\\fP for a C++ program of kv.hpp, which asks for C++20.",
               ".SH SEE ALSO", ", ".join(f"\\fB{m}\\fP(3)" for m, _ in MODULOS)]
    return "\n".join(partes) + "\n"


def manuales() -> dict:
    """Every page by its path under docs/man."""
    paginas = {"man7/kv.7": resumen_kv()}
    for modulo, titulo in MODULOS:
        paginas[f"man3/{modulo}.3"] = manual(modulo, titulo)
        for nombre, declaracion, comentario, seccion, vecinos, codigos in funciones_de(modulo):
            # A name that differs from its module's only in case (kvVersion, kvversion) is
            # served by the module's page, as man finds pages whatever the case; a page of its
            # own would clash with it on a file system that ignores case.
            if nombre.lower() != modulo.lower():
                paginas[f"man3/{nombre}.3"] = manual_de_funcion(
                    modulo, nombre, declaracion, comentario, seccion, vecinos, codigos)
    return paginas


def main() -> None:
    # A header of the API that no page covers would leave its functions without a manual page.
    sin_pagina = [n for n, texto in cabeceras().items()
                  if re.search(r"^\s*KV_API\b", texto, re.M) and n[:-2] not in dict(MODULOS)]
    if sin_pagina:
        raise SystemExit(f"docs/generar.py: add {', '.join(sin_pagina)} to MODULOS")
    for modulo, titulo in MODULOS:
        (RAIZ / "docs" / f"{modulo}.md").write_text(pagina(modulo, titulo))
    indice = ["# kv reference", "", "One page per module, generated from the headers:", ""]
    indice += [f"- [{m}]({m}.md): {t}" for m, t in MODULOS]
    # guia.md is written by hand, in Spanish; this script never writes it.
    indice += ["", "For students, in Spanish: [guía de kv para estudiantes](guia.md)."]
    (RAIZ / "docs" / "README.md").write_text("\n".join(indice) + "\n")
    man = RAIZ / "docs" / "man"
    paginas = manuales()
    for viejo in man.glob("man*/*"):
        if str(viejo.relative_to(man)) not in paginas:
            viejo.unlink()
    for ruta, texto in paginas.items():
        (man / ruta).parent.mkdir(parents=True, exist_ok=True)
        (man / ruta).write_text(texto)


if __name__ == "__main__":
    main()
