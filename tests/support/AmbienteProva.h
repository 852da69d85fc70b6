#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

// A seeded random source, handed to what the test draws with, and a clock that stands
// still, for the scope of one test.
class ConSorgenteFissa : public ::testing::Test {
  protected:
    OrologioFinto orologio;
    SorgenteMescolata sorgente{20240917};
    SostituzioneOrologio sostituzioneOrologio{orologio};
};

// Another default locale until the end of its scope.
class SostituzioneLocale {
  public:
    explicit SostituzioneLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~SostituzioneLocale() { QLocale::setDefault(precedente_); }
    SostituzioneLocale(const SostituzioneLocale&) = delete;
    SostituzioneLocale& operator=(const SostituzioneLocale&) = delete;

  private:
    QLocale precedente_;
};

// The process set to a language as a machine set to it starts the program: LANG and
// LC_ALL, the C library's locale, and the default locale such a process has, until
// the end of its scope. "C", "C.UTF-8", "en_US.UTF-8", "it_IT.UTF-8".
class LinguaDelProcesso {
  public:
    explicit LinguaDelProcesso(const char* lingua) {
        for (Variabile& v : variabili_) {
            if (qEnvironmentVariableIsSet(v.nome)) {
                v.valore = qgetenv(v.nome);
            }
            qputenv(v.nome, lingua);
        }
        if (const char* attuale = std::setlocale(LC_ALL, nullptr)) {
            localeC_ = attuale;
        }
        std::setlocale(LC_ALL, "");
        // Qt reads the system's language once per process: the default locale is the
        // one a process started under this language has.
        const QString nome = QString::fromLatin1(lingua).section(QLatin1Char('.'), 0, 0);
        QLocale::setDefault(nome == QLatin1String("C") ? QLocale::c() : QLocale(nome));
    }
    ~LinguaDelProcesso() {
        for (const Variabile& v : variabili_) {
            if (v.valore) {
                qputenv(v.nome, *v.valore);
            } else {
                qunsetenv(v.nome);
            }
        }
        std::setlocale(LC_ALL, localeC_.c_str());
        QLocale::setDefault(precedente_);
    }
    LinguaDelProcesso(const LinguaDelProcesso&) = delete;
    LinguaDelProcesso& operator=(const LinguaDelProcesso&) = delete;

  private:
    struct Variabile {
        const char* nome;
        std::optional<QByteArray> valore;
    };
    Variabile variabili_[2] = {{"LANG", std::nullopt}, {"LC_ALL", std::nullopt}};
    std::string localeC_ = "C";
    QLocale precedente_;
};

// Scripted draws: the value r, well inside its interval, that makes U(k) give x.
constexpr float Valore(int x, int k) {
    return (static_cast<float>(x) + 0.5f) / static_cast<float>(k);
}
// The value that makes a random integer from a to b come out as x.
constexpr float Valore(int x, int a, int b) {
    return Valore(x - a, b - a + 1);
}

// A draw written as (x, k): the value that makes U(k) give x. Groups of draws are
// laid one after the other, in the order the generator asks for them.
using Sorteggio = std::pair<int, int>;
inline std::vector<float> Valori(std::initializer_list<std::vector<Sorteggio>> gruppi) {
    std::vector<float> valori;
    for (const auto& gruppo : gruppi) {
        for (const auto& [x, k] : gruppo) {
            valori.push_back(Valore(x, k));
        }
    }
    return valori;
}
