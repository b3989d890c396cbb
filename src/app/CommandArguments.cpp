/*
 * Turns single command-line words into checked values: nuclide indices, picture sizes, finite
 * numbers, bounded whole numbers, case-insensitive choices and the decay calculator's arguments.
 * Each reader either returns a usable value or throws BadArgument with a message that quotes the
 * word, so callers need no error path of their own. DecayArgumentsFrom applies the same kind of
 * checks to a half-life before it fills the calculator's fields.
 */
#include "app/CommandArguments.h"

#include <QRegularExpression>
#include <cmath>

#include "calc/DecayCalc.h"
#include "data/NuclearData.h"
#include "names/NuclideNames.h"

namespace halvora {

int NuclideArgument(const NuclearData& data, const QString& word) {
  const NameLookup found = LookUpNuclide(data, word);
  if (!found.IsNuclide())
    throw BadArgument(QStringLiteral("there is no nuclide named \"%1\" in the data: %2").arg(word, found.problem));
  return found.nuclide;
}

QSize PictureSizeArgument(const QString& word) {
  // Up to five digits a side keeps toInt from overflowing. The range check below then applies
  // kLargestPictureSide, so "99999x1" matches the pattern but is refused.
  static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
  const QRegularExpressionMatch match = pattern.match(word);
  const int w = match.hasMatch() ? match.captured(1).toInt() : 0;
  const int h = match.hasMatch() ? match.captured(2).toInt() : 0;
  if (!match.hasMatch()) throw BadArgument(QStringLiteral("\"%1\" is not a picture size WIDTHxHEIGHT").arg(word));
  if (w < 1 || h < 1 || w > kLargestPictureSide || h > kLargestPictureSide)
    throw BadArgument(
        QStringLiteral("the picture size %1 must be 1..%2 pixels each way").arg(word).arg(kLargestPictureSide));
  return {w, h};
}

double NumberArgument(const QString& word, const QString& what) {
  bool ok = false;
  // Infinite and NaN readings are refused along with unreadable text, so callers only ever get
  // finite values.
  const double value = word.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) throw BadArgument(QStringLiteral("cannot read the %1 \"%2\"").arg(what, word));
  return value;
}

int IntegerArgument(const QString& word, int low, int high, const QString& what) {
  bool ok = false;
  const int value = word.trimmed().toInt(&ok);
  if (!ok || value < low || value > high)
    throw BadArgument(
        QStringLiteral("the %1 \"%2\" is not a whole number from %3 to %4").arg(what, word).arg(low).arg(high));
  return value;
}

int ChoiceArgument(const QString& word, const QStringList& choices, const QString& what) {
  // The first match wins, so with duplicate choices the lower index is returned. Callers map the
  // index onto their own lists; DumpAbundance, for example, adds 1.
  for (int i = 0; i < choices.size(); ++i)
    if (word.compare(choices[i], Qt::CaseInsensitive) == 0) return i;
  throw BadArgument(QStringLiteral("unknown %1 \"%2\" (%3)").arg(what, word, choices.join(QStringLiteral(", "))));
}

bool CsvFormatArgument(const QString& word) {
  // An absent --format reads as text without going through ChoiceArgument, which would refuse the
  // empty word.
  if (word.isEmpty()) return false;
  return ChoiceArgument(word, {QStringLiteral("text"), QStringLiteral("csv")}, QStringLiteral("format for --format")) ==
         1;
}

DecayArguments DecayArgumentsFrom(const QStringList& args) {
  // At least the half-life and the activity, and at most seven words: those two plus years, days,
  // hours, minutes and seconds.
  if (args.size() < 2 || args.size() > 7)
    throw BadArgument(QStringLiteral("expected a half-life, an activity in Bq and up to five decay time fields"));
  DecayArguments a;
  a.halfLifeText = args[0];
  if (HasNoHalfLife(a.halfLifeText))
    throw BadArgument(QStringLiteral("half-life \"%1\": nothing decays").arg(a.halfLifeText));
  const HalfLifeSeed seed = SeedHalfLife(a.halfLifeText);
  // The calculator window falls back on 888 days for a record's unreadable
  // half-life; a half-life typed on the command line is refused instead.
  if (!seed.numberRead)
    throw BadArgument(
        QStringLiteral("cannot read the half-life \"%1\": expected a number and a unit, such as \"30.08 y\"")
            .arg(a.halfLifeText));
  // (A leading sign would be taken for a qualifier such as "~" and dropped.)
  if (!(seed.days > 0) || a.halfLifeText.trimmed().startsWith(QLatin1Char('-')))
    throw BadArgument(QStringLiteral("the half-life \"%1\" must be greater than zero").arg(a.halfLifeText));
  // "1E308 y" reads as a number, but not as a time in days.
  if (!std::isfinite(seed.days))
    throw BadArgument(QStringLiteral("the half-life \"%1\" is too long to calculate with").arg(a.halfLifeText));
  a.halfLifeDays = seed.days;
  a.fields.bq = args[1];
  // Missing trailing time fields become "0". For example, the words {"5 d", "100", "2"} give years
  // "2" and "0" for days, hours, minutes and seconds.
  QString* times[5] = {&a.fields.years, &a.fields.days, &a.fields.hours, &a.fields.minutes, &a.fields.seconds};
  for (int i = 0; i < 5; ++i) *times[i] = i + 2 < args.size() ? args[i + 2] : QStringLiteral("0");
  return a;
}

}  // namespace halvora
