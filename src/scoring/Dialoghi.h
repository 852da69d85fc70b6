#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

class QDialog;

// The modal boxes of the program: the name prompt and the message boxes.
enum class IconaMessaggio { Informazione, Domanda, Critica };
enum class PulsantiMessaggio { Ok, SiNo };
enum class RispostaMessaggio { Ok, Si, No };

class Dialoghi {
  public:
    virtual ~Dialoghi() = default;
    // A modal input box; the empty text when the pupil cancels.
    virtual QString ChiediTesto(const QString& domanda, const QString& titolo) = 0;
    // A modal message box; with Sì and No, No is the default button.
    virtual RispostaMessaggio Messaggio(const QString& testo, const QString& titolo,
                                        IconaMessaggio icona,
                                        PulsantiMessaggio pulsanti = PulsantiMessaggio::Ok) = 0;
    // Shows a window of the program modally: nothing else takes input meanwhile.
    virtual void MostraModale(QDialog& finestra) = 0;
};
