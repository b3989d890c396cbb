#include "chain/SourceView.h"

#include "chain/Inventory.h"

namespace halvora {

std::optional<SourceView> SourceViewFromText(const QString& text) {
  const QString word = text.trimmed();
  SourceView view;
  if (word.compare(QLatin1String("equilibrium"), Qt::CaseInsensitive) == 0) {
    view.mode = SourceMode::Equilibrium;
    return view;
  }
  if (word.compare(QLatin1String("own"), Qt::CaseInsensitive) == 0) return view;
  const std::optional<double> seconds = DecayTimeSeconds(word);
  if (!seconds || *seconds > kLongestDecaySeconds) return std::nullopt;
  view.mode = SourceMode::Age;
  view.ageSeconds = *seconds;
  view.ageText = word.simplified();
  return view;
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
