// The settings file, read from any bytes. What is read and written reads
// again as the same keys and values, and writing it once more changes
// nothing; a byte-order mark before the file changes nothing; any value set
// (a text without control characters) is read back as set; the typed settings
// are their defaults or inside their ranges, and written and read again they
// are the same.
#include <QFile>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/IniFile.h"
#include "app/Settings.h"

using halvora::IniFile;
using halvora::fuzz::Expect;

namespace {

constexpr int kScreenWidth = 1600, kScreenHeight = 1000;

std::string Shown(const QString& text) { return "\"" + text.toStdString() + "\""; }

// Every "Section/Key" the input may hold: each section header with each
// "key=" line, and "General" for keys before the first header.
QStringList CandidateKeys(const QStringList& lines) {
  QStringList sections{QStringLiteral("General")}, keys;
  for (const QString& line : lines) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']')) && sections.size() < 12)
      sections.append(trimmed.mid(1, trimmed.size() - 2).trimmed());
    else if (const qsizetype equals = line.indexOf(QLatin1Char('=')); equals > 0 && keys.size() < 24)
      keys.append(line.left(equals).trimmed());
  }
  QStringList all;
  for (const QString& s : sections)
    for (const QString& k : keys) all.append(s + QLatin1Char('/') + k);
  return all;
}

// A key the program could use: a name after the section's "/" that is not
// empty, a comment or a section header, holds no "=" and no blanks at either
// end, and no control characters anywhere.
bool UsableKey(const QString& key) {
  const qsizetype slash = key.indexOf(QLatin1Char('/'));
  const QString name = key.mid(slash + 1);
  if (name.isEmpty() || name.front() == QLatin1Char(';') || name.front() == QLatin1Char('#') ||
      name.front() == QLatin1Char('[') || name.contains(QLatin1Char('=')) || name != name.trimmed())
    return false;
  for (const QChar c : key)
    if (c.unicode() < 0x20 || c == QChar::ReplacementCharacter) return false;
  return true;
}

// A value a settings field can hold: any text without control characters.
bool StorableValue(const QString& value) {
  for (const QChar c : value)
    if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c == QChar::ReplacementCharacter) return false;
  return true;
}

void CheckIniFile(const QByteArray& bytes) {
  const IniFile read = IniFile::Parse(bytes);
  const QByteArray written = read.Text();
  const IniFile again = IniFile::Parse(written);
  Expect(again.Text() == written, "a settings file written and read is written the same way again");

  const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
  const QStringList keys = CandidateKeys(lines);
  for (const QString& key : keys)
    Expect(again.Contains(key) == read.Contains(key) && again.Value(key) == read.Value(key),
           "the key " + Shown(key) + " reads the same after writing");

  // A byte-order mark, as some editors put before a file they save, changes nothing.
  const QByteArray kByteOrderMark("\xEF\xBB\xBF");
  const IniFile marked = IniFile::Parse(kByteOrderMark + bytes);
  for (const QString& key : keys)
    Expect(bytes.startsWith(kByteOrderMark) ||
               (marked.Contains(key) == read.Contains(key) && marked.Value(key) == read.Value(key)),
           "the key " + Shown(key) + " reads the same after a byte-order mark");

  // Each usable key set to a text of the input: the line after it, raw.
  IniFile changed = read;
  std::vector<std::pair<QString, QString>> set;
  for (qsizetype k = 0; k < keys.size(); ++k) {
    const QString value = lines[(k + 1) % lines.size()];
    if (!UsableKey(keys[k]) || !StorableValue(value)) continue;
    changed.SetValue(keys[k], value);
    set.emplace_back(keys[k], value);
  }
  const IniFile reread = IniFile::Parse(changed.Text());
  std::vector<std::pair<QString, QString>> last;  // a key set twice holds its last value
  for (const auto& entry : set) {
    std::erase_if(last, [&](const auto& kv) { return kv.first == entry.first; });
    last.push_back(entry);
  }
  for (const auto& [key, value] : last)
    Expect(reread.Value(key) == value,
           "the key " + Shown(key) + " set to " + Shown(value) + " reads back as " + Shown(reread.Value(key)));
}

bool Inside(const std::optional<int>& v, int high) { return !v || (*v > 0 && *v < high); }

void CheckMainSettings(const QByteArray& bytes) {
  const std::filesystem::path path = halvora::fuzz::ScratchDir() / halvora::kSettingsFileName;
  halvora::fuzz::WriteFile(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
  const QString file = QString::fromStdString(path.string());
  const QSize screen(kScreenWidth, kScreenHeight);
  halvora::MainSettings s = halvora::ReadMainSettings(file, screen);
  Expect(Inside(s.top, kScreenHeight) && Inside(s.height, kScreenHeight) && Inside(s.width, kScreenWidth) &&
             Inside(s.left, kScreenWidth),
         "window geometry absent or on the screen");
  Expect(s.graphWidth == halvora::kDefaultGraphWidth || (s.graphWidth > 100 && s.graphWidth < kScreenWidth),
         "graph width the default or inside 100..screen");
  Expect(s.graphHeight == halvora::kDefaultGraphHeight || (s.graphHeight > 100 && s.graphHeight < kScreenHeight),
         "graph height the default or inside 100..screen");
  Expect(s.nucInfoColor.isValid() && s.elementEditColor.isValid(), "valid colours");
  const auto age = halvora::SourceViewFromText(s.sourceAge);
  Expect(age && age->mode == halvora::SourceMode::Age, "the source age " + Shown(s.sourceAge) + " is an age");

  s.top = s.top.value_or(1);
  s.left = s.left.value_or(2);
  s.height = s.height.value_or(3);
  s.width = s.width.value_or(4);
  const QString problem = halvora::WriteMainSettings(file, s);
  Expect(problem.isEmpty(), "the settings are written: " + problem.toStdString());
  const halvora::MainSettings t = halvora::ReadMainSettings(file, screen);
  Expect(t.top == s.top && t.left == s.left && t.height == s.height && t.width == s.width,
         "window geometry written and read again");
  Expect(t.graphWidth == s.graphWidth && t.graphHeight == s.graphHeight, "graph size written and read again");
  Expect(t.nucInfoColor.rgb() == s.nucInfoColor.rgb() && t.elementEditColor.rgb() == s.elementEditColor.rgb(),
         "colours written and read again");
  Expect(t.sortByEnergy == s.sortByEnergy && t.showUncertainties == s.showUncertainties,
         "switches written and read again");
  Expect(t.sourceAge == s.sourceAge, "the source age written and read again");
  Expect(t.emissionsOf.mode == s.emissionsOf.mode && t.emissionsOf.ageText == s.emissionsOf.ageText &&
             t.emissionsOf.ageSeconds == s.emissionsOf.ageSeconds,
         "the emission source " + Shown(halvora::SourceViewText(s.emissionsOf)) + " written and read again");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  CheckIniFile(bytes);
  CheckMainSettings(bytes);
  return 0;
}
