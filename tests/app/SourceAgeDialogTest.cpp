// The source age dialog: preset from an age text, the age text of its
// fields, and no OK for what is not an age.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "app/SourceAgeDialog.h"

using namespace halvora;

TEST(SourceAgeDialog, ReadsAndWritesTheAgeInTheCalculatorsUnits) {
  SourceAgeDialog preset(QStringLiteral("2.5 h"));
  EXPECT_EQ(preset.NumberEdit()->text(), "2.5");
  EXPECT_EQ(preset.UnitBox()->currentText(), "Hours");
  EXPECT_EQ(preset.AgeText(), QStringLiteral("2.5 h"));

  // An age in a unit the calculator has not: 30 days.
  SourceAgeDialog dialog(QStringLiteral("5 ms"));
  EXPECT_EQ(dialog.NumberEdit()->text(), "30");
  EXPECT_EQ(dialog.UnitBox()->currentText(), "Days");
  const struct {
    const char* number;
    int unit;         // years .. seconds
    const char* age;  // empty: no age
  } cases[] = {{"12", 1, "12 d"}, {"1E6", 0, "1E6 y"}, {"0", 4, "0 s"}, {"-1", 1, ""},
               {"1E31", 0, ""},   {"ten", 2, ""},      {"", 3, ""}};
  for (const auto& c : cases) {
    dialog.NumberEdit()->setText(QLatin1String(c.number));
    dialog.UnitBox()->setCurrentIndex(c.unit);
    EXPECT_EQ(dialog.AgeText().value_or(QString()), QLatin1String(c.age)) << c.number;
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("SourceAgeEdit")), dialog.NumberEdit());
  }
  // OK refuses while the fields give no age.
  dialog.accept();
  EXPECT_NE(dialog.result(), QDialog::Accepted);
}
