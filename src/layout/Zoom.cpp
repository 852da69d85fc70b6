/*
 * Works out a window's scale factor from its size and the area it may take, and holds the factor
 * in use in one static value. Two scope objects swap a value in when built and put the former one
 * back when destroyed, so nested scopes must end in the reverse order of their start.
 */
#include "layout/Zoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {

double& ZoomInUso() {
    static double zoom = 1.0;
    return zoom;
}

const QRect*& AreaFinta() {
    static const QRect* area = nullptr;
    return area;
}

}  // namespace

double Zoom() {
    return ZoomInUso();
}

double ZoomPerArea(QSize scalabile, QSize fissa, QSize area) {
    if (scalabile.width() <= 0 || scalabile.height() <= 0) {
        return 1.0;
    }
    // A scalable part of 1000x800 with 0x50 fixed in an area of 800x650 gives 0.8 and 0.75, so
    // 0.75 is returned.
    const double inLarghezza =
        static_cast<double>(area.width() - fissa.width()) / scalabile.width();
    const double inAltezza =
        static_cast<double>(area.height() - fissa.height()) / scalabile.height();
    // A screen too small for even the fixed part still gets a window, however small.
    return std::clamp(std::min(inLarghezza, inAltezza), 0.1, 1.0);
}

double ZoomPerSchermo(QSize scalabile, QSize fissa, QSize area) {
    const double ridotto = ZoomPerArea(scalabile, fissa, area);
    if (ridotto < 1.0 || scalabile.width() <= 0 || scalabile.height() <= 0) {
        return ridotto;
    }
    const double inAltezza = (area.height() * QuotaSchermo - fissa.height()) / scalabile.height();
    const double inLarghezza =
        static_cast<double>(area.width() - fissa.width()) / scalabile.width();
    // The height share can give less than 1 for a window that still fits whole, which then stays
    // at 1.
    return std::max(1.0, std::min(inAltezza, inLarghezza));
}

SostituzioneZoom::SostituzioneZoom(double zoom) : precedente_(ZoomInUso()) {
    ZoomInUso() = zoom;
}

SostituzioneZoom::~SostituzioneZoom() {
    ZoomInUso() = precedente_;
}

QRect AreaDisponibile() {
    if (const QRect* finta = AreaFinta()) {
        return *finta;
    }
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        return schermo->availableGeometry();
    }
    return {};
}

SostituzioneArea::SostituzioneArea(QRect area) : precedente_(AreaFinta()), area_(area) {
    AreaFinta() = &area_;
}

SostituzioneArea::~SostituzioneArea() {
    AreaFinta() = precedente_;
}
