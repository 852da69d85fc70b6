/*
 * Fills QFont's application-wide substitution table and installs Qt's Italian catalogue into the
 * running application.
 */
#include "layout/FontETesti.h"

#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

void InstallaSostituzioniCaratteri() {
    // The families are in order of preference, tried when the named font is missing.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Sans Serif")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Sans Serif")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                                QStringLiteral("Serif")});
    QFont::insertSubstitutions(QStringLiteral("Script MT Bold"),
                               {QStringLiteral("Z003"), QStringLiteral("URW Chancery L"),
                                QStringLiteral("Liberation Serif")});
}

void InstallaTraduzioneQt() {
    // The application does not take ownership of a translator, so this one has to outlive the
    // call.
    static QTranslator traduzione;
    // Once loaded it is no longer empty, so a second call does nothing; a failed load installs
    // nothing.
    if (traduzione.isEmpty() &&
        traduzione.load(QStringLiteral("qtbase_it"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&traduzione);
    }
}
