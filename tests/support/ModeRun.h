#pragma once
// Runs one command-line mode on tables already in memory, as the program
// does after loading the record files.
#include <QString>
#include <QStringList>
#include <filesystem>

#include "data/NuclearData.h"

namespace halvora::testing {

struct ModeRun {
  int status = -1;
  QString out;
  QString err;
};

// words: the mode's name and its words, as after --dump (dump true) or --render.
ModeRun RunModeOn(const NuclearData& data, bool dump, const QStringList& words,
                  const std::filesystem::path& dataDir = {}, const QString& sort = {}, const QString& scroll = {},
                  const QString& format = {}, const QString& descendants = {});

}  // namespace halvora::testing
