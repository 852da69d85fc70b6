#include "shell/DialoghiQt.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "shell/frmSoluzione.h"

namespace {

// The texts keep the line breaks of the program ("\r\n"); Qt wants "\n" alone.
QString PerQt(const QString& testo) {
    QString copia = testo;
    return copia.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QMessageBox::Icon IconaQt(IconaMessaggio icona) {
    switch (icona) {
        case IconaMessaggio::Domanda:
            return QMessageBox::Question;
        case IconaMessaggio::Critica:
            return QMessageBox::Critical;
        case IconaMessaggio::Informazione:
            break;
    }
    return QMessageBox::Information;
}

// Beside the title, its bar holds the window's icon and its buttons.
constexpr int MargineTitolo = 120;

}  // namespace

void LargoPerIlTitolo(QMessageBox& finestra) {
    // The title bar's font is the window manager's; a bold one of the program's size
    // is as wide as most.
    QFont carattere = QApplication::font();
    carattere.setBold(true);
    const int larghezza =
        QFontMetrics(carattere).horizontalAdvance(finestra.windowTitle()) + MargineTitolo;
    // The box takes the width of its layout: a spacer across the whole grid widens it.
    if (auto* griglia = qobject_cast<QGridLayout*>(finestra.layout())) {
        griglia->addItem(new QSpacerItem(larghezza, 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                         griglia->rowCount(), 0, 1, griglia->columnCount());
    }
}

QString DialoghiQt::ChiediTesto(const QString& domanda, const QString& titolo) {
    QInputDialog finestra(QApplication::activeWindow());
    finestra.setWindowTitle(titolo);
    finestra.setLabelText(PerQt(domanda));
    finestra.setOkButtonText(QStringLiteral("OK"));
    finestra.setCancelButtonText(QStringLiteral("Annulla"));
    finestra.setInputMode(QInputDialog::TextInput);
    if (finestra.exec() != QDialog::Accepted) {
        return {};
    }
    return finestra.textValue();
}

RispostaMessaggio DialoghiQt::Messaggio(const QString& testo, const QString& titolo,
                                        IconaMessaggio icona, PulsantiMessaggio pulsanti) {
    QMessageBox finestra(IconaQt(icona), titolo, PerQt(testo), QMessageBox::NoButton,
                         QApplication::activeWindow());
    if (pulsanti == PulsantiMessaggio::Ok) {
        finestra.setDefaultButton(
            finestra.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
        LargoPerIlTitolo(finestra);
        finestra.exec();
        return RispostaMessaggio::Ok;
    }
    QPushButton* si = finestra.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
    QPushButton* no = finestra.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    finestra.setDefaultButton(no);
    finestra.setEscapeButton(no);
    LargoPerIlTitolo(finestra);
    finestra.exec();
    return finestra.clickedButton() == si ? RispostaMessaggio::Si : RispostaMessaggio::No;
}

void DialoghiQt::MostraModale(QDialog& finestra) {
    finestra.exec();
}

void DialoghiQt::MostraSoluzione(const Soluzione& soluzione) {
    frmSoluzione finestra(soluzione, QApplication::activeWindow());
    finestra.exec();
}

void DialoghiQt::MostraSuggerimento(const Soluzione& suggerimento) {
    frmSoluzione finestra(suggerimento, QApplication::activeWindow());
    finestra.setWindowTitle(QStringLiteral("Suggerimento"));
    finestra.exec();
}
