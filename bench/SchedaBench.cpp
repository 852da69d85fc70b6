#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <chrono>
#include <vector>

#include "Misura.h"
#include "shell/ElencoTipi.h"
#include "shell/StampaScheda.h"

namespace {

// A sheet of every kind, as long as a sheet may be, with its answers and worked
// solutions; each iteration another seed.
Scheda SchedaLunga(std::uint32_t seme) {
    return {
        {VociDellElenco(ElencoTipi()), MassimoDomandeScheda, seme}, true, true, QDate(2027, 1, 3)};
}

// The layout alone, for a printer at its full resolution: every question, answer and
// worked solution written, measured and placed.
void ImpaginazioneDellaScheda(benchmark::State& state) {
    QPrinter stampante(QPrinter::HighResolution);
    PreparaStampanteScheda(stampante, SchedaLunga(1), ElencoTipi());
    std::vector<double> secondi;
    std::uint32_t seme = 1;
    for (auto _ : state) {
        const Scheda scheda = SchedaLunga(seme++);
        const auto inizio = std::chrono::steady_clock::now();
        const ImpaginazioneScheda impaginazione(scheda, ElencoTipi(), stampante);
        benchmark::DoNotOptimize(impaginazione.Pagine());
        const double tempo =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        state.SetIterationTime(tempo);
        secondi.push_back(tempo);
    }
    RiportaStatistiche(state, secondi);
}

// Laid out and printed into a PDF in memory, as the print dialog's "PDF" does.
void SchedaInPdf(benchmark::State& state) {
    std::vector<double> secondi;
    std::uint32_t seme = 1;
    for (auto _ : state) {
        const Scheda scheda = SchedaLunga(seme++);
        QBuffer memoria;
        memoria.open(QIODevice::WriteOnly);
        const auto inizio = std::chrono::steady_clock::now();
        QPdfWriter pdf(&memoria);
        pdf.setResolution(1200);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter));
        const ImpaginazioneScheda impaginazione(scheda, ElencoTipi(), pdf);
        QPainter pittore(&pdf);
        for (int pagina = 0; pagina < impaginazione.Pagine(); ++pagina) {
            if (pagina > 0) {
                pdf.newPage();
            }
            impaginazione.Disegna(pittore, pagina);
        }
        pittore.end();
        const double tempo =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        state.SetIterationTime(tempo);
        secondi.push_back(tempo);
        state.counters["pagine"] = impaginazione.Pagine();
    }
    RiportaStatistiche(state, secondi);
}

BENCHMARK(ImpaginazioneDellaScheda)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(SchedaInPdf)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
