// Program entry. For now it loads the record files and reports what it read.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "data/Globals.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QByteArray env = qgetenv("HALVORA_DATA_DIR");
  const QString dir = env.isEmpty() ? QCoreApplication::applicationDirPath() : QString::fromLocal8Bit(env);
  halvora::NuclearData data;
  const auto result = halvora::LoadRecordFiles(dir.toStdString(), data);
  if (!result.ok()) {
    std::fprintf(stderr, "halvora: %s\n", result.message.c_str());
    return 1;
  }
  std::printf("%d nuclides, %d decay branches loaded from %s\n", data.NuclideCount(), data.BranchCount(),
              qPrintable(QDir::toNativeSeparators(dir)));
  return 0;
}
