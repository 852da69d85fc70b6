#pragma once

#include <QDate>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

#include "scoring/SerieMista.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

// A worksheet for paper: the questions of a series, each with room for its answer, and
// where asked the answers (question number and answer) and the worked solutions, each on
// pages of their own. A4 upright; a question, an answer or a worked solution is never
// split by a page break.

constexpr int MassimoDomandeScheda = 60;

struct Scheda {
    SerieMista serie;  // 1..MassimoDomandeScheda questions
    bool soluzioni = true;
    bool svolgimenti = true;
    QDate data;

    bool operator==(const Scheda&) const = default;
};

enum class ParteScheda { Domanda, Soluzione, Svolgimento };

// Where a question, its answer or its worked solution stands: its page (from 0) and its
// place in the page's printable area, in the device's pixels.
struct PostoScheda {
    ParteScheda parte;
    int numero;  // from 1
    int pagina;
    QRectF posto;
};

class ImpaginazioneScheda {
  public:
    // Lays the sheet out for the device, in its resolution.
    ImpaginazioneScheda(const Scheda& scheda, ElencoDescrittori elenco,
                        QPagedPaintDevice& dispositivo);
    ~ImpaginazioneScheda();
    ImpaginazioneScheda(const ImpaginazioneScheda&) = delete;
    ImpaginazioneScheda& operator=(const ImpaginazioneScheda&) = delete;

    int Pagine() const;
    const std::vector<PostoScheda>& Posti() const;
    // The part of a page that questions and answers may take, below the head of the
    // first page and above the foot of every page.
    QRectF Corpo(int pagina) const;
    const QString& Codice() const;
    // Draws a page, the painter's origin at the top left of the printable area.
    void Disegna(QPainter& pittore, int pagina) const;

  private:
    struct Dati;
    std::unique_ptr<Dati> dati_;
};

// A4 upright with its margins, and the name the print dialog suggests for a PDF: the
// code and the date.
void PreparaStampanteScheda(QPrinter& stampante, const Scheda& scheda, ElencoDescrittori elenco);
QString NomeScheda(const Scheda& scheda, ElencoDescrittori elenco);
// Prints the sheet; the number of pages printed, 0 when the printer cannot start.
int StampaScheda(QPrinter& stampante, const Scheda& scheda, ElencoDescrittori elenco);
