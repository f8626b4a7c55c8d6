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


def pagina(modulo: str, titulo: str) -> str:
    texto = cabeceras()[f"{modulo}.h"]
    partes = [f"# {modulo}: {titulo}", "",
              f"Header: `{modulo}.h`. Generated from the header's comments by `docs/generar.py`.", ""]
    primero = COMENTARIO.search(texto)
    if primero:
        introduccion = limpiar(primero.group(1)).split("\n", 1)
        partes += [como_markdown(introduccion[1] if len(introduccion) > 1 else introduccion[0]), ""]
        texto_resto = texto[primero.end():]
    else:
        texto_resto = texto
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
        if seccion:
            partes += [f"## {seccion.group(1)}", ""]
            # A ruler may open a comment that introduces its section.
            introduccion = comentario[seccion.end():].strip("\n")
            if introduccion:
                partes += [como_markdown(introduccion), ""]
        elif codigo.startswith("KV_API"):
            decls = [re.sub(r"\s+", " ", d.strip()).replace("KV_API ", "")
                     for d in codigo.split(";") if d.strip()]
            nombres = [re.search(r"(\w+)\s*\(", d).group(1) for d in decls]
            partes += ["### " + ", ".join(f"`{n}`" for n in nombres), "", "```c"]
            partes += [d + ";" for d in decls]
            partes += ["```", "", como_markdown(comentario), ""]
        elif codigo and not codigo.startswith(("extern", "#include")):
            partes += ["```c", codigo, "```", "", como_markdown(comentario), ""]
        elif not codigo:
            # A comment on its own speaks of the declarations after it.
            partes += [como_markdown(comentario), ""]
    return "\n".join(partes).rstrip() + "\n"


def main() -> None:
    for modulo, titulo in MODULOS:
        (RAIZ / "docs" / f"{modulo}.md").write_text(pagina(modulo, titulo))
    indice = ["# kv reference", "", "One page per module, generated from the headers:", ""]
    indice += [f"- [{m}]({m}.md): {t}" for m, t in MODULOS]
    (RAIZ / "docs" / "README.md").write_text("\n".join(indice) + "\n")


if __name__ == "__main__":
    main()
