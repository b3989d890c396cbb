#pragma once
// Which lines an emission page or search shows for a nuclide: its own, or
// those of the source it makes, with its descendants in equilibrium or at an
// age of the source.
#include <QString>
#include <optional>
#include <utility>

#include "calc/TimeUnit.h"

namespace halvora {

enum class SourceMode { Own, Equilibrium, Age };

struct SourceView {
  SourceMode mode = SourceMode::Own;
  double ageSeconds = 0;  // the source age (Age mode)
  QString ageText;        // the age as the user gave it ("30 d")
  bool WithDescendants() const { return mode != SourceMode::Own; }
};

// "equilibrium" (any letter case) or a source age as the decay times are
// written ("30 d", "1E6 y"; see DecayTimeSeconds), up to 1E30 y. Empty for
// anything else.
std::optional<SourceView> SourceViewFromText(const QString& text);

// A source age from a number (not below 0, as ParseNumber reads it) and a
// unit of the calculator ("30" and days give "30 d"); empty when the number
// cannot be read or the age is beyond 1E30 y.
std::optional<QString> SourceAgeText(const QString& number, TimeUnit unit);

// The number and unit of an age text for the calculator's fields ("30 d" gives
// "30" and days); empty for an age in a unit the calculator has not (ms, us,
// ns, ps) or a text that is not an age.
std::optional<std::pair<QString, TimeUnit>> SourceAgeFields(const QString& ageText);

// The text SourceViewFromText reads back: "own", "equilibrium" or the age text.
QString SourceViewText(const SourceView& view);

// The words a page heading adds: "" for own lines, "with Descendants in
// Equilibrium", "at Source Age 30 d".
QString SourceViewCaption(const SourceView& view);

}  // namespace halvora
