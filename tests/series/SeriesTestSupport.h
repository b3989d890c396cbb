#pragma once
// Small series tables and helpers shared by the series tests.
#include <QImage>
#include <QString>
#include <ostream>

#include "support/Fixtures.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace series_test {

// U-238 with a beta-minus daughter Np-238 (one row up in the chart) and an
// alpha daughter Th-234 that decays to the stable Pa-234; record 0 is a filler.
struct ChartSeries {
  halvora::NuclearData data;
  int u238 = 0, np238 = 0, th234 = 0, pa234 = 0;
};

inline ChartSeries MakeChartSeries() {
  halvora::testing::Fixture f;
  f.AddNuclide("H-1", 1);
  ChartSeries s;
  s.u238 = f.AddNuclide("U-238", 92, "4.468E9 y");
  s.np238 = f.AddNuclide("Np-238", 93, "2.117 d");
  s.th234 = f.AddNuclide("Th-234", 90, "24.1 d");
  s.pa234 = f.AddNuclide("Pa-234", 91);
  f.AddBranch(s.u238, s.th234, "90", "a");
  f.AddBranch(s.u238, s.np238, "10", "b-");
  f.AddBranch(s.th234, s.pa234, "100", "b-");
  s.data = f.Build();
  return s;
}

// Pixels of a colour as antialiased text leaves them on white: a blend of the
// colour and white of at least a third of the colour.
inline bool IsNavyish(QRgb p) { return qRed(p) == qGreen(p) && qBlue(p) < 250 && qBlue(p) - qRed(p) > 40; }
inline bool IsGreenish(QRgb p) { return qRed(p) == qBlue(p) && qGreen(p) - qRed(p) > 40; }
inline bool IsRed(QRgb p) { return qRed(p) == 255 && qGreen(p) == 0 && qBlue(p) == 0; }

template <typename Pred>
int CountPixels(const QImage& image, const QRect& rect, Pred pred) {
  int count = 0;
  const QRect r = rect.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (pred(image.pixel(x, y))) ++count;
  return count;
}

}  // namespace series_test
