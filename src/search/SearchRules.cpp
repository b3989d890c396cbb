#include "search/SearchRules.h"

#include <QDir>

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/RecordText.h"

namespace halvora {

QString EmissionKindWord(int kind) {
  switch (kind) {
    case kAlpha: return QStringLiteral("Alpha");
    case kBeta: return QStringLiteral("Beta");
    case kGamma: return QStringLiteral("Gamma");
    case kXray: return QStringLiteral("X-Ray");
    default: return {};
  }
}

namespace {
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
}  // namespace

std::optional<double> ParseSearchNumber(const QString& text) {
  const int n = int(text.size());
  int i = 0;
  while (i < n && text[i] == QLatin1Char(' ')) ++i;
  bool negative = false;
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  std::string digits;  // the number without sign, for the conversion
  int intDigits = 0, fracDigits = 0;
  int firstNonZero = -1;  // position of the first non-zero digit among all digits
  auto takeDigit = [&](QChar c) {
    if (c != QLatin1Char('0') && firstNonZero < 0) firstNonZero = intDigits + fracDigits;
    digits += char(c.unicode());
  };
  while (i < n && IsDigit(text[i])) {
    takeDigit(text[i++]);
    ++intDigits;
  }
  if (i < n && text[i] == QLatin1Char('.')) {
    digits += '.';
    ++i;
    while (i < n && IsDigit(text[i])) {
      takeDigit(text[i++]);
      ++fracDigits;
    }
  }
  if (intDigits + fracDigits == 0) return std::nullopt;
  long long exponent = 0;
  if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
    digits += 'e';
    ++i;
    bool expNegative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
      expNegative = text[i] == QLatin1Char('-');
      if (expNegative) digits += '-';
      ++i;
    }
    int expDigits = 0;
    while (i < n && IsDigit(text[i])) {
      if (exponent < 1000000000LL) exponent = exponent * 10 + (text[i].unicode() - '0');
      digits += char(text[i++].unicode());
      ++expDigits;
    }
    if (expDigits == 0) return std::nullopt;
    if (expNegative) exponent = -exponent;
  }
  if (i != n) return std::nullopt;

  double value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Overflow or underflow: the decimal order of magnitude of the first
    // significant digit tells which.
    const long long order = firstNonZero < 0 ? 0 : exponent + (intDigits - 1 - firstNonZero);
    value = order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

SearchBounds MakeSearchBounds(double energy, double range, double probability) {
  SearchBounds b;
  b.Energy = RoundToReal6(energy);
  b.Range = RoundToReal6(range);
  b.Probability = RoundToReal6(probability);
  const long double e = b.Energy, r = b.Range;
  b.Low = RoundToReal6(double(e - r));
  b.High = RoundToReal6(double(e + r));
  return b;
}

SearchInputCheck CheckSearchInput(const QString& energyText, const QString& rangeText,
                                  const QString& probabilityText) {
  SearchInputCheck check;
  const QString energyCaption = QStringLiteral("Energy Input Error");
  auto fail = [&](const char* message, const QString& caption) {
    check.problem = SearchProblem{QString::fromLatin1(message), caption};
    return check;
  };
  const std::optional<double> energy = ParseSearchNumber(energyText);
  if (!energy) return fail("Particle Energy has Incorrect Format", energyCaption);
  const std::optional<double> range = ParseSearchNumber(rangeText);
  if (!range) return fail("Energy Range has Incorrect Format", energyCaption);
  const std::optional<double> probability = ParseSearchNumber(probabilityText);
  if (!probability) return fail("Probability has Incorrect Format", energyCaption);
  if (*energy < 0.001 || *energy > 50000) return fail("Particle Energy is outside allowable range", energyCaption);
  if (*range < 0.0001 || *range > 1000) return fail("Energy Range is outside allowable range", energyCaption);
  if (*probability > 100)
    return fail("Probability is outside allowable range", QStringLiteral("Precenatge Input Error"));
  check.bounds = MakeSearchBounds(*energy, *range, *probability);
  return check;
}

bool LineMatches(const EmissionLine& line, const SearchBounds& bounds) {
  return bounds.Low < line.Energy && line.Energy < bounds.High && line.Intensity > bounds.Probability;
}

QString MissingSearchFileMessage(const std::filesystem::path& file) {
  const QString path = QDir::toNativeSeparators(QString::fromStdString(file.string()));
  return QStringLiteral("Unable to find required Data File:\r") + path + QStringLiteral("\r") + QStringLiteral("\r") +
         QStringLiteral("Please place ALL files (Executable and Record files, *.rec) ") + QStringLiteral("\r") +
         QStringLiteral("in the same directory.");
}

QString NuclideRowText(const NuclearData& data, int index) {
  return QStringLiteral("%1  %2").arg(index + 1, 5).arg(FromRecord(data.Nuclide(index).Name));
}

QStringList AllNuclideRows(const NuclearData& data) {
  QStringList rows;
  rows.reserve(data.NuclideCount());
  for (int i = 0; i < data.NuclideCount(); ++i) rows.append(NuclideRowText(data, i));
  return rows;
}

int NuclideIndexOfRow(const QString& row) {
  bool ok = false;
  const int number = row.left(5).trimmed().toInt(&ok);
  return ok ? number - 1 : -1;
}

QString SearchListClipboardText(int tag, const QString& energyText, const QString& rangeText,
                                const QStringList& rows) {
  const QString lead = tag == 1 ? QStringLiteral("Elements Found with Emssions: ")
                                : QStringLiteral("Elements to Search for Emssions: ");
  const QString crlf = QStringLiteral("\r\n");
  QString text = lead + energyText + QStringLiteral(" +/-") + rangeText + QStringLiteral(" keV") + crlf;
  for (const QString& row : rows) text += row + crlf;
  return text;
}

int SearchGaugePercent(int row, int rowCount) {
  if (rowCount <= 0) return 0;
  return int((long long)row * 100 / rowCount);
}

NuclideMatch SearchNuclide(EmissionFile& file, const TNuclideRec& nuclide, int kind, const SearchBounds& bounds) {
  const bool found =
      file.FindFirst(nuclide.EmissionRange(kind), [&bounds](const EmissionLine& line) { return LineMatches(line, bounds); });
  if (found) return NuclideMatch::Found;
  return file.error().empty() ? NuclideMatch::NotFound : NuclideMatch::ReadError;
}

SearchRunResult RunEmissionSearch(const NuclearData& data, EmissionFile& file, int kind,
                                  const SearchBounds& bounds, const QStringList& rows,
                                  const std::function<bool(int row, bool found)>& afterRow) {
  SearchRunResult result;
  bool keepGoing = true;
  for (int i = 0; i < int(rows.size()) && keepGoing; ++i) {
    const int index = NuclideIndexOfRow(rows[i]);
    bool found = false;
    if (index >= 0 && index < data.NuclideCount()) {
      const NuclideMatch match = SearchNuclide(file, data.Nuclide(index), kind, bounds);
      if (match == NuclideMatch::ReadError) {
        result.error = file.error();
        return result;
      }
      found = match == NuclideMatch::Found;
    }
    if (found) result.found.append(rows[i]);
    result.searched = i + 1;
    if (afterRow) keepGoing = afterRow(i, found);
  }
  return result;
}

}  // namespace halvora
