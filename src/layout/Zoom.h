#pragma once

#include <QRect>
#include <QSize>

// Where the window at the screen's scale would not fit the screen, the whole of it is
// drawn smaller in proportion: every position (Twip) and every font size of a layout
// row is multiplied by this one factor. Qt still paints at the screen's own pixel
// density, so the smaller window stays sharp. It is 1 unless a scope sets another.
double Zoom();

// The largest factor, at most 1, by which the scalable part of a window can be drawn
// so that, with the fixed part added (a menu bar, the frame of the window manager),
// the window fits the area in both directions.
double ZoomPerArea(QSize scalabile, QSize fissa, QSize area);

// The factor for a window on a screen: drawn larger in proportion on a large screen,
// until it takes most of the screen's height (QuotaSchermo) or its whole width; smaller
// where it would not fit at 1 (ZoomPerArea); 1 in between.
constexpr double QuotaSchermo = 0.85;
double ZoomPerSchermo(QSize scalabile, QSize fissa, QSize area);

// Puts a zoom in place until the end of its own scope: the main window holds one for
// as long as it lives, so that everything drawn for it, then and later, shares it.
class SostituzioneZoom {
  public:
    explicit SostituzioneZoom(double zoom);
    ~SostituzioneZoom();
    SostituzioneZoom(const SostituzioneZoom&) = delete;
    SostituzioneZoom& operator=(const SostituzioneZoom&) = delete;

  private:
    double precedente_;
};

// The part of the screen a window may take: the primary screen's available area (the
// screen less its panels), in device-independent pixels at the screen's scale.
QRect AreaDisponibile();

// Puts a screen area of the test's choosing in place of the real one until the end of
// its own scope.
class SostituzioneArea {
  public:
    explicit SostituzioneArea(QRect area);
    ~SostituzioneArea();
    SostituzioneArea(const SostituzioneArea&) = delete;
    SostituzioneArea& operator=(const SostituzioneArea&) = delete;

  private:
    const QRect* precedente_;
    QRect area_;
};
