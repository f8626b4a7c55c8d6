/*
 * Exercises the C date functions and their kv C++ counterparts against literal expected results. A
 * typical test builds a record with fh, passes it to the call, turns the outcome into text with
 * campos or completo and compares that with a literal. The time zone and the clock are
 * process-wide state, so both are changed through scope objects whose destructors put a known
 * value back; the tests that set TZ directly do so in a child process or under such an object. The
 * zones are picked for opposite seasons and unusual offset changes, and the rest covers overflow,
 * allocation failure, threads and null pointers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "fallos.h"
#include "kv.hpp"
#include "kvcalendario.h"
#include "kvtime.h"
#include "proceso.h"

namespace {

// ---- Support --------------------------------------------------------------------------

// Puts a time zone in force for a scope; the tests run in UTC otherwise. Without its zoneinfo
// data the C library would silently fall back to UTC.
class ZonaHoraria {
   public:
    // The file check exists because an unknown zone name would run as UTC and make the
    // expectations fail for a misleading reason. TZDIR is looked up first since the C library
    // honours it too. UTC is exempt because it works without any data file.
    explicit ZonaHoraria(const char* zona) {
        const char* directorio = std::getenv("TZDIR");
        const std::filesystem::path datos =
            std::filesystem::path(directorio != nullptr ? directorio : "/usr/share/zoneinfo") /
            zona;
        if (std::string(zona) != "UTC" && !std::filesystem::exists(datos)) {
            ADD_FAILURE() << datos << " is missing: install the tzdata package";
        }
        // The zone is set even after the failure above, so the destructor has the same work to do
        // in either case.
        poner(zona);
    }
    // Goes back to UTC, not to the zone that was in force before, so these objects do not nest:
    // leaving an inner scope would leave the outer one running in UTC.
    ~ZonaHoraria() { poner("UTC"); }
    ZonaHoraria(const ZonaHoraria&) = delete;
    ZonaHoraria& operator=(const ZonaHoraria&) = delete;

   private:
    // setenv replaces any existing value because of the final 1, and tzset makes the C library
    // take the new zone at once. Both act on the whole process, so no other thread may be using
    // local time meanwhile.
    static void poner(const char* zona) {
        setenv("TZ", zona, 1);
        tzset();
    }
};

// Puts a clock of the test's own in place of the real one for a scope.
class RelojDePrueba {
   public:
    // The clock that cambiarReloj hands back is kept and reinstated by the destructor. Unlike the
    // zone object, nested scopes therefore unwind correctly, as long as they end in reverse order.
    explicit RelojDePrueba(kv::Reloj reloj) : anterior_(kv::cambiarReloj(reloj)) {}
    ~RelojDePrueba() { kv::cambiarReloj(anterior_); }
    RelojDePrueba(const RelojDePrueba&) = delete;
    RelojDePrueba& operator=(const RelojDePrueba&) = delete;

   private:
    kv::Reloj anterior_;
};

// Returns the value by which time() reports failure, so callers see a clock that cannot be read.
std::time_t relojRoto(std::time_t*) {
    return static_cast<std::time_t>(-1);
}
// An instant that localtime cannot break down: its year does not fit an int.
std::time_t relojDesbordado(std::time_t*) {
    // 2 to the power 62 seconds is about 146 thousand million years, far above the largest int of
    // about 2.1 thousand million. The shift needs a 64-bit time_t.
    return static_cast<std::time_t>(1) << 62;
}

// Fixed instants, one in each season of either hemisphere.
std::time_t relojJulio(std::time_t*) {
    return 1719835509;
}  // 01/07/2024 12:05:09 UTC
std::time_t relojEnero(std::time_t*) {
    return 1705320000;
}  // 15/01/2024 12:00:00 UTC

// One zone without daylight saving and two whose summers fall in opposite halves of the year, so a
// date in January or July is summer time in one of them and winter time in another.
const char* const kZonas[] = {"UTC", "Europe/Madrid", "America/Santiago"};

// A record built by hand. The output fields hold values that no operation may read; a
// daylight-saving flag of 1 would shift every winter time by an hour if it were read.
FechaHora fh(int dia, int mes, int anio, int hora = 0, int minuto = 0, int segundo = 0,
             int horarioVerano = 1) {
    // The aggregate starts with the seconds and ends with the output fields, the reverse of the
    // parameter order. The weekday 9 and day of the year -400 are impossible values, so an
    // operation that forgets to fill them is caught by completo.
    return FechaHora{segundo, minuto, hora, dia, mes, anio, 9, -400, horarioVerano};
}

// The widths are minimums, so values out of range are shown whole. Six ints of at most 11
// characters plus five separators make 71, which fits the buffer with its terminator.
std::string campos(const FechaHora& f) {
    char texto[128];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d %02d:%02d:%02d", f.dia, f.mes, f.anio,
                  f.hora, f.minuto, f.segundo);
    return texto;
}

// The six input fields, the weekday and the day of the year.
std::string completo(const FechaHora& f) {
    return campos(f) + " ds" + std::to_string(f.diaSemana) + " da" + std::to_string(f.diaAnio);
}

// completo covers eight of the fields and the daylight-saving flag is compared apart, so a refused
// operation that touched just an output field is noticed as well.
bool iguales(const FechaHora& a, const FechaHora& b) {
    return completo(a) == completo(b) && a.horarioVerano == b.horarioVerano;
}

// Takes a result block, frees it and gives its text ("<null>" for none).
std::string tomar(char* bloque) {
    // The text is copied before the block goes back to free, so the block must come from malloc or
    // its kin and must not be used afterwards. A null block is fine here, since free ignores it.
    std::string texto = bloque != nullptr ? bloque : "<null>";
    std::free(bloque);
    return texto;
}

// The dates below lie away from the daylight-saving changes of the three zones, so they hold
// alike in all of them; they fall in both seasons, so a record read under the season of the
// moment of the call would fail some of them whatever the date the suite runs on.
class EnCadaZona : public ::testing::TestWithParam<const char*> {
   protected:
    // Being a member of the fixture, the zone is set before each test body starts and reset to UTC
    // once it ends, even when an ASSERT leaves the body early.
    ZonaHoraria zona_{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Zonas, EnCadaZona, ::testing::ValuesIn(kZonas), [](const auto& info) {
    std::string nombre = info.param;
    // Test names may hold only letters, digits and underscores, so Europe/Madrid becomes
    // Europe_Madrid.
    for (char& c : nombre) {
        if (c == '/') c = '_';
    }
    return nombre;
});

// ---- Creation -------------------------------------------------------------------------

TEST_P(EnCadaZona, CrearNormalisesAndFillsWeekdayAndDayOfYear) {
    // In the expected text, ds counts from 0 for Sunday and da from 1 for 1 January. The first
    // case: 31 April is one day past the end of the month, so it becomes 1 May, a Wednesday (3),
    // and in a leap year its day is 31 + 29 + 31 + 30 + 1 = 122.
    struct Caso {
        FechaHora entrada;
        const char* esperado;
    };
    const Caso casos[] = {
        {fh(31, 4, 2024, 10), "01/05/2024 10:00:00 ds3 da122"},
        {fh(25, 12, 2024, 18, 30), "25/12/2024 18:30:00 ds3 da360"},
        {fh(15, 7, 2024, 12), "15/07/2024 12:00:00 ds1 da197"},
        {fh(15, 1, 2024, 12), "15/01/2024 12:00:00 ds1 da15"},
        {fh(32, 12, 2023), "01/01/2024 00:00:00 ds1 da1"},
        {fh(0, 3, 2024), "29/02/2024 00:00:00 ds4 da60"},
        {fh(31, 12, 2024, 23, 59, 59), "31/12/2024 23:59:59 ds2 da366"},
        {fh(1, 1, 2024, -1), "31/12/2023 23:00:00 ds0 da365"},
        {fh(15, 13, 2023, 10), "15/01/2024 10:00:00 ds1 da15"},
        {fh(15, 0, 2024, 10), "15/12/2023 10:00:00 ds5 da349"},
        {fh(15, 7, 2024, 10, 90), "15/07/2024 11:30:00 ds1 da197"},
        {fh(15, 7, 2024, 10, 59, 60), "15/07/2024 11:00:00 ds1 da197"},
        {fh(15, 7, 2024, 10, 0, -1), "15/07/2024 09:59:59 ds1 da197"},
    };
    for (const Caso& c : casos) {
        // Works on a copy so that the messages can still show the record as it was given.
        FechaHora f = c.entrada;
        EXPECT_EQ(fechaHoraCrear(&f), 1) << campos(c.entrada);
        EXPECT_EQ(completo(f), c.esperado) << campos(c.entrada);
    }
}

// January and July records are created under both a January and a July clock, so the flag must
// follow the date in the record and not the season of the call. The incoming flag of 7 must have
// no influence either.
TEST(FechaHoraCrear, ReportsTheDaylightSavingStateOfTheDateInBothHemispheres) {
    struct Caso {
        const char* zona;
        int enEnero;
        int enJulio;
    };
    for (const Caso& c :
         {Caso{"UTC", 0, 0}, Caso{"Europe/Madrid", 0, 1}, Caso{"America/Santiago", 1, 0}}) {
        ZonaHoraria zona(c.zona);
        for (std::time_t (*reloj)(std::time_t*) : {relojEnero, relojJulio}) {
            RelojDePrueba ahora(reloj);
            FechaHora enero = fh(15, 1, 2024, 12, 0, 0, 7);
            FechaHora julio = fh(15, 7, 2024, 12, 0, 0, 7);
            ASSERT_EQ(fechaHoraCrear(&enero), 1);
            ASSERT_EQ(fechaHoraCrear(&julio), 1);
            // The C convention for daylight saving is any positive value, not 1 exactly, so the
            // flag is reduced to 0 or 1 before comparing.
            EXPECT_EQ(enero.horarioVerano > 0 ? 1 : 0, c.enEnero) << c.zona;
            EXPECT_EQ(julio.horarioVerano > 0 ? 1 : 0, c.enJulio) << c.zona;
            // Noon must stay noon: a flag taken from the wrong season would move the hour to 11 or
            // 13.
            EXPECT_EQ(campos(enero), "15/01/2024 12:00:00") << c.zona;
            EXPECT_EQ(campos(julio), "15/07/2024 12:00:00") << c.zona;
        }
    }
}

// ---- Validation -----------------------------------------------------------------------

TEST_P(EnCadaZona, ValidarAcceptsExactlyTheValuesNormalisationKeeps) {
    // A record is valid when normalising it would leave its six input fields alone: 31 June would
    // turn into 1 July, so it gives 0. The junk in the output fields must not count against it.
    // 1900 and 2000 check the century rule, as only the second is a leap year.
    struct Caso {
        FechaHora fecha;
        int esperado;
    };
    const Caso casos[] = {
        {fh(29, 2, 2024), 1},
        {fh(1, 1, 2024), 1},
        {fh(1, 7, 2024), 1},
        {fh(31, 12, 2024, 23, 59, 59), 1},
        {fh(15, 1, 2024, 12, 30, 15), 1},
        {fh(15, 7, 2024, 12, 30, 15), 1},
        {fh(29, 2, 2000), 1},
        {fh(1, 1, 1970), 1},
        {fh(29, 2, 2023), 0},
        {fh(29, 2, 1900), 0},
        {fh(31, 6, 2024), 0},
        {fh(0, 1, 2024), 0},
        {fh(32, 1, 2024), 0},
        {fh(15, 13, 2024), 0},
        {fh(15, 0, 2024), 0},
        {fh(15, 7, 2024, 24), 0},
        {fh(15, 7, 2024, -1), 0},
        {fh(15, 7, 2024, 10, 60), 0},
        {fh(15, 7, 2024, 10, 0, 60), 0},
        {fh(15, 1, 2024, 10, 0, -1), 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(fechaHoraValidar(c.fecha), c.esperado) << campos(c.fecha);
    }
}

// Midnight on the first of a month is the most sensitive time to use, because an error of one hour
// backwards would change the day and the month too.
TEST(FechaHoraValidar, DoesNotDependOnTheSeasonOfTheCall) {
    for (const char* nombre : {"Europe/Madrid", "America/Santiago"}) {
        ZonaHoraria zona(nombre);
        for (std::time_t (*reloj)(std::time_t*) : {relojEnero, relojJulio}) {
            RelojDePrueba ahora(reloj);
            for (int dst : {0, 1}) {
                EXPECT_EQ(fechaHoraValidar(fh(1, 1, 2024, 0, 0, 0, dst)), 1) << nombre;
                EXPECT_EQ(fechaHoraValidar(fh(1, 7, 2024, 0, 0, 0, dst)), 1) << nombre;
                FechaHora f = fh(1, 1, 2024, 0, 0, 0, dst);
                // Six months (unit 4) lead from one season to the other, so the sum must drop the
                // flag of the starting date. 1 July is day 182 + 1 = 183 of a leap year.
                ASSERT_EQ(fechaHoraSumar(&f, 6, 4), 1);
                EXPECT_EQ(completo(f), "01/07/2024 00:00:00 ds1 da183") << nombre;
            }
        }
    }
}

TEST(FechaHoraValidar, RejectsLocalTimesTheZoneSkipsAndKeepsRepeatedOnes) {
    // Madrid goes from 02:00 straight to 03:00 on 31/03/2024, so 01:59:59 and 03:00:00 are the
    // last and first valid times around the gap. Santiago's gap starts at midnight, which makes a
    // bare date invalid there on 08/09/2024.
    struct Caso {
        const char* zona;
        FechaHora fecha;
        int esperado;
    };
    const Caso casos[] = {
        {"Europe/Madrid", fh(31, 3, 2024, 1, 59, 59), 1},
        {"Europe/Madrid", fh(31, 3, 2024, 2, 30), 0},
        {"Europe/Madrid", fh(31, 3, 2024, 3), 1},
        {"Europe/Madrid", fh(27, 10, 2024, 2, 30), 1},  // happens twice
        {"America/Santiago", fh(8, 9, 2024), 0},        // midnight skipped to 01:00
        {"America/Santiago", fh(8, 9, 2024, 0, 59, 59), 0},
        {"America/Santiago", fh(8, 9, 2024, 1), 1},
        {"America/Santiago", fh(3, 9, 2023), 0},
        {"America/Santiago", fh(6, 4, 2024, 23, 30), 1},  // happens twice
    };
    for (const Caso& c : casos) {
        // Lives for one iteration, so its return to UTC comes before the Madrid object after the
        // loop is built.
        ZonaHoraria zona(c.zona);
        EXPECT_EQ(fechaHoraValidar(c.fecha), c.esperado) << c.zona << " " << campos(c.fecha);
    }
    // A skipped time is still a time: creation moves it to one that exists.
    ZonaHoraria madrid("Europe/Madrid");
    // 02:30 is moved forward to 03:30, which is already summer time, hence the positive flag; the
    // record that results is valid as it stands.
    FechaHora f = fh(31, 3, 2024, 2, 30);
    ASSERT_EQ(fechaHoraCrear(&f), 1);
    EXPECT_EQ(fechaHoraValidar(f), 1) << campos(f);
    EXPECT_GT(f.horarioVerano, 0);
}

// ---- Local times the zone repeats or skips --------------------------------------------

// A local time near a change of offset, the instant it names (a repeated time its earlier
// one, as Python's zoneinfo with fold=0 reads it), the local time of that instant and whether
// the time is valid as written.
struct Cambio {
    const char* zona;
    FechaHora fecha;
    long long instante;
    const char* local;
    int valida;
};

// A repeated time takes the offset in force before the change: 02:30 in Madrid on 27/10/2024 is
// read as UTC+2, so 00:30 UTC, 1729989000; its second occurrence would be 3600 more. A skipped
// time also keeps the earlier offset: 02:30 on 31/03/2024 is read as UTC+1, so 01:30 UTC, which
// the clocks there show as 03:30. Lord Howe moves by half an hour and Apia by a whole day, so code
// that assumes one-hour changes fails here.
const Cambio kCambios[] = {
    {"Europe/Madrid", fh(27, 10, 2024, 2, 30), 1729989000, "27/10/2024 02:30:00", 1},
    {"Europe/Madrid", fh(31, 3, 2024, 2, 30), 1711848600, "31/03/2024 03:30:00", 0},
    {"Europe/Madrid", fh(27, 10, 2024, 1, 90), 1729989000, "27/10/2024 02:30:00", 0},
    {"Europe/Madrid", fh(15, 7, 2024, 12), 1721037600, "15/07/2024 12:00:00", 1},
    {"America/New_York", fh(3, 11, 2024, 1, 30), 1730611800, "03/11/2024 01:30:00", 1},
    {"America/New_York", fh(10, 3, 2024, 2, 30), 1710055800, "10/03/2024 03:30:00", 0},
    {"America/Santiago", fh(6, 4, 2024, 23, 30), 1712457000, "06/04/2024 23:30:00", 1},
    {"America/Santiago", fh(8, 9, 2024), 1725768000, "08/09/2024 01:00:00", 0},
    {"America/Santiago", fh(8, 9, 2024, 0, 30), 1725769800, "08/09/2024 01:30:00", 0},
    {"Australia/Lord_Howe", fh(7, 4, 2024, 1, 45), 1712414700, "07/04/2024 01:45:00", 1},
    {"Australia/Lord_Howe", fh(6, 10, 2024, 2, 15), 1728143100, "06/10/2024 02:45:00", 0},
    {"Pacific/Apia", fh(30, 12, 2011), 1325239200, "31/12/2011 00:00:00", 0},
    {"Pacific/Apia", fh(30, 12, 2011, 12), 1325282400, "31/12/2011 12:00:00", 0},
    {"Pacific/Apia", fh(29, 12, 2011, 23, 59, 59), 1325239199, "29/12/2011 23:59:59", 1},
    {"Pacific/Apia", fh(1, 6, 2011), 1306926000, "01/06/2011 00:00:00", 1},
};

// What every operation that reads a record as an instant makes of the case, each difference
// on a line of its own; the empty text when all agree with it. The zone must be in force.
std::string diferenciasCon(const Cambio& c) {
    // Differences are gathered as text instead of being reported through gtest, so the same
    // function serves the tests of this process and those that run in a child.
    std::string dif;
    const auto esperar = [&](bool bien, const std::string& que) {
        if (!bien) dif += std::string(c.zona) + " " + campos(c.fecha) + ": " + que + "\n";
    };
    // Each operation that writes gets a copy of its own, as a normalised record would hide how the
    // next one treats the original fields.
    FechaHora creada = c.fecha;
    esperar(fechaHoraCrear(&creada) == 1 && campos(creada) == c.local,
            "fechaHoraCrear gives " + campos(creada));
    FechaHora sumada = c.fecha;
    // Takes a day off the field and lets the sum add it back (unit 3), so the target time is
    // reached by arithmetic. In Apia, 29/12/2011 plus one day names the skipped 30th and must come
    // out as the 31st.
    sumada.dia -= 1;
    esperar(fechaHoraSumar(&sumada, 1, 3) == 1 && campos(sumada) == c.local,
            "fechaHoraSumar of the day before gives " + campos(sumada));
    esperar(fechaHoraValidar(c.fecha) == c.valida, "fechaHoraValidar");
    esperar(fechaHoraComparar(c.fecha, c.fecha) == 0, "fechaHoraComparar with itself");
    // Creation may rewrite the fields, as 01:90 into 02:30, but must not move the instant.
    esperar(fechaHoraComparar(c.fecha, creada) == 0, "fechaHoraComparar with its creation");
    const long long instante = kv::instante(c.fecha).time_since_epoch().count();
    esperar(instante == c.instante, "kv::instante gives " + std::to_string(instante));
    esperar(campos(kv::fechaHora(kv::instante(c.fecha))) == c.local, "kv::fechaHora");
    FechaHora leida = fh(1, 1, 1999);
    const std::string texto = campos(c.fecha);
    // The text carries the fields as written, such as 01:90:00, so the reader must accept the same
    // cases as the validation and refuse the others instead of normalising them.
    esperar(fechaHoraDesdeCadena(texto.c_str(), &leida) == c.valida, "fechaHoraDesdeCadena");
    return dif;
}

// A call in summer and one in winter, in the case's hemisphere or the other: neither may
// change an answer (mktime reads a repeated time from a guess its previous call left).
void llamadaDe(int mes, int anio) {
    // The ASSERT leaves just this helper on failure; the calling test records the failure and
    // carries on.
    FechaHora f = fh(15, mes, anio, 12);
    ASSERT_EQ(fechaHoraCrear(&f), 1);
}

TEST(CambioDeHora, RepeatedAndSkippedTimesHaveOneAnswerWhateverCameBefore) {
    for (const Cambio& c : kCambios) {
        ZonaHoraria zona(c.zona);
        // Seven, one, seven makes the cases follow both a July and a January call, and a change
        // between the two in either direction.
        for (int mes : {7, 1, 7}) {
            llamadaDe(mes, c.fecha.anio);
            EXPECT_EQ(diferenciasCon(c), "") << "after a call for 15/" << mes;
        }
    }
}

// Within one process an earlier call always exists; here each case is the very first use of the
// library's zone state. An empty text from enProcesoHijo stands for success.
TEST(CambioDeHora, EachCaseFirstInAFreshProcess) {
    for (const Cambio& c : kCambios) {
        const std::string fallo = prueba::enProcesoHijo([&] {
            // There is no tzset after this on purpose: the first call has to take up TZ by itself.
            // The setting stays in the child, so nothing needs restoring.
            setenv("TZ", c.zona, 1);
            const std::string dif = diferenciasCon(c);
            // The details go to stderr because the lambda itself can answer no more than true or
            // false.
            std::fputs(dif.c_str(), stderr);
            return dif.empty();
        });
        EXPECT_EQ(fallo, "") << c.zona << " " << campos(c.fecha);
    }
}

TEST(CambioDeHora, AWholeDayTheZoneSkippedStartsAtItsFirstLocalTime) {
    using namespace std::chrono;
    ZonaHoraria apia("Pacific/Apia");  // from 29 to 31 December 2011
    for (int mes : {6, 12, 1}) {
        // Calls from different months come first, so that the answers for the skipped day cannot
        // lean on the offset used last.
        llamadaDe(mes, 2011);
        EXPECT_EQ(completo(kv::fechaHora(year_month_day{2011y, December, 30d})),
                  "31/12/2011 00:00:00 ds6 da365");
        // The skipped 30th turns into the 31st as a calendar date too, while the last second of
        // the 29th, one second before the jump, keeps its own date.
        EXPECT_EQ(kv::fecha(fh(30, 12, 2011)), (year_month_day{2011y, December, 31d}));
        EXPECT_EQ(kv::fecha(fh(29, 12, 2011, 23, 59, 59)), (year_month_day{2011y, December, 29d}));
    }
}

// A program that changes TZ gets the new zone at its next call, without calling tzset.
TEST(CambioDeHora, ANewTzHoldsFromTheNextCall) {
    // Present for its destructor: the loop sets TZ directly, and this puts UTC back at the end.
    ZonaHoraria utc("UTC");
    const FechaHora julio = fh(15, 7, 2024, 12);
    for (const char* zona :
         {"Europe/Madrid", "America/New_York", "UTC", "Europe/Madrid", "<-03>3", "Pacific/Apia"}) {
        setenv("TZ", zona, 1);
        // Must stay ahead of the tzset below. With the zone already loaded by that call, the test
        // would pass even if kv::instante never noticed the new TZ.
        const long long instante = kv::instante(julio).time_since_epoch().count();
        tzset();
        // The expected instant comes from the C library itself. Months count from 0 and years from
        // 1900, so 6 and 124 stand for July 2024, and a flag of -1 lets mktime find out the
        // daylight saving. Noon in mid July is neither repeated nor skipped in these zones, so
        // there is a single answer.
        std::tm t{};
        t.tm_mday = 15;
        t.tm_mon = 6;
        t.tm_year = 124;
        t.tm_hour = 12;
        t.tm_isdst = -1;
        EXPECT_EQ(instante, static_cast<long long>(std::mktime(&t))) << zona;
    }
}

TEST(FechaHoraValidar, TheSecondBeforeTheEpochIsAnInstantLikeAnyOther) {
    // Its instant is -1, which the C library also gives for a failure.
    FechaHora f = fh(31, 12, 1969, 23, 59, 59);
    // Validation has to tell a real instant of -1 from a failure, so it cannot rely on the
    // returned value alone.
    EXPECT_EQ(fechaHoraValidar(f), 1);
    ASSERT_EQ(fechaHoraCrear(&f), 1);
    EXPECT_EQ(completo(f), "31/12/1969 23:59:59 ds3 da365");
    // The result names the later of the two: 2 when the second record is later, 1 when the first
    // one is.
    EXPECT_EQ(fechaHoraComparar(f, fh(1, 1, 1970)), 2);
    EXPECT_EQ(fechaHoraComparar(fh(1, 1, 1970), f), 1);

    ZonaHoraria madrid("Europe/Madrid");  // one hour ahead of UTC then
    // At UTC+1 this local time is 23:59:59 UTC of the day before, so it is the instant -1 again,
    // now with a date in 1970.
    EXPECT_EQ(fechaHoraValidar(fh(1, 1, 1970, 0, 59, 59)), 1);
}

// ---- Arithmetic -----------------------------------------------------------------------

TEST_P(EnCadaZona, SumarAddsToOneFieldAndNormalisesTheWhole) {
    // Units run from 0 for seconds through minutes, hours, days and months to 5 for years. The
    // amount goes into the field first and the whole is normalised after: 31/01/2023 plus one
    // month is 31 February, which is three days past the 28th and so 3 March. A unit outside the
    // range adds nothing, yet the record is still normalised and the call gives 1.
    struct Caso {
        FechaHora inicio;
        int cantidad;
        int unidad;
        const char* esperado;
    };
    const Caso casos[] = {
        {fh(15, 7, 2024, 10), 90, 1, "15/07/2024 11:30:00 ds1 da197"},
        {fh(31, 1, 2023, 10), 1, 4, "03/03/2023 10:00:00 ds5 da62"},
        {fh(29, 2, 2024, 10), 1, 5, "01/03/2025 10:00:00 ds6 da60"},
        {fh(1, 3, 2024, 10), -1, 3, "29/02/2024 10:00:00 ds4 da60"},
        {fh(31, 12, 2024, 23, 30), 3600, 0, "01/01/2025 00:30:00 ds3 da1"},
        {fh(1, 1, 2024), -1, 0, "31/12/2023 23:59:59 ds0 da365"},
        {fh(15, 2, 2024, 10), -14, 4, "15/12/2022 10:00:00 ds4 da349"},
        {fh(14, 7, 2024, 10), 25, 2, "15/07/2024 11:00:00 ds1 da197"},
        {fh(1, 1, 2024, 10), 366, 3, "01/01/2025 10:00:00 ds3 da1"},
        {fh(15, 7, 2025, 10), -1, 5, "15/07/2024 10:00:00 ds1 da197"},
        {fh(31, 4, 2024, 10), 5, 7, "01/05/2024 10:00:00 ds3 da122"},  // no such unit
        {fh(31, 4, 2024, 10), 5, -1, "01/05/2024 10:00:00 ds3 da122"},
    };
    for (const Caso& c : casos) {
        FechaHora f = c.inicio;
        EXPECT_EQ(fechaHoraSumar(&f, c.cantidad, c.unidad), 1)
            << campos(c.inicio) << " + " << c.cantidad << " unit " << c.unidad;
        EXPECT_EQ(completo(f), c.esperado)
            << campos(c.inicio) << " + " << c.cantidad << " unit " << c.unidad;
    }
}

// The addition itself must be checked, since overflow of a signed int is undefined behaviour in
// C++. The month and year cases overflow on the broken-down values, which are 1 and 1900 below
// those of the record: 11 + INT_MAX and 124 + INT_MAX.
TEST(FechaHoraSumar, ASumThatOverflowsAnIntChangesNothing) {
    struct Caso {
        FechaHora inicio;
        int cantidad;
        int unidad;
    };
    const Caso casos[] = {
        {fh(15, 7, 2024, 10, 0, 10), INT_MAX, 0},
        {fh(15, 7, 2024, 10, -5), INT_MIN, 1},
        {fh(15, 12, 2024), INT_MAX, 4},  // tm_mon 11
        {fh(15, 7, 2024), INT_MAX, 5},   // tm_year 124
    };
    for (const Caso& c : casos) {
        FechaHora f = c.inicio;
        EXPECT_EQ(fechaHoraSumar(&f, c.cantidad, c.unidad), 0) << c.unidad;
        // The comparison includes the impossible weekday and day of the year, so even a partial
        // write before the refusal would show.
        EXPECT_TRUE(iguales(f, c.inicio)) << completo(f);
    }
}

// ---- Comparison -----------------------------------------------------------------------

TEST_P(EnCadaZona, CompararOrdersTheInstantsTheRecordsName) {
    // Records are compared by instant and not field by field: 32 January at 08:00 equals 1
    // February at 08:00, and hour 25 of the 14th equals 01:00 of the 15th. The last pair differs
    // in the daylight-saving flag alone and must be equal.
    struct Caso {
        FechaHora primera;
        FechaHora segunda;
        int esperado;
    };
    const Caso casos[] = {
        {fh(15, 7, 2024, 10, 30, 15), fh(15, 7, 2024, 10, 30, 15), 0},
        {fh(32, 1, 2024, 8), fh(1, 2, 2024, 8), 0},
        {fh(14, 7, 2024, 25), fh(15, 7, 2024, 1), 0},
        {fh(1, 1, 2024), fh(31, 12, 2023, 23, 59, 59), 1},
        {fh(31, 12, 2023, 23, 59, 59), fh(1, 1, 2024), 2},
        {fh(15, 7, 2024), fh(15, 1, 2024), 1},
        {fh(15, 1, 2024), fh(15, 7, 2024), 2},
        {fh(15, 7, 2024, 10, 0, 0, 0), fh(15, 7, 2024, 10, 0, 0, 1), 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(fechaHoraComparar(c.primera, c.segunda), c.esperado)
            << campos(c.primera) << " vs " << campos(c.segunda);
    }
}

// ---- Threads --------------------------------------------------------------------------

constexpr int kRespuestasPorHilo = 20000;

// The answers of one thread of C calls: records of its own, half an hour apart over two
// years, so that many fall in the hours the zone repeats or skips.
std::vector<std::string> respuestasDeC(int hilo) {
    std::vector<std::string> respuestas;
    respuestas.reserve(kRespuestasPorHilo);
    FechaHora anterior = fh(1, 1, 2024);
    for (int i = 0; i < kRespuestasPorHilo; ++i) {
        // The minute field carries the whole distance from 1 January, up to nearly 600000: for
        // thread 0, step 50 gives minute 1500, which is 01:00 on 2 January. The 7 minutes per
        // thread keep the threads on different records.
        const FechaHora f = fh(1, 1, 2023 + hilo % 2, 0, 30 * i + 7 * hilo);
        FechaHora creada = f;
        FechaHora sumada = f;
        const int crear = fechaHoraCrear(&creada);
        // Threads 0 to 3 each use another unit, from one minute in thread 0 to four months in
        // thread 3, so different paths of the sum run at once.
        const int sumar = fechaHoraSumar(&sumada, hilo + 1, hilo % 4 + 1);
        const int comparar = fechaHoraComparar(f, anterior);
        // Return codes go into the text along with the records, so a call that fails under
        // contention is seen even when its record looks right.
        respuestas.push_back(std::to_string(crear) + completo(creada) + std::to_string(sumar) +
                             completo(sumada) + std::to_string(comparar) +
                             std::to_string(creada.horarioVerano));
        anterior = f;
    }
    return respuestas;
}

// The answers of one thread of the face's round trips: instants 1801 seconds apart.
std::vector<std::string> respuestasDeLaCara(int hilo) {
    using namespace std::chrono;
    std::vector<std::string> respuestas;
    respuestas.reserve(kRespuestasPorHilo);
    for (int i = 0; i < kRespuestasPorHilo; ++i) {
        // Starts at 00:00 UTC on 1 January 2023. The odd second in the step makes the seconds
        // field change as well: the first three instants are at 00:00:00, 00:30:01 and 01:00:02.
        const sys_seconds t{seconds{1672531200LL + 1801LL * i + 900LL * hilo}};
        const FechaHora f = kv::fechaHora(t);
        // The second occurrence of a repeated hour comes back as the first, so this trip need not
        // return to t. That is why the answers are compared with those of a run alone and not with
        // the starting instants.
        const FechaHora g = kv::fechaHora(kv::instante(f));
        respuestas.push_back(completo(f) + std::to_string(f.horarioVerano) + completo(g) +
                             std::to_string(kv::instante(f).time_since_epoch().count()));
    }
    return respuestas;
}

// Four threads of C calls and two of the face's round trips at once give what each gives
// alone.
TEST(Hilos, SeveralThreadsGiveWhatOneGives) {
    for (const char* nombre : {"Europe/Madrid", "America/Santiago"}) {
        ZonaHoraria zona(nombre);
        constexpr int kHilosC = 4;
        constexpr int kHilos = kHilosC + 2;
        const auto responder = [](int hilo) {
            return hilo < kHilosC ? respuestasDeC(hilo) : respuestasDeLaCara(hilo - kHilosC);
        };
        std::vector<std::vector<std::string>> solos;
        // The reference answers are produced one after another, before any thread starts.
        for (int hilo = 0; hilo < kHilos; ++hilo) solos.push_back(responder(hilo));
        // Sized in advance so that each thread assigns to its own element; growing the vector
        // while they run would move the elements under them.
        std::vector<std::vector<std::string>> juntos(kHilos);
        std::vector<std::thread> hilos;
        for (int hilo = 0; hilo < kHilos; ++hilo) {
            // The index is captured by value because the loop goes on changing its variable while
            // the threads run.
            hilos.emplace_back([&, hilo] { juntos[hilo] = responder(hilo); });
        }
        // Joining comes before the answers are read and before the zone object ends, whose setenv
        // must not run while a thread may be reading the environment.
        for (std::thread& h : hilos) h.join();
        for (int hilo = 0; hilo < kHilos; ++hilo) {
            // Counting gives one message per thread instead of up to 20000.
            int distintas = 0;
            for (int i = 0; i < kRespuestasPorHilo; ++i) {
                if (juntos[hilo][i] != solos[hilo][i]) ++distintas;
            }
            EXPECT_EQ(distintas, 0) << nombre << ", thread " << hilo;
        }
    }
}

// ---- Values beyond what can be represented --------------------------------------------

TEST(FechaHora, ValuesThatCannotBeRepresentedAreRefusedAndChangeNothing) {
    // The order matters, as the comparisons further down pick the first three by index. In the
    // last one, month 13 of INT_MAX is January of INT_MAX + 1; less 1900 that fits the broken-down
    // year, so the limit it meets is the record's own year field.
    const FechaHora fuera[] = {
        fh(INT_MAX, 1, INT_MAX),  // the carried days take the year beyond an int
        fh(1, 1, INT_MIN),        // the year does not fit the broken-down time
        fh(1, INT_MIN, 2024),     // nor does the month
        fh(1, 13, INT_MAX),       // normalised, the year no longer fits the record
    };
    const FechaHora normal = fh(15, 7, 2024);
    for (const FechaHora& r : fuera) {
        FechaHora f = r;
        EXPECT_EQ(fechaHoraCrear(&f), 0) << campos(r);
        EXPECT_TRUE(iguales(f, r)) << completo(f);
        EXPECT_EQ(fechaHoraSumar(&f, 1, 0), 0) << campos(r);
        EXPECT_TRUE(iguales(f, r)) << completo(f);
        EXPECT_EQ(fechaHoraValidar(r), 0) << campos(r);
    }
    for (const FechaHora& r : {fuera[0], fuera[1], fuera[2]}) {
        // -1 blames the first record and -2 the second; when neither can be represented, the first
        // is the one reported.
        EXPECT_EQ(fechaHoraComparar(r, normal), -1) << campos(r);
        EXPECT_EQ(fechaHoraComparar(normal, r), -2) << campos(r);
        EXPECT_EQ(fechaHoraComparar(r, fuera[0]), -1) << campos(r);
    }
}

// ---- The clock ------------------------------------------------------------------------

TEST(FechaHoraObtener, GivesTheLocalDateAndTimeOfTheClock) {
    RelojDePrueba ahora(relojJulio);
    struct Caso {
        const char* zona;
        const char* esperado;
        int horarioVerano;
    };
    // The instant is 12:05:09 UTC on 1 July. Kiritimati, at UTC+14, is already at 02:05:09 on the
    // next day, so the date, the weekday and the day of the year must all come from local time.
    for (const Caso& c : {Caso{"UTC", "01/07/2024 12:05:09 ds1 da183", 0},
                          Caso{"Europe/Madrid", "01/07/2024 14:05:09 ds1 da183", 1},
                          Caso{"America/Santiago", "01/07/2024 08:05:09 ds1 da183", 0},
                          Caso{"Pacific/Kiritimati", "02/07/2024 02:05:09 ds2 da184", 0}}) {
        ZonaHoraria zona(c.zona);
        FechaHora f = fh(1, 1, 2000);
        ASSERT_EQ(fechaHoraObtener(&f), 1);
        EXPECT_EQ(completo(f), c.esperado) << c.zona;
        EXPECT_EQ(f.horarioVerano > 0 ? 1 : 0, c.horarioVerano) << c.zona;
    }
}

TEST(FechaHoraObtener, TheRealClockGivesANormalisedRecord) {
    FechaHora f = fh(1, 1, 2000);
    ASSERT_EQ(fechaHoraObtener(&f), 1);
    FechaHora copia = f;
    ASSERT_EQ(fechaHoraCrear(&copia), 1);
    // A record from the clock must be one that creation leaves alone. This holds in UTC; in a zone
    // with repeated hours, a moment in the second occurrence would be read back as the first and
    // could change the flag.
    EXPECT_TRUE(iguales(copia, f)) << completo(f);
    EXPECT_GE(f.anio, 2024);
}

TEST(FechaHora, AClockThatCannotBeReadChangesNothing) {
    // The first clock reports failure, while the second gives a valid number that cannot be turned
    // into a date. Both must lead to the same refusal.
    for (kv::Reloj reloj : {relojRoto, relojDesbordado}) {
        RelojDePrueba ahora(reloj);
        // 31 April is deliberately not normalised, so an operation that tidied the record before
        // consulting the clock would be found out.
        const FechaHora inicio = fh(31, 4, 2024, 10);
        FechaHora f = inicio;
        EXPECT_EQ(fechaHoraObtener(&f), 0);
        EXPECT_EQ(fechaHoraCrear(&f), 0);
        EXPECT_EQ(fechaHoraSumar(&f, 1, 3), 0);
        // Unit 9 does not exist and would add nothing, but the record would still be normalised,
        // so this call depends on the clock as well.
        EXPECT_EQ(fechaHoraSumar(&f, 1, 9), 0);
        EXPECT_TRUE(iguales(f, inicio)) << completo(f);
        // Here 0 does not speak of the date, which is a good one: validation gives the same answer
        // when the clock fails.
        EXPECT_EQ(fechaHoraValidar(fh(15, 7, 2024)), 0);
        // Comparison and the calendar check do not read the clock.
        EXPECT_EQ(fechaHoraComparar(fh(15, 7, 2024), fh(14, 7, 2024)), 1);
        EXPECT_TRUE(kv::fechaExiste(15, 7, 2024));
    }
}

// ---- Reading a record from text -------------------------------------------------------

TEST_P(EnCadaZona, DesdeCadenaReadsADateOrADateAndTimeAndCompletesIt) {
    const std::pair<const char*, const char*> casos[] = {
        {"25/12/2024 18:30:05", "25/12/2024 18:30:05 ds3 da360"},
        {"25/12/2024", "25/12/2024 00:00:00 ds3 da360"},
        {"29/02/2024 23:59:59", "29/02/2024 23:59:59 ds4 da60"},
        {"15/07/2024 12:00:00", "15/07/2024 12:00:00 ds1 da197"},
        {"01/01/2024 00:00:00", "01/01/2024 00:00:00 ds1 da1"},
    };
    for (const auto& [texto, esperado] : casos) {
        // Starts from another year, so that fields left unwritten by the reader would show in the
        // text.
        FechaHora f = fh(1, 1, 1999);
        EXPECT_EQ(fechaHoraDesdeCadena(texto, &f), 1) << texto;
        EXPECT_EQ(completo(f), esperado) << texto;
        // as fechaHoraCrear fills the same record, the daylight-saving flag included
        FechaHora creado = f;
        ASSERT_EQ(fechaHoraCrear(&creado), 1);
        EXPECT_TRUE(iguales(f, creado)) << texto;
    }
}

TEST(FechaHoraDesdeCadena, RefusesOtherTextsAndLeavesTheRecordAsItWas) {
    // Several of these have exactly the length of a good text, such as the one with a leading plus
    // sign or the one with two spaces before a one-digit hour. The usual number parsers accept
    // signs and leading blanks, so each position has to be checked for a digit.
    const char* const rechazados[] = {
        // dates and times that do not exist
        "29/02/2023",
        "31/04/2024",
        "00/01/2024",
        "15/13/2024",
        "##/##/####",
        "15/07/2024 24:00:00",
        "15/07/2024 12:60:00",
        "15/07/2024 12:00:60",
        // other shapes
        "",
        "1/7/2024",
        "15-07-2024",
        "15/07/24",
        "15/07/2024 ",
        "15/07/2024 12:00",
        "15/07/2024T12:00:00",
        "15/07/2024 12:00:00 ",
        " 15/07/2024",
        "15/07/2024 12:00:00x",
        "+5/07/2024",
        "15/07/2024  2:00:00",
    };
    const FechaHora inicio = fh(31, 4, 2024, 10);
    for (const char* texto : rechazados) {
        FechaHora f = inicio;
        EXPECT_EQ(fechaHoraDesdeCadena(texto, &f), 0) << '"' << texto << '"';
        EXPECT_TRUE(iguales(f, inicio)) << texto << ": " << completo(f);
    }
    // a time that the zone skips, and a clock that cannot be read
    FechaHora f = inicio;
    {
        // The inner scope brings UTC back before the checks that follow it.
        ZonaHoraria madrid("Europe/Madrid");
        EXPECT_EQ(fechaHoraDesdeCadena("31/03/2024 02:30:00", &f), 0);
        EXPECT_EQ(fechaHoraDesdeCadena("31/03/2024 03:00:00", &f), 1);
        // The accepted text has just overwritten the record, so it is reset for the final
        // comparison.
        f = inicio;
    }
    RelojDePrueba roto(relojRoto);
    // The text is well formed and the date exists, so the clock is the sole cause of the refusal.
    EXPECT_EQ(fechaHoraDesdeCadena("15/07/2024", &f), 0);
    EXPECT_TRUE(iguales(f, inicio)) << completo(f);
}

// ---- The calendar check ---------------------------------------------------------------

TEST_P(EnCadaZona, FechaExisteAgreesWithTheCalendar) {
    using namespace std::chrono;
    for (int anio : {1900, 1969, 1970, 2000, 2023, 2024, 2038}) {
        // The ranges go beyond both ends, so that zero, negative and excessive values meet every
        // month and year of the list.
        for (int mes = -1; mes <= 14; ++mes) {
            for (int dia = -1; dia <= 33; ++dia) {
                // A negative number turned into unsigned is huge, and the chrono types do not
                // specify what they hold above 255, so ok() settles nothing there. The two sign
                // tests decide those cases.
                const bool real = year_month_day{year{anio}, month{static_cast<unsigned>(mes)},
                                                 day{static_cast<unsigned>(dia)}}
                                      .ok() &&
                                  mes >= 1 && dia >= 1;
                ASSERT_EQ(kv::fechaExiste(dia, mes, anio), real)
                    << dia << "/" << mes << "/" << anio;
            }
        }
    }
}

TEST_P(EnCadaZona, FechaExisteAtTheEdges) {
    struct Caso {
        int dia, mes, anio;
        bool existe;
    };
    // The check concerns the calendar and not local time, so a day whose midnight is skipped still
    // exists. The extreme values must be refused without overflowing on the way.
    const Caso casos[] = {
        {8, 9, 2024, true},  // America/Santiago skips its midnight
        {3, 9, 2023, true},  // likewise
        {31, 3, 2024, true},       {1, 1, 1, true},           {31, 12, 9999, true},
        {1, 1, INT_MIN, false},  // the year does not fit the broken-down time
        {INT_MIN, 1, 2024, false}, {1, INT_MIN, 2024, false}, {INT_MAX, 1, 2024, false},
        {1, INT_MAX, 2024, false},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(kv::fechaExiste(c.dia, c.mes, c.anio), c.existe)
            << c.dia << "/" << c.mes << "/" << c.anio;
    }
}

TEST(FechaExiste, AcceptsADayThatTheZoneSkipsWhole) {
    ZonaHoraria apia("Pacific/Apia");  // went from 29 to 31 December 2011
    // The two functions part ways here: the date is in the calendar, but no instant in Apia ever
    // bore it.
    EXPECT_TRUE(kv::fechaExiste(30, 12, 2011));
    EXPECT_EQ(fechaHoraValidar(fh(30, 12, 2011, 12)), 0);
}

// ---- Date text ------------------------------------------------------------------------

TEST(FechaCadena, WritesTheFourLayouts) {
    // Layouts 0 and 1 are numeric, with the day and then the month first; 2 and 3 are the same
    // with a Spanish abbreviation for the month. The year is padded to four digits but never cut,
    // so 999 becomes 0999 and 12345 stays whole. An unknown layout yields an error text in a block
    // that the caller must free too.
    struct Caso {
        FechaHora fecha;
        int formato;
        const char* esperado;
    };
    const Caso casos[] = {
        {fh(5, 3, 2024), 0, "05/03/2024"},
        {fh(5, 3, 2024), 1, "03/05/2024"},
        {fh(5, 3, 2024), 2, "05/Mar/2024"},
        {fh(5, 3, 2024), 3, "Mar/05/2024"},
        {fh(5, 3, 2024), 4, "Error en Formato"},
        {fh(5, 3, 2024), -1, "Error en Formato"},
        {fh(5, 3, 2024), INT_MIN, "Error en Formato"},
        {fh(5, 3, 999), 0, "05/03/0999"},
        {fh(25, 12, 12345), 1, "12/25/12345"},
        {fh(1, 1, 2024), 2, "01/Ene/2024"},
        {fh(31, 12, 2024), 3, "Dic/31/2024"},
        // Fields are written as they stand; a month without a name gets a placeholder.
        {fh(45, 13, 2024), 0, "45/13/2024"},
        {fh(5, 0, 2024), 2, "05/---/2024"},
        {fh(5, 13, 2024), 3, "---/05/2024"},
        {fh(5, INT_MIN, 2024), 2, "05/---/2024"},
        {fh(INT_MIN, INT_MAX, INT_MIN), 3, "---/-2147483648/-2147483648"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(tomar(fechaCadena(c.fecha, c.formato)), c.esperado)
            << campos(c.fecha) << " layout " << c.formato;
    }
    const char* abreviaturas[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                  "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
    for (int mes = 1; mes <= 12; ++mes) {
        EXPECT_EQ(tomar(fechaCadena(fh(7, mes, 2024), 2)),
                  std::string("07/") + abreviaturas[mes - 1] + "/2024");
    }
}

TEST(FechaHoraCadena, WritesWeekdayDayMonthYearAndTime) {
    FechaHora navidad = fh(25, 12, 2024, 18, 5, 9);
    // The weekday in the text comes from the record and not from its date. Without this call it
    // would still be the 9 that fh puts there, and the name would be a placeholder.
    ASSERT_EQ(fechaHoraCrear(&navidad), 1);
    EXPECT_EQ(tomar(fechaHoraCadena(navidad)), "Miercoles 25 de Diciembre del 2024 18:05:09");
    FechaHora anioNuevo = fh(1, 1, 2023);
    ASSERT_EQ(fechaHoraCrear(&anioNuevo), 1);
    EXPECT_EQ(tomar(fechaHoraCadena(anioNuevo)), "Domingo 1 de Enero del 2023 00:00:00");

    const char* meses[] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                           "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    for (int mes = 1; mes <= 12; ++mes) {
        // The stored weekday stays at 1 for all twelve months, so the text says Lunes even for 1
        // February 2024, a Thursday: the writer does not work the day out again.
        EXPECT_EQ(tomar(fechaHoraCadena(FechaHora{0, 0, 0, 1, mes, 2024, 1, 0, 0})),
                  std::string("Lunes 1 de ") + meses[mes - 1] + " del 2024 00:00:00");
    }
    const char* dias[] = {"Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado"};
    for (int ds = 0; ds <= 6; ++ds) {
        // Neither the day nor the year is padded here, so the year 999 has three digits, unlike in
        // fechaCadena; the time keeps two digits per part.
        EXPECT_EQ(tomar(fechaHoraCadena(FechaHora{59, 9, 7, 31, 5, 999, ds, 0, 0})),
                  std::string(dias[ds]) + " 31 de Mayo del 999 07:09:59");
    }
}

TEST(FechaHoraCadena, NamesOutsideTheListsGetAPlaceholder) {
    // Both neighbours of each list are tried, month 0 and 13 and weekday -1 and 7, besides the int
    // limits, where subtracting 1 from the month before checking it could overflow. The widest
    // text joins the longest weekday and month names with five numbers of 11 characters: 87
    // characters and the terminator.
    struct Caso {
        FechaHora fecha;
        const char* esperado;
    };
    const Caso casos[] = {
        {FechaHora{0, 0, 0, 1, 0, 2024, 7, 0, 0}, "--- 1 de --- del 2024 00:00:00"},
        {FechaHora{0, 0, 0, 1, 13, 2024, -1, 0, 0}, "--- 1 de --- del 2024 00:00:00"},
        {FechaHora{0, 0, 0, 1, INT_MAX, 2024, INT_MIN, 0, 0}, "--- 1 de --- del 2024 00:00:00"},
        // Every field at its widest: the block holds the whole text.
        {FechaHora{INT_MIN, INT_MIN, INT_MIN, INT_MIN, 9, INT_MIN, 3, 0, 0},
         "Miercoles -2147483648 de Septiembre del -2147483648 "
         "-2147483648:-2147483648:-2147483648"},
    };
    for (const Caso& c : casos) EXPECT_EQ(tomar(fechaHoraCadena(c.fecha)), c.esperado);
}

// ---- Time text ------------------------------------------------------------------------

TEST(HoraCadena, WritesTheTwentyFourAndTwelveHourClocks) {
    // A clock of 1 means 24 hours and 0 means 12; anything else gives the error text, with or
    // without seconds. In the 12-hour form 18 becomes 06 and 12 stays 12 p.m., but midnight is
    // written as 00 and not as 12.
    struct Caso {
        int hora, minuto, segundo;
        int segundos, reloj;
        const char* esperado;
    };
    const Caso casos[] = {
        {18, 5, 9, 1, 1, "18:05:09"},          {18, 5, 9, 0, 1, "18:05"},
        {18, 5, 9, 1, 0, "06:05:09 p.m."},     {18, 5, 9, 0, 0, "06:05 p.m."},
        {18, 5, 9, -3, 0, "06:05:09 p.m."},  // any nonzero flag shows the seconds
        {0, 30, 0, 1, 0, "00:30:00 a.m."},     {0, 0, 0, 0, 0, "00:00 a.m."},
        {11, 59, 0, 0, 0, "11:59 a.m."},       {12, 0, 0, 1, 0, "12:00:00 p.m."},
        {12, 30, 0, 0, 0, "12:30 p.m."},       {13, 0, 0, 0, 0, "01:00 p.m."},
        {23, 59, 59, 1, 0, "11:59:59 p.m."},   {0, 0, 0, 1, 1, "00:00:00"},
        {18, 5, 9, 1, 2, "Error en Formato"},  {18, 5, 9, 0, 2, "Error en Formato"},
        {18, 5, 9, 1, -1, "Error en Formato"},
    };
    for (const Caso& c : casos) {
        // The impossible date would not survive normalisation, so a writer that normalised the
        // record first would give another time.
        const FechaHora f = fh(99, 99, 99, c.hora, c.minuto, c.segundo);  // date not read
        EXPECT_EQ(tomar(horaCadena(f, c.segundos, c.reloj)), c.esperado)
            << c.hora << ":" << c.minuto << ":" << c.segundo << " seconds " << c.segundos
            << " clock " << c.reloj;
    }
}

// ---- Memory ---------------------------------------------------------------------------

TEST(TextosDeFecha, GiveNullWhenMemoryRunsOut) {
    const FechaHora f = fh(25, 12, 2024, 18, 5, 9);
    struct Caso {
        const char* que;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        char* (*hacer)(const FechaHora&);
    };
    const Caso casos[] = {
        {"fechaCadena", [](const FechaHora& x) { return fechaCadena(x, 2); }},
        {"fechaCadena error", [](const FechaHora& x) { return fechaCadena(x, 9); }},
        {"fechaHoraCadena", [](const FechaHora& x) { return fechaHoraCadena(x); }},
        {"horaCadena", [](const FechaHora& x) { return horaCadena(x, 1, 0); }},
        {"horaCadena error", [](const FechaHora& x) { return horaCadena(x, 1, 5); }},
    };
    // Allocation n fails, for every n: null and nothing left allocated; the run that completes
    // hands out its text.
    for (const Caso& c : casos) {
        char* texto = nullptr;
        std::string ultimo;
        // Before each run the pointer gets a value that is neither null nor a real block, so a
        // null seen afterwards was surely returned by the call. That value must never be read or
        // freed; tomar receives the pointer just after the run that completes.
        const int fallidas = prueba::barrerFallos(
            [&] { texto = reinterpret_cast<char*>(1); }, [&] { texto = c.hacer(f); },
            [&](int n, int vivas) {
                EXPECT_EQ(texto, nullptr) << c.que << ", allocation " << n;
                EXPECT_EQ(vivas, 0) << c.que << ", allocation " << n;
            },
            [&] { ultimo = tomar(texto); });
        // One failed run means a single allocation per text. A writer that came to need a second
        // block would have to change this number.
        EXPECT_EQ(fallidas, 1) << c.que;  // the text's block
        EXPECT_NE(ultimo, "<null>") << c.que;
    }
}

// ---- Null pointers --------------------------------------------------------------------------

// Every call that takes a pointer, given a null one, in a child process of its own.
TEST(FechaHoraNulos, ANullPointerIsRefusedWithZero) {
    // A typed pointer keeps the calls readable and lets the lambdas capture it by value.
    FechaHora* const kSinFecha = nullptr;
    // A child that crashes on a null pointer counts as one failed case instead of ending the whole
    // suite.
    prueba::comprobarEnHijos({
        {"Obtener", [=] { return fechaHoraObtener(kSinFecha) == 0; }},
        {"Crear", [=] { return fechaHoraCrear(kSinFecha) == 0; }},
        {"Sumar", [=] { return fechaHoraSumar(kSinFecha, 1, 3) == 0; }},
        {"DesdeCadena",
         [=] {
             const FechaHora inicio = fh(31, 4, 2024, 10);
             FechaHora f = inicio;
             // Each pointer is tried with the other one good, so neither check can hide behind the
             // other, and the record must be untouched when the text is null.
             return fechaHoraDesdeCadena(nullptr, &f) == 0 && iguales(f, inicio) &&
                    fechaHoraDesdeCadena("25/12/2024", kSinFecha) == 0;
         }},
    });
}

}  // namespace
