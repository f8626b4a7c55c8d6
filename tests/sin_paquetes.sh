#!/usr/bin/env bash
# The README's quick start on a machine without GoogleTest and Google Benchmark: in a copy of
# the tree, with find_package told that neither exists, `cmake --workflow --preset demo` builds
# and runs the demonstration, and `cmake --workflow --preset test` builds the library and the
# examples and then fails with the one line that names what to install.
set -euo pipefail
fuentes="$(cd "$(dirname "$0")/.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# The working tree as it stands, without its build directories.
mkdir "$tmp/kv"
(cd "$fuentes" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' archivo; do
        if [ -e "$archivo" ]; then cp --parents "$archivo" "$tmp/kv"; fi
    done)
cat > "$tmp/sin_paquetes.cmake" <<'FIN'
set(CMAKE_DISABLE_FIND_PACKAGE_GTest ON)
set(CMAKE_DISABLE_FIND_PACKAGE_benchmark ON)
FIN
# The toolchain file is the one way to reach find_package through a workflow preset, which takes
# no -D.
export CMAKE_TOOLCHAIN_FILE="$tmp/sin_paquetes.cmake"
cd "$tmp/kv"

echo "-- cmake --workflow --preset demo"
cmake --workflow --preset demo >"$tmp/demo.txt" 2>&1 || { cat "$tmp/demo.txt"; exit 1; }
grep -q '^"kvMorla"$' "$tmp/demo.txt" || { cat "$tmp/demo.txt"; exit 1; }

echo "-- cmake --workflow --preset test"
if cmake --workflow --preset test >"$tmp/test.txt" 2>&1; then
    cat "$tmp/test.txt"
    echo "the test workflow passed without GoogleTest"
    exit 1
fi
test -x build/default/examples/formulario || { cat "$tmp/test.txt"; exit 1; }
grep -q '^kv: the tests need GoogleTest.*apt-get install libgtest-dev' "$tmp/test.txt" ||
    { cat "$tmp/test.txt"; exit 1; }
grep '^kv: the tests need GoogleTest' "$tmp/test.txt" | tail -n 1
if grep -q 'CMake Error' "$tmp/test.txt"; then
    cat "$tmp/test.txt"
    exit 1
fi
echo "without the test packages: ok"
