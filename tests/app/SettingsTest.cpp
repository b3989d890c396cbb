/*
 * Tests reading and writing the main settings INI file: window and graph sizes accepted only
 * within the screen, colours stored as text, the emission view and source age, and the uncertainty
 * flag. Each test works in its own TempDir, where IniIn places the settings file and WriteIni or
 * QFile plants the exact bytes to read. ReadMainSettings takes the path and a screen size and
 * falls back to a default for each value it rejects; WriteMainSettings returns an empty string on
 * success. SettingsFilePath picks the given directory or, when no file can be created there, the
 * user's configuration location from QStandardPaths.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "app/Settings.h"
#include "support/Fixtures.h"

using namespace halvora;
using halvora::testing::TempDir;

namespace {
// Window values are checked against this 1024 by 768 screen; a Width of 1024 equals it and is
// dropped.
const QSize kScreen(1024, 768);

// Joins the directory with kSettingsFileName, the name SettingsFilePath is expected to use.
QString IniIn(const TempDir& dir) { return QString::fromStdString((dir.path() / kSettingsFileName).string()); }

void WriteIni(const QString& file, const QString& text) {
  QFile f(file);
  // Truncate makes the planted text the whole file even if a longer one was there.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(text.toUtf8());
}
}  // namespace

TEST(Settings, DefaultsWithoutAFile) {
  TempDir dir;
  const MainSettings s = ReadMainSettings(IniIn(dir), kScreen);
  // Window position and size stay unset when no file gives them.
  EXPECT_FALSE(s.top || s.left || s.width || s.height);
  EXPECT_EQ(s.graphWidth, 575);
  EXPECT_EQ(s.graphHeight, 470);
  EXPECT_EQ(s.nucInfoColor, QColor(200, 255, 255));
  EXPECT_EQ(s.elementEditColor, QColor(255, 255, 192));
  EXPECT_TRUE(s.sortByEnergy);
}

TEST(Settings, ValuesOutsideTheScreenAreIgnored) {
  TempDir dir;
  WriteIni(IniIn(dir),
           "[Window]\nTop=0\nLeft=-1\nWidth=1024\nHeight=300\n[Graph]\nWidth=100\nHeight=101\n"
           "[Color]\nNucInfo=clRed\nElementEdit=garbage\n[Energy]\nSort=0\n");
  const MainSettings s = ReadMainSettings(IniIn(dir), kScreen);
  EXPECT_FALSE(s.top.has_value());  // only values above 0
  EXPECT_FALSE(s.left.has_value());
  EXPECT_FALSE(s.width.has_value());  // equal to the screen width
  EXPECT_EQ(s.height, 300);
  EXPECT_EQ(s.graphWidth, 575);  // 100 is not above 100: the default stays
  EXPECT_EQ(s.graphHeight, 101);
  EXPECT_EQ(s.nucInfoColor, QColor(255, 0, 0));
  EXPECT_EQ(s.elementEditColor, kDefaultElementEditColor);  // unconvertible: default kept
  EXPECT_FALSE(s.sortByEnergy);
}

TEST(Settings, ColourTextBothWays) {
  // The text is $00 followed by blue, green and red as two hex digits each: QColor(200, 255, 255)
  // gives $00FFFFC8.
  EXPECT_EQ(ColorToText(QColor(200, 255, 255)), "$00FFFFC8");
  EXPECT_EQ(ColorToText(QColor(255, 255, 192)), "$00C0FFFF");
  // A colour that has a name, such as (0, 0, 128), is written by that name instead of in hex.
  EXPECT_EQ(ColorToText(QColor(0, 0, 128)), "clNavy");
  EXPECT_EQ(ColorToText(QColor(1, 2, 3)), "$00030201");
  EXPECT_EQ(TextToColor("$00030201"), QColor(1, 2, 3));
  EXPECT_EQ(TextToColor("clAqua"), QColor(0, 255, 255));
  // Names match regardless of letter case.
  EXPECT_EQ(TextToColor("clwhite"), QColor(255, 255, 255));
  EXPECT_FALSE(TextToColor("$FF000000").has_value());  // a system colour: not kept
  EXPECT_FALSE(TextToColor("clBtnFace").has_value());
  EXPECT_FALSE(TextToColor("").has_value());
  // Each colour must come back unchanged from its text, whether written by name or in hex.
  for (const QColor c : {QColor(12, 34, 56), QColor(128, 128, 0), QColor(255, 255, 255)})
    EXPECT_EQ(TextToColor(ColorToText(c)), c);
}

TEST(Settings, WrittenFileHoldsTheTwelveKeysAndReadsBack) {
  TempDir dir;
  MainSettings s;
  s.top = 40;
  s.left = 50;
  s.height = 500;
  s.width = 690;
  s.graphWidth = 640;
  s.graphHeight = 480;
  s.nucInfoColor = QColor(1, 2, 3);
  s.sortByEnergy = false;
  s.emissionsOf = *SourceViewFromText(QStringLiteral("equilibrium"));
  s.sourceAge = QStringLiteral("2 h");
  s.showUncertainties = false;
  ASSERT_EQ(WriteMainSettings(IniIn(dir), s), "");
  QSettings ini(IniIn(dir), QSettings::IniFormat);
  // The file has twelve keys, including values that s never set, such as the element edit colour,
  // which are written with their defaults.
  EXPECT_EQ(ini.allKeys().size(), 12);
  EXPECT_EQ(ini.value("Emissions/Of").toString(), "equilibrium");
  // false is stored as the text 0.
  EXPECT_EQ(ini.value("Options/ShowUncertainties").toString(), "0");
  EXPECT_EQ(ini.value("Color/NucInfo").toString(), "$00030201");
  EXPECT_EQ(ini.value("Energy/Sort").toString(), "0");
  const MainSettings back = ReadMainSettings(IniIn(dir), kScreen);
  EXPECT_EQ(back.top, 40);
  EXPECT_EQ(back.left, 50);
  EXPECT_EQ(back.width, 690);
  EXPECT_EQ(back.graphWidth, 640);
  EXPECT_EQ(back.nucInfoColor, QColor(1, 2, 3));
  EXPECT_FALSE(back.sortByEnergy);
  EXPECT_EQ(back.emissionsOf.mode, SourceMode::Equilibrium);
  EXPECT_EQ(back.sourceAge, "2 h");
  // What is neither "own", "equilibrium" nor an age leaves the own lines.
  ini.setValue("Emissions/Of", "forever");
  ini.setValue("Emissions/Age", "-3 d");
  ini.sync();
  const MainSettings bad = ReadMainSettings(IniIn(dir), kScreen);
  EXPECT_EQ(bad.emissionsOf.mode, SourceMode::Own);
  // An age that cannot be read falls back to "30 d".
  EXPECT_EQ(bad.sourceAge, "30 d");
  EXPECT_FALSE(back.showUncertainties);
  // Without the key (a file of an earlier version) the uncertainties are shown.
  TempDir empty;
  EXPECT_TRUE(ReadMainSettings(IniIn(empty), kScreen).showUncertainties);
}

TEST(Settings, UnwritableProgramDirFallsBackToTheUserDirectory) {
  // Test mode points QStandardPaths at test locations, so the fallback does not touch the real
  // user configuration.
  QStandardPaths::setTestModeEnabled(true);
  TempDir dir;
  const QString local = QString::fromStdString(dir.path().string());
  // A writable directory is used as it is.
  EXPECT_EQ(SettingsFilePath(local), IniIn(dir));
  // /proc takes no new files, whoever asks; a missing directory none either.
  for (const QString& bad : {QStringLiteral("/proc"), QStringLiteral("/nonexistent-halvora-dir")}) {
    const QString path = SettingsFilePath(bad);
    EXPECT_FALSE(path.startsWith(bad)) << path.toStdString();
    // The fallback keeps the same file name.
    EXPECT_TRUE(path.endsWith("/Halvora.Ini")) << path.toStdString();
    EXPECT_TRUE(path.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
  }
}

// Whatever the file holds, the settings read as plain text: damaged files give
// the defaults, a serialised value is never decoded (this one would ask for a
// list of 2^31 - 1 elements), and writing keeps the keys of others.
TEST(Settings, DamagedFilesReadAsDefaultsAndAreRewritten) {
  const QByteArray huge = QByteArray("[Window]\nTop=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\nLeft=30\n");
  // 32 bytes hold the 16 UTF-16 code units of the text without its terminator.
  const QByteArray utf16 = QByteArray::fromRawData(reinterpret_cast<const char*>(u"[Window]\nTop=40\n"), 32);
  const QByteArray junk = QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe=\x01\n", 22);
  // Each case gets a fresh TempDir, so one damaged file cannot affect the next.
  for (const QByteArray& bytes : {huge, utf16, junk}) {
    TempDir dir;
    QFile f(IniIn(dir));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    const MainSettings read = ReadMainSettings(IniIn(dir), kScreen);
    EXPECT_FALSE(read.top.has_value());
    EXPECT_EQ(read.graphWidth, kDefaultGraphWidth);
    MainSettings s;
    s.top = 40;
    s.left = 50;
    s.height = 500;
    s.width = 690;
    // Writing over a damaged file must succeed and leave a file that reads back the new values.
    ASSERT_EQ(WriteMainSettings(IniIn(dir), s), "");
    EXPECT_EQ(ReadMainSettings(IniIn(dir), kScreen).top, 40);
    EXPECT_EQ(QSettings(IniIn(dir), QSettings::IniFormat).value("Window/Width").toString(), "690");
  }
  TempDir dir;
  // A section the settings do not use, with a quoted value and a comment line; after the write its
  // line must still be there byte for byte.
  WriteIni(IniIn(dir), "[Other]\nKept=a \"quoted\" word\n; a comment\n[Window]\nTop=7\n");
  MainSettings s;
  s.top = 40;
  s.left = s.height = s.width = 60;
  ASSERT_EQ(WriteMainSettings(IniIn(dir), s), "");
  const QSettings back(IniIn(dir), QSettings::IniFormat);
  EXPECT_EQ(back.value("Window/Top").toString(), "40");
  // Emissions/Age is written with its default even though s never set it.
  EXPECT_EQ(back.value("Emissions/Age").toString(), "30 d");
  QFile written(IniIn(dir));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.readAll().contains("Kept=a \"quoted\" word\n"));
}

// A folder or a link to nothing where the file should be sends the settings
// to the user's directory; a folder is never written over.
TEST(Settings, AFolderOrADanglingLinkIsNotTheSettingsFile) {
  QStandardPaths::setTestModeEnabled(true);
  // A directory and then a dangling symbolic link take the file's place, each in a new TempDir.
  for (bool folder : {true, false}) {
    TempDir dir;
    if (folder)
      ASSERT_TRUE(QDir().mkpath(IniIn(dir)));
    else
      ASSERT_TRUE(QFile::link(IniIn(dir) + ".gone", IniIn(dir)));
    const QString path = SettingsFilePath(QString::fromStdString(dir.path().string()));
    EXPECT_TRUE(path.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)))
        << path.toStdString();
    if (folder) {
      // Writing to the folder itself must return a message; the next check shows the folder is
      // still there.
      EXPECT_NE(WriteMainSettings(IniIn(dir), MainSettings{}), "");
    }
    // The folder stays a directory and the link never becomes one.
    EXPECT_EQ(QFileInfo(IniIn(dir)).isDir(), folder);
  }
}
