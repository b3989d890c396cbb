#pragma once
// The rules every command-line mode reads its words by: exit statuses, and
// one reader for each kind of argument (nuclide names, picture sizes,
// numbers, choices). A reader throws BadArgument with a message that names
// the word; the mode table turns it into exit status 2 and a usage line.
#include <QSize>
#include <QString>
#include <QStringList>
#include <stdexcept>

#include "calc/CalcDump.h"

namespace halvora {

class NuclearData;

// Exit statuses of the program.
enum ExitStatus : int {
  kExitOk = 0,           // done
  kExitFailed = 1,       // the data, a file or the arithmetic failed
  kExitBadArgument = 2,  // an option or an argument is wrong
};

// A word of the command line that cannot be used; what() is for the user.
class BadArgument : public std::runtime_error {
 public:
  explicit BadArgument(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

// The largest side of a saved picture, in pixels.
inline constexpr int kLargestPictureSide = 10000;

// The index of the nuclide named by `word` in any spelling LookUpNuclide
// reads ("co-60", "60Co", "Tc99m"). Throws when no nuclide of the data has
// that name, saying why.
int NuclideArgument(const NuclearData& data, const QString& word);

// A picture size WIDTHxHEIGHT ("640x480" or "640X480"), each side
// 1..kLargestPictureSide.
QSize PictureSizeArgument(const QString& word);

// A finite number in C form ("661.66", "1E-3"); `what` names it in the message.
double NumberArgument(const QString& word, const QString& what);

// A whole number within [low, high]; `what` names it in the message.
int IntegerArgument(const QString& word, int low, int high, const QString& what);

// The output format of --format: false for "text" (or none given), true for
// "csv", letter case ignored.
bool CsvFormatArgument(const QString& word);

// The position of `word` in `choices`, compared without regard to case.
int ChoiceArgument(const QString& word, const QStringList& choices, const QString& what);

// HALFLIFE A0 [Y D H M S] of the decay modes: the calculator's fields, the
// missing time fields "0". Throws for a half-life that does not decay
// ("stable", "?"), cannot be read or is not above zero.
DecayArguments DecayArgumentsFrom(const QStringList& words);

}  // namespace halvora
