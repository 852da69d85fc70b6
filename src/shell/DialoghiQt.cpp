#include "shell/DialoghiQt.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <utility>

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
    // A message may name a file or a pupil read from a file: shown as written.
    finestra.setTextFormat(Qt::PlainText);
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

QString DialoghiQt::ScegliFile(SceltaFile scelta, const QString& titolo, const QString& proposto,
                               const QString& filtro) {
    // Qt's own dialog, not the desktop's: its texts are the program's Italian ones
    // whatever language the desktop speaks, and it works the same with the keyboard.
    // The dialog keeps its history, its places and its columns in a file of the user's
    // settings, read when it opens and written when it closes; the program reads and
    // writes no file the user did not choose, so the user's settings are sent where
    // nothing can be read or written.
    for (const QSettings::Format formato : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(formato, QSettings::UserScope, QStringLiteral("/dev/null"));
    }
    QFileDialog finestra(QApplication::activeWindow(), titolo);
    finestra.setOption(QFileDialog::DontUseNativeDialog);
    finestra.setLabelText(QFileDialog::LookIn, QStringLiteral("Cerca in:"));
    finestra.setLabelText(QFileDialog::FileName, scelta == SceltaFile::Cartella
                                                     ? QStringLiteral("Cartella:")
                                                     : QStringLiteral("Nome del file:"));
    finestra.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo di file:"));
    finestra.setLabelText(QFileDialog::Reject, QStringLiteral("Annulla"));
    switch (scelta) {
        case SceltaFile::Apri:
            finestra.setFileMode(QFileDialog::ExistingFile);
            finestra.setLabelText(QFileDialog::Accept, QStringLiteral("Apri"));
            finestra.setDirectory(proposto);
            break;
        case SceltaFile::Salva:
            finestra.setAcceptMode(QFileDialog::AcceptSave);
            finestra.setFileMode(QFileDialog::AnyFile);
            finestra.setLabelText(QFileDialog::Accept, QStringLiteral("Salva"));
            finestra.selectFile(proposto);
            break;
        case SceltaFile::Cartella:
            finestra.setFileMode(QFileDialog::Directory);
            finestra.setOption(QFileDialog::ShowDirsOnly);
            finestra.setLabelText(QFileDialog::Accept, QStringLiteral("Scegli"));
            finestra.setDirectory(proposto);
            break;
    }
    if (!filtro.isEmpty()) {
        finestra.setNameFilter(filtro);
        // A name typed without its extension gets the filter's: a notebook saved as
        // "mario" would be listed neither by the dialog that opens notebooks nor in the
        // class summary.
        static const QRegularExpression estensione(QStringLiteral(R"(\(\*\.(\w+)\))"));
        const QRegularExpressionMatch trovata = estensione.match(filtro);
        if (trovata.hasMatch()) {
            finestra.setDefaultSuffix(trovata.captured(1));
        }
    }
    // A screen reader hears a combo box by its value and by the label it is told of: the
    // dialog's labels tell of its line, not of the folder and the file type.
    for (const auto& [didascalia, scelta] :
         {std::pair{"lookInLabel", "lookInCombo"}, std::pair{"fileTypeLabel", "fileTypeCombo"}}) {
        if (auto* etichetta = finestra.findChild<QLabel*>(QLatin1String(didascalia))) {
            etichetta->setBuddy(finestra.findChild<QComboBox*>(QLatin1String(scelta)));
        }
    }
    if (finestra.exec() != QDialog::Accepted || finestra.selectedFiles().isEmpty()) {
        return {};
    }
    return finestra.selectedFiles().front();
}
