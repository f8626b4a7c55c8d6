#!/usr/bin/env bash
# Runs every test program of a build under valgrind memcheck: any invalid access or leak fails.
# Usage: valgrind.sh [build directory, default build/default]
set -euo pipefail
fuentes="$(cd "$(dirname "$0")/.." && pwd)"
construccion="${1:-$fuentes/build/default}"
# Under valgrind a process that re-raises SIGTSTP from its handler does not stop (valgrind's
# own signal handling), so the test of Ctrl-Z stopping a reader cannot pass there; it runs
# in every other build. Nor does one end by a fault signal (SIGSEGV and the others) sent to it
# and raised again from its handler: valgrind takes those for its own.
fuera_de_valgrind='LectoresYSenales.CtrlZStopsWithTheTerminalRestoredAndContinuesReading'
fuera_de_valgrind+=':LectoresYSenales.FaultsDuringAReadRestoreTheTerminalAndEndTheProgramAsTheyWould'
# And valgrind puts its own operator new in place of the test program's, so the sweeps that
# make the C++ face's allocations fail through it never see one fail.
fuera_de_valgrind+=':SinMemoria.EveryOperationThatAllocatesIsAllOrNothing'
fuera_de_valgrind+=':SinMemoria.EveryMemberOfTheVocabularyIsAllOrNothing'
estado=0
for programa in "$construccion"/tests/test_*; do
    [ -x "$programa" ] || continue
    nombre="$(basename "$programa")"
    registro="$(mktemp)"
    if TZ=UTC valgrind --quiet --error-exitcode=99 --leak-check=full --show-leak-kinds=definite,indirect \
        --errors-for-leak-kinds=definite,indirect --child-silent-after-fork=yes \
        "$programa" --gtest_brief=1 --gtest_filter="-$fuera_de_valgrind" >"$registro" 2>&1; then
        echo "$nombre: clean under memcheck"
    else
        echo "$nombre: FAILED under memcheck"
        tail -60 "$registro"
        estado=1
    fi
    rm -f "$registro"
done
exit $estado
