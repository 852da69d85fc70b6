#pragma once

#include <gtest/gtest.h>

#include <QLocale>

#include "toolkit/Casuale.h"
#include "toolkit/Orologio.h"

// A seeded random source and a clock that stands still, for the scope of one test:
// every reseed then happens "within the same second".
class ConSorgenteFissa : public ::testing::Test {
  protected:
    OrologioFinto orologio;
    SorgenteMescolata sorgente{20240917};
    SostituzioneOrologio sostituzioneOrologio{orologio};
    SostituzioneCasuale sostituzioneCasuale{sorgente};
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
