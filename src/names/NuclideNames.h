#pragma once
// The one reader of the names people type for a nuclide or an element:
// "Co-60", "co60", "60Co", "Tc-99m", "99mTc", "Tc99m", "U238", "Am-242m2",
// element names ("uranium") and symbols ("Fe"). The finder of the main window,
// the command line and every other place that reads a typed name use it.
#include <QString>
#include <QStringList>

namespace halvora {

class NuclearData;

// What a typed name stands for.
struct NameLookup {
  enum class Kind { None, Nuclide, Element };
  Kind kind = Kind::None;
  int nuclide = -1;  // the nuclide index (Kind::Nuclide)
  int z = 0;         // the atomic number (Kind::Nuclide and Kind::Element)
  QString problem;   // Kind::None: why the text names nothing, for the user

  bool IsNuclide() const { return kind == Kind::Nuclide; }
  bool IsElement() const { return kind == Kind::Element; }
};

// Reads `text` (blanks around and inside ignored, letters in any case) as a
// nuclide: symbol and mass number in either order, with or without a hyphen,
// an isomer mark "m", "m1" (the same as "m"), "m2", ... after the mass
// number; or, failing that, as an element name or symbol. A nuclide of the
// data's table only: an unknown symbol, a missing mass number or a nuclide the
// table lacks give Kind::None with the reason.
NameLookup LookUpName(const NuclearData& data, const QString& text);

// The same, for a place that wants a nuclide: an element name is refused.
NameLookup LookUpNuclide(const NuclearData& data, const QString& text);

// The names a finder completes: every nuclide name as stored ("Co-60") and
// every element name, in table order (nuclides first).
QStringList FinderNames(const NuclearData& data);

}  // namespace halvora
