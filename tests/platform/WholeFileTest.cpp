// Every file the program writes for the user is written whole or not at all:
// a write that fails when its last bytes reach the disk (a full disk) is an
// error naming the reason, and the old file stays as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <csignal>
#include <functional>

#include "app/IniFile.h"
#include "app/Progeny.h"
#include "platform/CsvWriter.h"
#include "platform/WholeFile.h"
#include "support/Fixtures.h"

using namespace halvora;
using halvora::testing::TempDir;

namespace {

// While it lives, no file of this process may grow beyond `bytes`: a write
// past the limit fails (EFBIG, "File too large") as it would on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = nullptr;
};

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QImage Noise() {
  QImage picture(40, 30, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x * y) % 256));
  return picture;
}

struct Writer {
  const char* what;
  std::function<QString(const QString&)> write;
};

const std::vector<Writer>& Writers() {
  static const std::vector<Writer> writers = {
      {"bytes", [](const QString& p) { return WriteWholeFile(p, QByteArray(300, 'x')); }},
      {"settings",
       [](const QString& p) {
         IniFile ini;
         for (int k = 0; k < 20; ++k) ini.SetValue(QStringLiteral("Window/Key%1").arg(k), QStringLiteral("value"));
         return ini.Write(p);
       }},
      {"CSV table",
       [](const QString& p) {
         DataTable table{{QStringLiteral("Nuclide"), QStringLiteral("Half-life")}, {}};
         for (int k = 0; k < 20; ++k) table.rows.append({QStringLiteral("Co-60"), QStringLiteral("5.2714 y")});
         return WriteCsvFile(p, table);
       }},
      {"progeny list",
       [](const QString& p) { return WriteProgenyFile(p, QStringList(20, QStringLiteral("U-238\t100\ta\tTh-234"))); }},
      {"PNG picture", [](const QString& p) { return WritePngFile(p, Noise()); }},
  };
  return writers;
}

}  // namespace

TEST(WholeFile, EveryWriterWritesAFileThatReadsBack) {
  for (const Writer& w : Writers()) {
    SCOPED_TRACE(w.what);
    TempDir dir;
    const QString path = QString::fromStdString((dir.path() / "out").string());
    ASSERT_EQ(w.write(path), QString());
    EXPECT_GT(FileBytes(path).size(), 64);
    EXPECT_EQ(QDir(QString::fromStdString(dir.path().string())).entryList(QDir::Files), QStringList{"out"});
  }
  TempDir dir;
  const QString png = QString::fromStdString((dir.path() / "p.png").string());
  ASSERT_EQ(WritePngFile(png, Noise()), QString());
  EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), Noise());
}

TEST(WholeFile, AWriteThatFailsAtItsLastBytesKeepsTheOldFile) {
  const QByteArray old = "old contents\n";
  for (const Writer& w : Writers()) {
    SCOPED_TRACE(w.what);
    TempDir dir;
    const QString path = QString::fromStdString((dir.path() / "out").string());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(old);
    f.close();
    QString error;
    {
      const FileSizeLimit limit(64);
      error = w.write(path);
    }
    EXPECT_NE(error, QString());
    EXPECT_TRUE(error.contains(QStringLiteral("too large"), Qt::CaseInsensitive)) << error.toStdString();
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_EQ(QDir(QString::fromStdString(dir.path().string())).entryList(QDir::Files), QStringList{"out"});
  }
}
