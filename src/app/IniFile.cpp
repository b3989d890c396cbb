/*
 * Reads settings text into an ordered list of sections, each holding an ordered list of key
 * entries, and writes that list back as text. Parse splits UTF-8 bytes into lines and skips blank
 * lines, lines with control characters, comment lines and lines without a key. A repeated section
 * header reopens the earlier section, and a repeated key keeps the last value. Each entry keeps
 * its raw line, so Text writes it back unchanged until SetValue clears that line; the entry is
 * then rebuilt as key=value with quoting. Find, Value and Contains look keys up as "Section/Key"
 * through SplitKey, and Write hands Text to WriteWholeFile.
 */
#include "app/IniFile.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include "platform/SaveTarget.h"
#include "platform/WholeFile.h"

namespace halvora {

namespace {

// The section and key of "Section/Key" (section "General" without a slash).
std::pair<QString, QString> SplitKey(const QString& key) {
  // Only the first slash splits the key: "A/B/C" gives section "A" and key "B/C".
  const qsizetype slash = key.indexOf(QLatin1Char('/'));
  if (slash < 0) return {QStringLiteral("General"), key};
  return {key.left(slash), key.mid(slash + 1)};
}

// A control character other than tab, or U+FFFD (which fromUtf8 puts in place of invalid UTF-8),
// makes the line not plain, and Parse then skips it.
bool IsPlainLine(const QString& line) {
  for (const QChar c : line)
    if (c.unicode() < 0x20 && c != QLatin1Char('\t')) return false;
  return !line.contains(QChar::ReplacementCharacter);
}

// A value as written: quoted, with \" and \\, when it holds a character that
// the INI form reads otherwise or has blanks at either end.
QString QuotedValue(const QString& value) {
  static const QString special = QStringLiteral("\";,=\\#");
  // Blanks at either end would be lost to the trimmed() in UnquotedValue, so they force quotes: "
  // a" is written as "\" a\"".
  bool quote = !value.isEmpty() && (value.front().isSpace() || value.back().isSpace());
  for (const QChar c : value) quote = quote || special.contains(c);
  if (!quote) return value;
  QString text = QStringLiteral("\"");
  for (const QChar c : value) {
    // Each quote and backslash gets a backslash in front of it, so a\b is written as "a\\b".
    // UnquotedValue drops each such backslash and keeps the character after it.
    if (c == QLatin1Char('"') || c == QLatin1Char('\\')) text += QLatin1Char('\\');
    text += c;
  }
  return text + QLatin1Char('"');
}

QString UnquotedValue(const QString& raw) {
  const QString value = raw.trimmed();
  // Only a value enclosed in double quotes is unescaped; any other value, including a lone quote,
  // is returned trimmed.
  if (value.size() < 2 || value.front() != QLatin1Char('"') || value.back() != QLatin1Char('"')) return value;
  QString text;
  for (qsizetype k = 1; k + 1 < value.size(); ++k) {
    // The k + 2 test keeps the closing quote from being read as escaped: for "a\" the backslash at
    // index 2 is kept as text, and the result is a\.
    if (value[k] == QLatin1Char('\\') && k + 2 < value.size()) ++k;
    text += value[k];
  }
  return text;
}

}  // namespace

IniFile IniFile::Read(const QString& path) {
  QFile file(path);
  // Larger than any settings file: read no more than this of it.
  constexpr qint64 kMostBytes = 1 << 20;
  // A file that is missing or cannot be opened gives an IniFile with no sections.
  if (!file.open(QIODevice::ReadOnly)) return {};
  // Only the first 1 MiB is parsed, so the last line of a longer file may be cut short.
  return Parse(file.read(kMostBytes));
}

IniFile IniFile::Parse(const QByteArray& bytes) {
  IniFile ini;
  Section* section = nullptr;
  // Splitting on \n and then chopping one trailing \r reads both LF and CRLF files.
  for (const QString& rawLine : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
    QString line = rawLine;
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || !IsPlainLine(line)) continue;
    if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
      // "[ Colours ]" names the section "Colours". A header seen again reopens the existing
      // section, so a name never appears in two sections.
      const QString name = trimmed.mid(1, trimmed.size() - 2).trimmed();
      section = nullptr;
      for (Section& s : ini.sections_)
        if (s.name == name) section = &s;
      if (!section) {
        ini.sections_.append({name, {}});
        // The pointer is taken after the append because appending may move the sections in memory.
        section = &ini.sections_.last();
      }
      continue;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // Lines with nothing before the first '=', and lines starting with ';' or '#', are skipped.
    if (equals <= 0 || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'))) continue;
    // Keys that come before any header go to "General", the same section SplitKey uses for a key
    // without a slash.
    if (!section) {
      ini.sections_.append({QStringLiteral("General"), {}});
      section = &ini.sections_.last();
    }
    const QString key = line.left(equals).trimmed();
    Entry* same = nullptr;
    for (Entry& e : section->entries)
      if (e.key == key) same = &e;
    // The key is trimmed, but the whole line is stored as well, so Text writes "  Top = 20 " back
    // with its spacing while the value read is "20".
    const Entry entry{key, UnquotedValue(line.mid(equals + 1)), line};
    if (same)
      *same = entry;  // the last of a repeated key holds
    else
      section->entries.append(entry);
  }
  return ini;
}

const IniFile::Entry* IniFile::Find(const QString& key) const {
  const auto [sectionName, name] = SplitKey(key);
  for (const Section& s : sections_)
    if (s.name == sectionName)
      for (const Entry& e : s.entries)
        if (e.key == name) return &e;
  return nullptr;
}

QString IniFile::Value(const QString& key) const {
  const Entry* e = Find(key);
  return e ? e->value : QString();
}

bool IniFile::Contains(const QString& key) const { return Find(key) != nullptr; }

void IniFile::SetValue(const QString& key, const QString& value) {
  const auto [sectionName, name] = SplitKey(key);
  Section* section = nullptr;
  for (Section& s : sections_)
    if (s.name == sectionName) section = &s;
  if (!section) {
    sections_.append({sectionName, {}});
    section = &sections_.last();
  }
  for (Entry& e : section->entries)
    if (e.key == name) {
      // Clearing the stored line makes Text rebuild it from the key and the quoted value.
      e = {name, value, {}};
      return;
    }
  section->entries.append({name, value, {}});
}

QByteArray IniFile::Text() const {
  QString text;
  for (const Section& s : sections_) {
    // A blank line separates consecutive sections; no blank line comes before the first one.
    if (!text.isEmpty()) text += QLatin1Char('\n');
    text += QLatin1Char('[') + s.name + QStringLiteral("]\n");
    for (const Entry& e : s.entries)
      text += (e.line.isEmpty() ? e.key + QLatin1Char('=') + QuotedValue(e.value) : e.line) + QLatin1Char('\n');
  }
  return text.toUtf8();
}

QString IniFile::Write(const QString& path) const {
  const QString shown = QDir::toNativeSeparators(path);
  if (const QString problem = SaveTargetProblem(path); !problem.isEmpty())
    return QStringLiteral("The settings could not be saved to %1: %2.").arg(shown, problem);
  if (const QString reason = WriteWholeFile(path, Text()); !reason.isEmpty())
    return QStringLiteral("The settings could not be saved to %1: %2.").arg(shown, reason);
  return {};
}

}  // namespace halvora
