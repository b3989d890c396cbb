#pragma once
// The command line: options of the program and the modes that print a page
// or save a picture without opening a window.
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace halvora {

struct CommandLine {
  QString dataDir;  // --data-dir or HALVORA_DATA_DIR; empty: the executable's directory
  bool quitAfterStartup = false;
  QStringList dump;       // --dump WHAT [ARGS...]
  QStringList render;     // --render WHAT [ARGS...]
  QString sort;           // --sort energy|intensity
  QString scroll;         // --scroll B,S
  QString exportProgeny;  // --export-progeny FILE
  bool Headless() const { return !dump.isEmpty() || !render.isEmpty() || !exportProgeny.isEmpty(); }
};

// Parses the arguments (before the application object exists, so that the
// modes without windows can choose the offscreen platform). Returns -1 to go
// on, otherwise the exit status (0 after --help or --version, 2 after a bad
// option with a message on err).
int ParseCommandLine(const QStringList& arguments, CommandLine& result, QTextStream& out, QTextStream& err);

// Runs a mode without windows; returns the exit status.
int RunHeadless(const CommandLine& command, QTextStream& out, QTextStream& err);

}  // namespace halvora
