#pragma once
// A settings file of "[Section]" headers and "key=value" lines, read and
// written as plain text. Values are only ever text: nothing in the file is
// decoded into objects (a value such as "@Variant(...)" stays a string that
// no setting accepts), so no file, however damaged, can make a read costly.
// Keys the program does not know are kept as they stand; lines that are
// neither a section, a key nor a comment are dropped when it is written.
#include <QByteArray>
#include <QList>
#include <QString>

namespace halvora {

class IniFile {
 public:
  // The keys of the file at path; none when it is missing or cannot be read.
  static IniFile Read(const QString& path);
  static IniFile Parse(const QByteArray& bytes);

  // A key as "Section/Key"; the empty string when absent.
  QString Value(const QString& key) const;
  bool Contains(const QString& key) const;
  void SetValue(const QString& key, const QString& value);

  QByteArray Text() const;
  // Writes the whole file through a temporary file that replaces it; an
  // error message naming the file, or the empty string.
  QString Write(const QString& path) const;

 private:
  struct Entry {
    QString key;
    QString value;
    QString line;  // as read; empty once the value is set
  };
  struct Section {
    QString name;
    QList<Entry> entries;
  };
  const Entry* Find(const QString& key) const;

  QList<Section> sections_;
};

}  // namespace halvora
