// The yardstick of the start-up measure: a bare Qt Widgets program that asks one
// text in an input box, as Orbeda asks the pupil's name.
#include <QApplication>
#include <QInputDialog>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString nome = QInputDialog::getText(nullptr, QStringLiteral("Inserire nome e cognome"),
                                               QStringLiteral("Mi dici come ti chiami?"));
    return nome.isEmpty() ? 1 : 0;
}
