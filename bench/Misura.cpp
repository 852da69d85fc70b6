#include "Misura.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>

#include "layout/FontETesti.h"

double Quantile(std::vector<double>& secondi, double quota) {
    if (secondi.empty()) {
        return 0;
    }
    const auto rango =
        static_cast<std::size_t>(std::ceil(quota * static_cast<double>(secondi.size())) - 1);
    const auto posto =
        secondi.begin() + static_cast<std::ptrdiff_t>(std::min(rango, secondi.size() - 1));
    std::nth_element(secondi.begin(), posto, secondi.end());
    return *posto * 1e6;
}

void RiportaStatistiche(benchmark::State& state, std::vector<double>& secondi) {
    if (secondi.empty()) {
        return;
    }
    state.counters["mediana_us"] = Quantile(secondi, 0.5);
    state.counters["p99_us"] = Quantile(secondi, 0.99);
    state.counters["max_us"] = *std::max_element(secondi.begin(), secondi.end()) * 1e6;
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // The menu switches paint the real window; without a display they paint offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The application as the program sets it up, so that the window is painted with the
    // same style, fonts and texts.
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallaSostituzioniCaratteri();
    InstallaTraduzioneQt();
    // The texts are written as a pupil with Italian settings sees them.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
