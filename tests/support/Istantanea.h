#pragma once

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QString>
#include <QStringList>

// Every entry of a folder with its size and time, to see that nothing on disk moved.
inline QStringList Istantanea(const QString& cartella) {
    QStringList voci;
    QDirIterator giro(cartella, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                      QDirIterator::Subdirectories);
    while (giro.hasNext()) {
        const QFileInfo info(giro.next());
        voci << info.fileName() + QLatin1Char(' ') + QString::number(info.size()) +
                    QLatin1Char(' ') + QString::number(info.lastModified().toMSecsSinceEpoch());
    }
    voci.sort();
    return voci;
}
