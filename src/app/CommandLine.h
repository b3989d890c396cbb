#pragma once
// The command line: the options of the program and the modes that print a
// page or save a picture without opening a window. Every mode is a row of one
// table, reads its words with the readers of CommandArguments.h and gets the
// exit statuses from there: 0 done, 1 failed, 2 a bad option or argument.
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <filesystem>

namespace halvora {

class NuclearData;
class EvaluatedUncertainties;

struct CommandLine {
  QString dataDir;  // --data-dir or HALVORA_DATA_DIR; empty: the executable's directory
  bool quitAfterStartup = false;
  QStringList dump;            // --dump WHAT [ARGS...]
  QStringList render;          // --render WHAT [ARGS...]
  QString sort;                // --sort energy|intensity
  QString scroll;              // --scroll B,S
  QString format;              // --format text|csv
  QString exportProgeny;       // --export-progeny FILE
  QString descendants;         // --descendants [equilibrium|AGE]: "equilibrium" or the age; empty when not given
  bool uncertainties = false;  // --uncertainties
  bool Headless() const { return !dump.isEmpty() || !render.isEmpty() || !exportProgeny.isEmpty(); }
};

// Parses the arguments (before the application object exists, so that the
// modes without windows can choose the offscreen platform). Returns -1 to go
// on, otherwise the exit status (0 after --help or --version, 2 after a bad
// option with a message on err).
int ParseCommandLine(const QStringList& arguments, CommandLine& result, QTextStream& out, QTextStream& err);

// Loads the record files and runs a mode without windows; returns the exit status.
int RunHeadless(const CommandLine& command, QTextStream& out, QTextStream& err);

// What a mode works on besides its words.
struct ModeContext {
  const NuclearData& data;
  std::filesystem::path dataDir;  // the emission files
  QString sort;                   // --sort
  QString scroll;                 // --scroll
  QString format;                 // --format: empty or "text" for the pages, "csv" for tables
  QTextStream& out;
  QTextStream& err;
  QString descendants = {};  // --descendants: empty, "equilibrium" or a source age ("30 d")
  // --uncertainties: the evaluated uncertainties the pages show; null when
  // not asked for or when no uncertainty file was found.
  const EvaluatedUncertainties* uncertainties = nullptr;
  bool uncertaintiesAsked = false;  // --uncertainties was given
};

// Runs one mode: `words` are the words after --dump (dump true) or --render,
// the mode's name first. Returns the exit status.
int RunMode(const ModeContext& context, bool dump, const QStringList& words);

// The usage lines of every mode, one a line, each starting "  halvora ".
QString ModeUsage();

}  // namespace halvora
