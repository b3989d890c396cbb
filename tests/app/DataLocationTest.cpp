#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "app/DataLocation.h"
#include "support/Fixtures.h"

using namespace halvora;
using halvora::testing::TempDir;

namespace {
// A tree of program layouts under one temporary directory:
//   build/bin              the record files and the help beside the executable
//   prefix/bin             installed: records and help in the installed data directory
//   empty-prefix/bin       installed, but its data directory holds nothing
//   bare/bin               neither records nor an installed data directory
//   partial/bin            only Table.rec beside the executable, the rest installed
//   both/bin               records beside the executable and installed ones too
class Layouts : public ::testing::Test {
 protected:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    Records(Bin("build"));
    Touch(Bin("build"), "halvora.html");
    Records(Installed("prefix"));
    Touch(Installed("prefix"), "halvora.html");
    Installed("empty-prefix");
    Bin("bare");
    Touch(Bin("partial"), "Table.rec");
    Records(Installed("partial"));
    Records(Bin("both"));
    Records(Installed("both"));
  }
  QString Root() const { return QString::fromStdString(root_.path().string()); }
  QString Bin(const QString& layout) const {
    const QString dir = Root() + '/' + layout + "/bin";
    QDir().mkpath(dir);
    return dir;
  }
  QString Installed(const QString& layout) const {
    const QString dir = InstalledDataDir(Bin(layout));
    QDir().mkpath(dir);
    return dir;
  }
  static void Touch(const QString& dir, const char* name) {
    QFile file(QDir(dir).filePath(QLatin1String(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.fileName().toStdString();
  }
  static void Records(const QString& dir) {
    for (const char* name : {"Table.rec", "Nuclide.rec", "Daughter.rec"}) Touch(dir, name);
  }

  TempDir root_;
};
}  // namespace

TEST_F(Layouts, DataDirectoryOrder) {
  const QString option = Root() + "/chosen";  // need not exist: loading names it when it is wrong
  const QString environment = Root() + "/from-environment";
  const struct {
    const char* what;
    QString option, environment, executableDir, dataDir;
    DataSource source;
    bool installed;
  } cases[] = {
      {"the option before everything", option, environment, Bin("build"), option, DataSource::Option, false},
      {"the option for an installed program", option, {}, Bin("prefix"), option, DataSource::Option, true},
      {"the environment next", {}, environment, Bin("build"), environment, DataSource::Environment, false},
      {"the build tree's records", {}, {}, Bin("build"), Bin("build"), DataSource::ExecutableDir, false},
      {"the installed records", {}, {}, Bin("prefix"), Installed("prefix"), DataSource::InstalledDir, true},
      {"records beside the executable first", {}, {}, Bin("both"), Bin("both"), DataSource::ExecutableDir, true},
      {"one record file is not the records",
       {},
       {},
       Bin("partial"),
       Installed("partial"),
       DataSource::InstalledDir,
       true},
      {"installed without records: where they belong",
       {},
       {},
       Bin("empty-prefix"),
       Installed("empty-prefix"),
       DataSource::InstalledDir,
       true},
      {"nothing anywhere: beside the executable", {}, {}, Bin("bare"), Bin("bare"), DataSource::ExecutableDir, false},
  };
  for (const auto& c : cases) {
    const DataLocation found = LocateData(c.option, c.environment, c.executableDir);
    EXPECT_EQ(found.dataDir, c.dataDir) << c.what;
    EXPECT_EQ(found.source, c.source) << c.what;
    EXPECT_EQ(found.installed, c.installed) << c.what;
  }
}

TEST_F(Layouts, DirectoriesComeBackAbsoluteAndClean) {
  const QString relative = QStringLiteral("some/../data");
  EXPECT_EQ(LocateData(relative, {}, Bin("build")).dataDir, QDir::current().absoluteFilePath("data"));
  EXPECT_EQ(LocateData(Root() + "/prefix/bin/../share/./x", {}, Bin("build")).dataDir, Root() + "/prefix/share/x");
  EXPECT_TRUE(QDir::isAbsolutePath(InstalledDataDir(QStringLiteral("bin"))));
  EXPECT_FALSE(InstalledDataDir(Bin("prefix")).contains(QLatin1String("..")));
}

TEST_F(Layouts, HelpBesideTheExecutableElseInstalled) {
  EXPECT_EQ(HelpFilePath(Bin("build")), Bin("build") + "/halvora.html");
  EXPECT_EQ(HelpFilePath(Bin("prefix")), Installed("prefix") + "/halvora.html");
  EXPECT_EQ(HelpFilePath(Bin("bare")), QString());
}

TEST_F(Layouts, InstalledProgramKeepsItsSettingsInTheUserDirectory) {
  const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  // The installed bin directory can be written here (as /usr/bin can by root):
  // the settings must still not go there.
  const QString installed = SettingsFileLocation(Bin("prefix"));
  EXPECT_EQ(installed, userDir + "/Halvora.Ini");
  EXPECT_TRUE(QDir(userDir).exists());
  EXPECT_FALSE(QFile::exists(Bin("prefix") + "/Halvora.Ini"));
  // The build tree keeps them beside the executable.
  EXPECT_EQ(SettingsFileLocation(Bin("build")), Bin("build") + "/Halvora.Ini");
}
