#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QTextObjectInterface>
#include <memory>
#include <vector>

class QPaintDevice;
class QTextDocument;

// Mathematics for paper: the rich text the kinds write for paper (raised exponents, the
// true minus, "·") laid out with every fraction a/b stacked, its numerator over its bar
// over its denominator. A numerator or a denominator is what stands against the bar
// with no blank: a number, letters and their exponents, or a group in parentheses,
// which the bar makes needless and so drops. Parentheses around a stacked fraction grow
// to its height.
class CartaMatematica : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
  public:
    explicit CartaMatematica(QPaintDevice* dispositivo);
    ~CartaMatematica() override;

    // A document of the rich text, in the font given, laid out for the device; as wide
    // as its text (larghezza -1) or wrapped at larghezza.
    std::unique_ptr<QTextDocument> Documento(const QString& html, const QFont& carattere,
                                             qreal larghezza = -1);

    // The text with each fraction as the placeholder the document takes it by; the
    // terms of the fractions are kept in order.
    QString Prepara(const QString& html);
    // The fractions Prepara found, numerator and denominator, and the groups in
    // parentheses around them (sotto empty), in order.
    struct Pezzo {
        QString sopra;
        QString sotto;
        bool gruppo = false;
    };
    const std::vector<Pezzo>& Pezzi() const { return pezzi_; }

    QSizeF intrinsicSize(QTextDocument* documento, int posizione,
                         const QTextFormat& formato) override;
    void drawObject(QPainter* pittore, const QRectF& posto, QTextDocument* documento, int posizione,
                    const QTextFormat& formato) override;

  private:
    struct Termini;
    const Termini& TerminiDi(int indice, const QFont& carattere);
    void Sostituisci(QTextDocument& documento);

    QPaintDevice* dispositivo_;
    std::vector<Pezzo> pezzi_;
    // The terms laid out, by piece: a piece is measured and drawn more than once.
    std::vector<std::unique_ptr<Termini>> termini_;
};
