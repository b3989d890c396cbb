/*
 * Reads and writes the main settings through IniFile, turns colours into text and back, and
 * chooses where the settings file lives. ReadMainSettings starts from the MainSettings defaults
 * and replaces a value only when its key reads and passes the screen-size test. WriteMainSettings
 * first reads the existing file, so keys it does not set survive, then sets its twelve keys and
 * writes. A colour is written as the name of one of the sixteen standard colours when its RGB
 * matches one exactly, otherwise as "$00" followed by blue, green and red hex digits.
 * SettingsFilePath uses the program directory only after a probe file can really be created there.
 */
#include "app/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "app/IniFile.h"

namespace halvora {

namespace {
struct NamedColor {
  const char* name;
  QRgb rgb;
};
// The sixteen standard colours of the settings file's colour names.
constexpr NamedColor kNamedColors[] = {
    {"clBlack", qRgb(0, 0, 0)},       {"clMaroon", qRgb(128, 0, 0)},    {"clGreen", qRgb(0, 128, 0)},
    {"clOlive", qRgb(128, 128, 0)},   {"clNavy", qRgb(0, 0, 128)},      {"clPurple", qRgb(128, 0, 128)},
    {"clTeal", qRgb(0, 128, 128)},    {"clGray", qRgb(128, 128, 128)},  {"clSilver", qRgb(192, 192, 192)},
    {"clRed", qRgb(255, 0, 0)},       {"clLime", qRgb(0, 255, 0)},      {"clYellow", qRgb(255, 255, 0)},
    {"clBlue", qRgb(0, 0, 255)},      {"clFuchsia", qRgb(255, 0, 255)}, {"clAqua", qRgb(0, 255, 255)},
    {"clWhite", qRgb(255, 255, 255)},
};

// An absent key and a text that is not an integer both give empty; surrounding blanks are trimmed
// first, so " 12 " reads as 12.
std::optional<int> ReadInt(const IniFile& ini, const QString& key) {
  if (!ini.Contains(key)) return std::nullopt;
  bool ok = false;
  const int n = ini.Value(key).trimmed().toInt(&ok);
  return ok ? std::optional<int>(n) : std::nullopt;
}
}  // namespace

// Alpha is masked off before matching, so a half-transparent red still gives "clRed". Otherwise
// the digits run blue, green, red: QColor(200, 255, 255) gives "$00FFFFC8". The hex digits come
// out in lower case from arg, and toUpper turns them to upper case.
QString ColorToText(const QColor& color) {
  const QRgb rgb = color.rgb() & 0xFFFFFF;
  for (const NamedColor& c : kNamedColors)
    if ((c.rgb & 0xFFFFFF) == rgb) return QString::fromLatin1(c.name);
  return QStringLiteral("$00%1%2%3")
      .arg(color.blue(), 2, 16, QLatin1Char('0'))
      .arg(color.green(), 2, 16, QLatin1Char('0'))
      .arg(color.red(), 2, 16, QLatin1Char('0'))
      .toUpper();
}

// Names match in any case, so "CLRED" reads as red. A leading "$" means hex; any other text is
// read as decimal.
std::optional<QColor> TextToColor(const QString& raw) {
  const QString text = raw.trimmed();
  for (const NamedColor& c : kNamedColors)
    if (text.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) return QColor::fromRgb(c.rgb);
  bool ok = false;
  qlonglong value = 0;
  if (text.startsWith(QLatin1Char('$')))
    value = text.mid(1).toLongLong(&ok, 16);
  else
    value = text.toLongLong(&ok, 10);
  if (!ok || value < 0 || value > 0xFFFFFF) return std::nullopt;  // system colours are not kept
  // The low byte is red and the high byte blue: "$00C0FFFF" gives 0xC0FFFF, which is red 255,
  // green 255, blue 192.
  return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

MainSettings ReadMainSettings(const QString& file, QSize screen) {
  MainSettings s;
  const IniFile ini = IniFile::Read(file);
  // The bounds are exclusive: on a screen 1080 high, a Top of 0 or 1080 is dropped and 1079 is
  // kept.
  auto inside = [](std::optional<int> v, int low, int high) -> std::optional<int> {
    return (v && *v > low && *v < high) ? v : std::nullopt;
  };
  s.top = inside(ReadInt(ini, QStringLiteral("Window/Top")), 0, screen.height());
  s.height = inside(ReadInt(ini, QStringLiteral("Window/Height")), 0, screen.height());
  s.width = inside(ReadInt(ini, QStringLiteral("Window/Width")), 0, screen.width());
  s.left = inside(ReadInt(ini, QStringLiteral("Window/Left")), 0, screen.width());
  // A missing graph key falls back to the default before the range test. A value that fails the
  // test leaves the default already held in s.
  if (auto w = inside(ReadInt(ini, QStringLiteral("Graph/Width")).value_or(kDefaultGraphWidth), 100, screen.width()))
    s.graphWidth = *w;
  if (auto h = inside(ReadInt(ini, QStringLiteral("Graph/Height")).value_or(kDefaultGraphHeight), 100, screen.height()))
    s.graphHeight = *h;
  if (auto c = TextToColor(ini.Value(QStringLiteral("Color/NucInfo")))) s.nucInfoColor = *c;
  if (auto c = TextToColor(ini.Value(QStringLiteral("Color/ElementEdit")))) s.elementEditColor = *c;
  // "true" and "false" match in any case; any other text is read as an integer, and nonzero means
  // true. A text that is neither keeps the default true.
  const QString sort = ini.Value(QStringLiteral("Energy/Sort")).trimmed();
  if (sort.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
    s.sortByEnergy = true;
  else if (sort.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
    s.sortByEnergy = false;
  else if (auto n = ReadInt(ini, QStringLiteral("Energy/Sort")))
    s.sortByEnergy = *n != 0;
  // Only an age-mode view counts here, and only its age text is kept.
  if (const auto age = SourceViewFromText(ini.Value(QStringLiteral("Emissions/Age")));
      age && age->mode == SourceMode::Age)
    s.sourceAge = age->ageText;
  if (const auto view = SourceViewFromText(ini.Value(QStringLiteral("Emissions/Of")))) s.emissionsOf = *view;
  if (auto n = ReadInt(ini, QStringLiteral("Options/ShowUncertainties"))) s.showUncertainties = *n != 0;
  return s;
}

// Absent geometry is written as -1. ReadMainSettings rejects that value, since the test needs more
// than 0, so the position reads back as empty.
QString WriteMainSettings(const QString& file, const MainSettings& s) {
  IniFile ini = IniFile::Read(file);  // other keys of the file are kept
  const auto number = [](int n) { return QString::number(n); };
  ini.SetValue(QStringLiteral("Window/Top"), number(s.top.value_or(-1)));
  ini.SetValue(QStringLiteral("Window/Left"), number(s.left.value_or(-1)));
  ini.SetValue(QStringLiteral("Window/Height"), number(s.height.value_or(-1)));
  ini.SetValue(QStringLiteral("Window/Width"), number(s.width.value_or(-1)));
  ini.SetValue(QStringLiteral("Graph/Width"), number(s.graphWidth));
  ini.SetValue(QStringLiteral("Graph/Height"), number(s.graphHeight));
  ini.SetValue(QStringLiteral("Color/NucInfo"), ColorToText(s.nucInfoColor));
  ini.SetValue(QStringLiteral("Color/ElementEdit"), ColorToText(s.elementEditColor));
  // Written as 1 or 0, which the integer branch of ReadMainSettings reads back.
  ini.SetValue(QStringLiteral("Energy/Sort"), number(s.sortByEnergy ? 1 : 0));
  ini.SetValue(QStringLiteral("Emissions/Of"), SourceViewText(s.emissionsOf));
  ini.SetValue(QStringLiteral("Emissions/Age"), s.sourceAge);
  ini.SetValue(QStringLiteral("Options/ShowUncertainties"), number(s.showUncertainties ? 1 : 0));
  return ini.Write(file);  // through a temporary file and renamed: never half a file
}

// The directory is made before the path is returned, so that a later write can create the file in
// it.
QString UserSettingsFilePath() {
  const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  QDir().mkpath(userDir);
  return QDir(userDir).filePath(QLatin1String(kSettingsFileName));
}

QString SettingsFilePath(const QString& programDir) {
  const QString local = QDir(programDir).filePath(QLatin1String(kSettingsFileName));
  const QFileInfo dirInfo(programDir);
  const QFileInfo localInfo(local);
  // The directory must exist as a directory and report itself writable before the file is
  // considered at all.
  bool writable = dirInfo.isDir() && dirInfo.isWritable();
  // A folder or a link to nothing under the file's name is not used.
  if (writable && (localInfo.exists() || localInfo.isSymLink()))
    writable = localInfo.isFile() && localInfo.isWritable();
  if (writable) {
    // The permission bits can say yes where the file system says no.
    QTemporaryFile probe(QDir(programDir).filePath(QStringLiteral("halvora-probe-XXXXXX")));
    // A QTemporaryFile removes its file again when probe goes out of scope, so the probe leaves
    // nothing behind.
    writable = probe.open();
  }
  if (writable) return local;
  return UserSettingsFilePath();
}

}  // namespace halvora
