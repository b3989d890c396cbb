/*
 * Fits a top-level window's frame into its screen's available area. PlaceInside computes the
 * target outer rectangle, and FitNow applies it. KeepOnScreen runs FitNow at once and again 50 ms
 * later.
 */
#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace halvora {

QRect PlaceInside(const QRect& frame, const QRect& available) {
  if (available.isEmpty()) return frame;
  // Shrinking first makes the size fit, so the moves then shift at most one side of each pair.
  // Example: 400x300 at (900,700) inside 1024x768 at (0,0) ends at (624,468).
  QRect r(frame.topLeft(), frame.size().boundedTo(available.size()));
  if (r.right() > available.right()) r.moveRight(available.right());
  if (r.bottom() > available.bottom()) r.moveBottom(available.bottom());
  if (r.left() < available.left()) r.moveLeft(available.left());
  if (r.top() < available.top()) r.moveTop(available.top());
  return r;
}

namespace {
void FitNow(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect frame = window->frameGeometry();
  const QRect place = PlaceInside(frame, screen->availableGeometry());
  if (place == frame) return;
  // resize() takes the client size, so the frame border is taken off the outer size of the place.
  const QSize border = frame.size() - window->geometry().size();
  if (place.size() != frame.size()) window->resize(place.size() - border);
  window->move(place.topLeft());  // move() places the frame's top-left corner
}
}  // namespace

void KeepOnScreen(QWidget* window) {
  if (!window) return;
  FitNow(window);
  // The frame is known only after the window manager has framed the window.
  QTimer::singleShot(50, window, [w = QPointer<QWidget>(window)] {
    if (w) FitNow(w);
  });
}

}  // namespace halvora
