#pragma once
// The settings file Halvora.Ini: window geometry, the shared chart-window
// size, the two text-box colours, the emission sort order, the source the
// emission pages show (own lines or with descendants) and whether the pages
// show the uncertainties.
#include <QColor>
#include <QSize>
#include <QString>
#include <optional>

#include "chain/SourceView.h"

namespace halvora {

inline constexpr const char* kSettingsFileName = "Halvora.Ini";
inline constexpr int kDefaultGraphWidth = 575;
inline constexpr int kDefaultGraphHeight = 470;
inline const QColor kDefaultNucInfoColor{200, 255, 255};      // "$00FFFFC8"
inline const QColor kDefaultElementEditColor{255, 255, 192};  // "$00C0FFFF"

struct MainSettings {
  // Window geometry; empty when absent or not accepted for the screen.
  std::optional<int> top, height, width, left;
  int graphWidth = kDefaultGraphWidth;
  int graphHeight = kDefaultGraphHeight;
  QColor nucInfoColor = kDefaultNucInfoColor;
  QColor elementEditColor = kDefaultElementEditColor;
  bool sortByEnergy = true;
  SourceView emissionsOf;                      // own lines, or with descendants
  QString sourceAge = QStringLiteral("30 d");  // the last source age asked for
  bool showUncertainties = true;               // the evaluated uncertainties on the pages
};

// Colour text both ways: "$00BBGGRR" or one of the sixteen named standard
// colours "clBlack" .. "clWhite". A text that does not convert gives nothing.
QString ColorToText(const QColor& color);
std::optional<QColor> TextToColor(const QString& text);

// Reads the file. Missing keys give the defaults; window values are taken
// only when 0 < value < the screen's extent; a graph size only when
// 100 < value < the screen's extent (otherwise the default size stays).
MainSettings ReadMainSettings(const QString& file, QSize screen);

// Writes the twelve keys (replacing the file atomically, keeping any other
// keys it holds). The geometry values must be set. Returns an empty string
// on success, otherwise a message naming the file.
QString WriteMainSettings(const QString& file, const MainSettings& settings);

// Where the settings file lives: in programDir when that directory can be
// written, otherwise in the user's configuration directory.
QString SettingsFilePath(const QString& programDir);
// The settings file in the user's configuration directory (made when absent).
QString UserSettingsFilePath();

}  // namespace halvora
