/*
 * Measures how long reading and summing up a class folder of generated notebooks takes, and how
 * much resident memory it needs. The notebooks are drawn from one seed per pupil and written to a
 * temporary folder before the timed loop, which reads the whole folder again on each iteration.
 * The memory figures come from /proc/self/status, so the order of writing, resetting the peak,
 * taking the baseline and reading matters.
 */
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "quaderno/RiepilogoClasse.h"
#include "shell/ElencoQuaderno.h"
#include "shell/ElencoTipi.h"
#include "toolkit/Casuale.h"

namespace {

// One fixed day dates the notebooks and is passed to the summary, so the result does not depend on
// the day of the run.
const QDate Oggi(2026, 12, 22);

// A year of practice: 200 sessions of two or three kinds each, 200 wrong answers kept and
// 60 questions in the review, all drawn as the program draws them.
Quaderno QuadernoDellAnno(int alunno) {
    SorgenteMescolata casuale(static_cast<std::uint64_t>(alunno) + 1);
    const auto tipi = ElencoTipi();
    auto descrittore = [&] {
        return tipi[static_cast<std::size_t>(
            InteroCasuale(casuale, 0, static_cast<int>(tipi.size()) - 1))];
    };
    Quaderno quaderno;
    quaderno.nome = QStringLiteral("ALUNNO NUMERO %1").arg(alunno + 1);
    for (int s = 0; s < 200; ++s) {
        // The days grow by one and two in turn, so no two sessions share a date: s = 0 falls 300
        // days before Oggi, s = 1 299, s = 2 297, and s = 199 two days before.
        SessioneQuaderno sessione{Oggi.addDays(-300 + s + s / 2), QTime(9, 0), QTime(9, 45), {}};
        for (int r = InteroCasuale(casuale, 2, 3); r > 0; --r) {
            const DescrittoreTipo* d = descrittore();
            const int esatte = InteroCasuale(casuale, 0, 40);
            sessione.righe.push_back({{d->Tipo(), d->servizi->sottotipi.front()},
                                      esatte,
                                      InteroCasuale(casuale, 0, 20),
                                      esatte / 2,
                                      esatte / 10,
                                      1,
                                      1});
        }
        quaderno.sessioni.push_back(std::move(sessione));
    }
    for (int e = 0; e < 200; ++e) {
        const DescrittoreTipo* d = descrittore();
        const auto sottotipi = d->servizi->sottotipi;
        const int sottotipo = sottotipi[static_cast<std::size_t>(
            InteroCasuale(casuale, 0, static_cast<int>(sottotipi.size()) - 1))];
        quaderno.RegistraErrore(
            {Oggi.addDays(-200 + e), d->servizi->estrai(sottotipo, casuale), QStringLiteral("42")});
    }
    // Erasing from the front keeps the last 60 entries; a list of 60 or fewer stays as it is.
    while (quaderno.ripasso.size() > 60) {
        quaderno.ripasso.erase(quaderno.ripasso.begin());
    }
    return quaderno;
}

// The number on the first status line that starts with voce: "VmRSS:   20480 kB" gives 20480, as
// stol skips the blanks and stops at the unit. Without the file or such a line the result is 0.
long KilobyteDi(const char* voce) {
    std::ifstream stato("/proc/self/status");
    std::string riga;
    while (std::getline(stato, riga)) {
        if (riga.rfind(voce, 0) == 0) {
            return std::stol(riga.substr(std::string(voce).size()));
        }
    }
    return 0;
}

// A class folder of 1,000 notebooks, read and summed up as the window does it.
void LetturaClasse(benchmark::State& state) {
    QTemporaryDir cartella;
    qint64 byte = 0;
    for (int alunno = 0; alunno < 1000; ++alunno) {
        QFile file(cartella.filePath(
            QStringLiteral("alunno%1.orbeda").arg(alunno, 4, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("the folder cannot be written");
            return;
        }
        byte += file.write(TestoQuaderno(QuadernoDellAnno(alunno), TipiDellElenco()));
    }
    std::size_t letti = 0;
    // The peak of the resident memory from here on (Linux: 5 into clear_refs resets it).
    std::ofstream("/proc/self/clear_refs") << "5";
    // Taken once the notebooks are written, so that the growth reported below leaves out the
    // memory the process already holds.
    const long prima = KilobyteDi("VmRSS:");
    for (auto _ : state) {
        const RiepilogoClasse riepilogo = LeggiClasse(cartella.path(), TipiDellElenco(), Oggi);
        letti = riepilogo.alunni.size();
        // The call sits inside the loop, so its cost counts in the time along with the reading.
        benchmark::DoNotOptimize(riepilogo.DaSeguire());
    }
    // letti holds the count of the last iteration.
    if (letti != 1000) {
        state.SkipWithError("not every notebook was read");
    }
    state.counters["quaderni"] = static_cast<double>(letti);
    // Disk size is in millions of bytes, while the memory counters divide kB by 1024.
    state.counters["MB_su_disco"] = static_cast<double>(byte) / 1e6;
    // The growth while reading, and the process's whole peak over it.
    state.counters["memoria_MB"] = static_cast<double>(KilobyteDi("VmHWM:") - prima) / 1024.0;
    state.counters["picco_MB"] = static_cast<double>(KilobyteDi("VmHWM:")) / 1024.0;
}
BENCHMARK(LetturaClasse)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
