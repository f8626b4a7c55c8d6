// Every test program records the reason of each test it skips (GTEST_SKIP() << "why") in the
// build's list of skipped tests, which ctest prints once the run is over (saltados.cmake): the
// log that holds the reason is shown only for tests that fail.
#include <gtest/gtest.h>

#include <cstdio>

namespace {

class AnotarSaltados : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& prueba) override {
        const testing::TestResult& resultado = *prueba.result();
        if (!resultado.Skipped()) return;
        for (int i = 0; i < resultado.total_part_count(); ++i) {
            const testing::TestPartResult& parte = resultado.GetTestPartResult(i);
            if (parte.skipped()) anotar(prueba, parte.message());
        }
    }

    static void anotar(const testing::TestInfo& prueba, const char* motivo) {
        std::FILE* lista = std::fopen(KV_SALTADOS, "a");
        if (lista == nullptr) return;
        std::fprintf(lista, "%s.%s: %s\n", prueba.test_suite_name(), prueba.name(), motivo);
        std::fclose(lista);
    }
};

const bool anotando = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new AnotarSaltados);
    return true;
}();

}  // namespace
