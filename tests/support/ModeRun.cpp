/*
 * Runs one mode through RunMode, with the output and error streams writing into the returned
 * strings. Both streams are flushed so the strings hold all text.
 */
#include "support/ModeRun.h"

#include <QTextStream>

#include "app/CommandLine.h"

namespace halvora::testing {

ModeRun RunModeOn(const NuclearData& data, bool dump, const QStringList& words, const std::filesystem::path& dataDir,
                  const QString& sort, const QString& scroll, const QString& format, const QString& descendants) {
  ModeRun run;
  QTextStream out(&run.out), err(&run.err);
  run.status = RunMode(ModeContext{data, dataDir, sort, scroll, format, out, err, descendants}, dump, words);
  out.flush();
  err.flush();
  return run;
}

}  // namespace halvora::testing
