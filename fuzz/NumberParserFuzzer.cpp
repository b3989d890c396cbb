// The number readers of the fields and the command line: a text is taken
// exactly when it has the documented form, and a number taken equals what the
// C library reads from the same characters. Numbers written with
// FormatGeneral read back as the same number (17 digits) or within the
// rounding of fewer digits; a half-life the command line takes is a finite
// time above zero.
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "app/CommandArguments.h"
#include "platform/NumberFormat.h"

using halvora::fuzz::Expect;

namespace {

std::string Shown(const QString& text) { return "\"" + text.toStdString() + "\""; }

// The C library's reading of a text that must be read whole.
double CReading(const std::string& ascii, const std::string& what) {
  char* end = nullptr;
  const double r = std::strtod(ascii.c_str(), &end);
  Expect(end == ascii.c_str() + ascii.size(), what + ": strtod reads the whole text");
  return r;
}

// v is the C library's r, except that a number too small for a normal double
// may read as a zero of its sign.
void ExpectSameNumber(double v, double r, const std::string& what) {
  Expect(!std::isnan(v), what + " is a number");
  Expect(std::signbit(v) == std::signbit(r), what + " has the sign of the text");
  if (r == 0 || std::fpclassify(r) == FP_SUBNORMAL)
    Expect(v == r || v == 0, what + " is the tiny number of the text or zero");
  else
    Expect(v == r, what + " equals strtod's reading");
}

void CheckParseNumber(const QString& text) {
  static const QRegularExpression form(QStringLiteral("\\A *[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?\\z"));
  const std::optional<double> v = halvora::ParseNumber(text);
  const std::string what = "ParseNumber(" + Shown(text) + ")";
  Expect(v.has_value() == form.match(text).hasMatch(), what + " takes exactly the texts of the number form");
  if (!v) return;
  ExpectSameNumber(*v, CReading(text.toStdString(), what), what);
  if (!std::isfinite(*v)) return;

  // Written with 17 digits, any double reads back as itself.
  const QString full = halvora::FormatGeneral(*v, 17);
  const auto back = halvora::ParseNumber(full);
  Expect(back && *back == *v, what + " written as " + Shown(full) + " reads back as the same number");

  // With p digits, within half a unit of the last digit kept. The digits
  // rounded are those of the shortest text of the double (0.15 gives "0.2"),
  // which may stand half a unit of the double's last place away.
  const double magnitude = std::fabs(*v);
  if (magnitude < 1e-290 || magnitude > 1e300) return;  // no rounding slack left at the ends of the range
  for (int p = 1; p <= 15; p += 7) {
    const QString shortText = halvora::FormatGeneral(*v, p);
    const auto rounded = halvora::ParseNumber(shortText);
    Expect(rounded.has_value(), what + " written with " + std::to_string(p) + " digits reads back");
    const double bound = (0.5 * std::pow(10.0, 1 - p) * (1 + 1e-9) + 0x1p-52) * magnitude;
    Expect(std::fabs(*rounded - *v) <= bound,
           what + " written with " + std::to_string(p) + " digits as " + Shown(shortText) + " is within rounding");
  }
}

void CheckParseInteger(const QString& text) {
  static const QRegularExpression form(QStringLiteral("\\A *[+-]?[0-9]+\\z"));
  const std::optional<int> v = halvora::ParseInteger(text);
  const std::string what = "ParseInteger(" + Shown(text) + ")";
  bool fits = false;
  long long r = 0;
  if (form.match(text).hasMatch()) {
    errno = 0;
    r = std::strtoll(text.toStdString().c_str(), nullptr, 10);
    fits = errno == 0 && r >= INT_MIN && r <= INT_MAX;
  }
  Expect(v.has_value() == fits, what + " takes exactly the whole numbers of the int range");
  if (v) Expect(*v == r, what + " equals strtoll's reading");
}

// The command line's numbers: C form, blanks around allowed.
void CheckNumberArgument(const QString& text) {
  const std::string what = "NumberArgument(" + Shown(text) + ")";
  double v = 0;
  try {
    v = halvora::NumberArgument(text, QStringLiteral("number"));
  } catch (const halvora::BadArgument& e) {
    Expect(e.message().contains(QStringLiteral("number")), what + ": the refusal names the argument");
    return;
  }
  Expect(std::isfinite(v), what + " is finite");
  const std::string trimmed = text.trimmed().toStdString();
  ExpectSameNumber(v, CReading(trimmed, what), what);
}

void CheckIntegerArgument(const QString& text) {
  static const QRegularExpression form(QStringLiteral("\\A[+-]?[0-9]+\\z"));
  const std::string what = "IntegerArgument(" + Shown(text) + ")";
  int v = 0;
  try {
    v = halvora::IntegerArgument(text, -1000, 1000, QStringLiteral("count"));
  } catch (const halvora::BadArgument&) {
    return;
  }
  const QString trimmed = text.trimmed();
  Expect(form.match(trimmed).hasMatch(), what + " took only a whole number");
  Expect(v >= -1000 && v <= 1000, what + " is inside its range");
  Expect(v == std::strtoll(trimmed.toStdString().c_str(), nullptr, 10), what + " equals strtoll's reading");
}

void CheckHalfLifeArgument(const QString& text) {
  halvora::DecayArguments a;
  try {
    a = halvora::DecayArgumentsFrom({text, QStringLiteral("1")});
  } catch (const halvora::BadArgument& e) {
    Expect(!e.message().isEmpty(), "a refused half-life says why");
    return;
  }
  const std::string what = "the half-life " + Shown(text);
  Expect(std::isfinite(a.halfLifeDays) && a.halfLifeDays > 0, what + " is a finite time above zero");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(bytes), qsizetype(size));
  CheckParseNumber(text);
  CheckParseInteger(text);
  if (text.contains(QChar(0))) return 0;  // a command-line word never holds a NUL
  CheckNumberArgument(text);
  CheckIntegerArgument(text);
  CheckHalfLifeArgument(text);
  return 0;
}
