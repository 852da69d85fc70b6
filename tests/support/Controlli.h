#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>

// The control with that objectName under the root. A test that looks for a control
// the panel lacks fails there, with the control's name, rather than crashing later.
template <typename T = QWidget>
T* Controllo(const QObject* radice, const QString& nome) {
    T* controllo = radice->findChild<T*>(nome);
    if (!controllo) {
        throw std::runtime_error("manca il controllo " + nome.toStdString());
    }
    return controllo;
}
