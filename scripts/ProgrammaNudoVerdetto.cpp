// The yardstick of the verdict measure: a bare Qt Widgets program with one field and one
// label; Enter writes the verdict into the label, and editing the field takes it away.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.setWindowTitle(QStringLiteral("Programma nudo"));
    auto* disposizione = new QVBoxLayout(&finestra);
    auto* campo = new QLineEdit(&finestra);
    auto* etichetta = new QLabel(&finestra);
    disposizione->addWidget(campo);
    disposizione->addWidget(etichetta);
    QObject::connect(campo, &QLineEdit::returnPressed, etichetta,
                     [etichetta] { etichetta->setText(QStringLiteral("SBAGLIATO")); });
    QObject::connect(campo, &QLineEdit::textEdited, etichetta, &QLabel::clear);
    finestra.move(0, 0);
    finestra.show();
    return QApplication::exec();
}
