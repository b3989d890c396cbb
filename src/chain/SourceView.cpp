/*
 * Turns the source view to and from text. SourceViewFromText reads "own", "equilibrium" or an age.
 * SourceViewText writes the form that reader takes back, and SourceViewCaption gives the words for
 * a heading. SourceAgeText and SourceAgeFields convert between an age text and the calculator's
 * separate number and unit fields through the same unit letters.
 */
#include "chain/SourceView.h"

#include <QRegularExpression>

#include "chain/Inventory.h"
#include "platform/NumberFormat.h"

namespace halvora {

std::optional<SourceView> SourceViewFromText(const QString& text) {
  const QString word = text.trimmed();
  SourceView view;
  if (word.compare(QLatin1String("equilibrium"), Qt::CaseInsensitive) == 0) {
    view.mode = SourceMode::Equilibrium;
    return view;
  }
  // "own" gives the default view, in Own mode.
  if (word.compare(QLatin1String("own"), Qt::CaseInsensitive) == 0) return view;
  const std::optional<double> seconds = DecayTimeSeconds(word);
  // An age beyond kLongestDecaySeconds is refused like unreadable text.
  if (!seconds || *seconds > kLongestDecaySeconds) return std::nullopt;
  view.mode = SourceMode::Age;
  view.ageSeconds = *seconds;
  // The text is kept with runs of spaces collapsed, so "30   d" is written back by SourceViewText
  // as "30 d".
  view.ageText = word.simplified();
  return view;
}

namespace {
// The table is indexed by IndexOf(unit) and mapped back through TimeUnitAt(k), so both must follow
// the same unit order.
constexpr const char* kUnitLetters[kTimeUnitCount] = {"y", "d", "h", "m", "s"};
}

std::optional<QString> SourceAgeText(const QString& number, TimeUnit unit) {
  const std::optional<double> value = ParseNumber(number.trimmed());
  // The test !(*value >= 0) also refuses NaN.
  if (!value || !(*value >= 0)) return std::nullopt;
  const QString text = number.trimmed() + QLatin1Char(' ') + QLatin1String(kUnitLetters[IndexOf(unit)]);
  // The built text is read back as a view, so the same parser and age limit apply: "1e40" years
  // fails here.
  const std::optional<SourceView> view = SourceViewFromText(text);
  if (!view || view->mode != SourceMode::Age) return std::nullopt;
  return text;
}

std::optional<std::pair<QString, TimeUnit>> SourceAgeFields(const QString& ageText) {
  // A lazy number followed by letters splits "30d" and "30 d" into "30" and "d", and "1E6 y" into
  // "1E6" and "y".
  static const QRegularExpression pattern(QStringLiteral("^\\s*(\\S+?)\\s*([a-zA-Z]+)\\s*$"));
  const QRegularExpressionMatch m = pattern.match(ageText);
  if (!m.hasMatch() || !ParseNumber(m.captured(1))) return std::nullopt;
  // The letters are compared without regard to case. A unit not in the table, such as "ms",
  // matches none and gives nothing.
  for (int k = 0; k < kTimeUnitCount; ++k)
    if (m.captured(2).compare(QLatin1String(kUnitLetters[k]), Qt::CaseInsensitive) == 0)
      return std::pair{m.captured(1), *TimeUnitAt(k)};
  return std::nullopt;
}

QString SourceViewText(const SourceView& view) {
  switch (view.mode) {
    case SourceMode::Equilibrium:
      return QStringLiteral("equilibrium");
    case SourceMode::Age:
      return view.ageText;
    case SourceMode::Own:
      break;
  }
  return QStringLiteral("own");
}

QString SourceViewCaption(const SourceView& view) {
  switch (view.mode) {
    case SourceMode::Equilibrium:
      return QStringLiteral("with Descendants in Equilibrium");
    case SourceMode::Age:
      return QStringLiteral("at Source Age ") + view.ageText;
    case SourceMode::Own:
      break;
  }
  return {};
}

}  // namespace halvora
