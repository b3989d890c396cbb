/*
 * Builds small nuclear-data tables for tests. The constructor gives each element its symbol and
 * name. Tests then append nuclides, branches and emission lines. Finish regroups branches by
 * parent and lines by nuclide and kind, and sets every nuclide's index ranges to match. Build
 * passes the grouped tables to NuclearData in memory, and Write encodes each table as fixed-size
 * records, one file per table. Both call Finish first, so rows added after an earlier Build or
 * Write are included.
 */
#include "support/Fixtures.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>

#include "data/RecordCodec.h"

namespace halvora::testing {

namespace {
// Indexed by Z - 1; entries must stay in the same order as kNames.
const char* const kSymbols[kElementCount] = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",  "S",  "Cl", "Ar", "K",
    "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr",
    "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La",
    "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re", "Os",
    "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th", "Pa", "U",  "Np", "Pu", "Am",
    "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Db", "Sg", "Bh", "Hs", "Mt", "Ds", "Rg"};
const char* const kNames[kElementCount] = {
    "Hydrogen",    "Helium",    "Lithium",      "Beryllium",  "Boron",        "Carbon",        "Nitrogen",
    "Oxygen",      "Fluorine",  "Neon",         "Sodium",     "Magnesium",    "Aluminum",      "Silicon",
    "Phosphorus",  "Sulfur",    "Chlorine",     "Argon",      "Potassium",    "Calcium",       "Scandium",
    "Titanium",    "Vanadium",  "Chromium",     "Manganese",  "Iron",         "Cobalt",        "Nickel",
    "Copper",      "Zinc",      "Gallium",      "Germanium",  "Arsenic",      "Selenium",      "Bromine",
    "Krypton",     "Rubidium",  "Strontium",    "Yttrium",    "Zirconium",    "Niobium",       "Molybdenum",
    "Technetium",  "Ruthenium", "Rhodium",      "Palladium",  "Silver",       "Cadmium",       "Indium",
    "Tin",         "Antimony",  "Tellurium",    "Iodine",     "Xenon",        "Cesium",        "Barium",
    "Lanthanum",   "Cerium",    "Praseodymium", "Neodymium",  "Promethium",   "Samarium",      "Europium",
    "Gadolinium",  "Terbium",   "Dysprosium",   "Holmium",    "Erbium",       "Thulium",       "Ytterbium",
    "Lutetium",    "Hafnium",   "Tantalum",     "Tungsten",   "Rhenium",      "Osmium",        "Iridium",
    "Platinum",    "Gold",      "Mercury",      "Thallium",   "Lead",         "Bismuth",       "Polonium",
    "Astatine",    "Radon",     "Francium",     "Radium",     "Actinium",     "Thorium",       "Protactinium",
    "Uranium",     "Neptunium", "Plutonium",    "Americium",  "Curium",       "Berkelium",     "Californium",
    "Einsteinium", "Fermium",   "Mendelevium",  "Nobelium",   "Lawrencium",   "Rutherfordium", "Dubnium",
    "Seaborgium",  "Bohrium",   "Hassium",      "Meitnerium", "Darmstadtium", "Roentgenium"};
}  // namespace

Fixture::Fixture() {
  elements.resize(kElementCount);
  for (int k = 0; k < kElementCount; ++k) {
    elements[std::size_t(k)].Symbol = kSymbols[k];
    elements[std::size_t(k)].Name = kNames[k];
    // An element that never gets a nuclide through AddNuclide keeps 0 here.
    elements[std::size_t(k)].FirstNuclide = 0;
  }
}

// Returns the new nuclide's index, which later AddBranch and AddLine calls take. Only the first
// nuclide with a given Z sets FirstNuclide. For example, U-235 (index 0) sets uranium's entry to
// 0, and a later U-238 (index 1) leaves it. A z outside 1..kElementCount is stored but touches no
// element.
int Fixture::AddNuclide(const std::string& name, int z, const std::string& halfLife) {
  NuclideRecord rec;
  rec.Name = name;
  rec.AtomicNumber = static_cast<std::uint8_t>(z);
  rec.HalfLife = halfLife;
  nuclides.push_back(rec);
  const int index = int(nuclides.size()) - 1;
  bool first = true;
  for (int i = 0; i < index; ++i)
    if (nuclides[std::size_t(i)].AtomicNumber == z) first = false;
  if (first && z >= 1 && z <= kElementCount) elements[std::size_t(z - 1)].FirstNuclide = index;
  return index;
}

// parent must already exist, or at() throws std::out_of_range. daughter is stored unchecked. The
// record reaches branchRecords only through Finish.
void Fixture::AddBranch(int parent, int daughter, const std::string& fraction, const std::string& mode) {
  BranchRecord rec;
  rec.ParentName = nuclides.at(std::size_t(parent)).Name;
  rec.Fraction = fraction;
  rec.DecayMode = mode;
  rec.DaughterIndex = daughter;
  branches.push_back({parent, rec});
}

void Fixture::AddLine(int nuclide, EmissionKind kind, double energy, double intensity, const std::string& label) {
  lines.push_back({nuclide, kind, {energy, intensity, label}});
}

// Rebuilds from scratch, so repeated calls give the same result. Walking nuclides in order makes
// each nuclide's branches contiguous in branchRecords, in the order they were added. For example,
// branches added for parents 1, 0, 1 give nuclide 0 the range {0,1} and nuclide 1 the range {1,3}.
// A nuclide with no branches keeps {-1,-1}.
void Fixture::Finish() {
  branchRecords.clear();
  for (auto& records : emissionRecords) records.clear();
  for (int i = 0; i < int(nuclides.size()); ++i) {
    NuclideRecord& n = nuclides[std::size_t(i)];
    n.Branches = {-1, -1};
    for (const Branch& b : branches) {
      if (b.parent != i) continue;
      if (n.Branches.First < 0) n.Branches.First = int(branchRecords.size());
      branchRecords.push_back(b.rec);
      n.Branches.End = int(branchRecords.size());
    }
    // Each kind has its own record vector, so a nuclide's range for kind k indexes
    // emissionRecords[k], not a shared table.
    for (const EmissionKind k : kEmissionKinds) {
      IndexRange& range = n.Emission[std::size_t(k)];
      range = {-1, -1};
      for (const Line& l : lines) {
        if (l.nuclide != i || l.kind != k) continue;
        auto& records = emissionRecords[std::size_t(k)];
        if (range.First < 0) range.First = int(records.size());
        records.push_back(l.line);
        range.End = int(records.size());
      }
    }
  }
}

// Only elements, nuclides and branchRecords go to Assign.
NuclearData Fixture::Build() {
  Finish();
  NuclearData data;
  data.Assign(elements, nuclides, branchRecords);
  return data;
}

namespace {
// encode fills one record of size bytes at the pointer. It returns an empty string on success, or
// text naming the field that does not fit. The first failure throws before any byte reaches the
// file.
template <typename Rec, typename Encode>
void WriteRecords(const std::filesystem::path& file, const std::vector<Rec>& recs, int size, Encode encode) {
  std::vector<std::uint8_t> bytes(recs.size() * std::size_t(size));
  for (std::size_t i = 0; i < recs.size(); ++i) {
    const std::string bad = encode(recs[i], bytes.data() + i * std::size_t(size));
    if (!bad.empty()) throw std::runtime_error("fixture field does not fit: " + bad);
  }
  WriteBytes(file, bytes);
}
}  // namespace

// dir must already exist. Writes the element, nuclide and daughter files, then one file per
// emission kind.
void Fixture::Write(const std::filesystem::path& dir) {
  Finish();
  WriteRecords(dir / kElementFile, elements, kElementRecSize, EncodeElement);
  WriteRecords(dir / kNuclideFile, nuclides, kNuclideRecSize, EncodeNuclide);
  WriteRecords(dir / kDaughterFile, branchRecords, kDaughterRecSize, EncodeDaughter);
  for (const EmissionKind k : kEmissionKinds) {
    WriteRecords(dir / EmissionFileName(k), emissionRecords[std::size_t(k)], EmissionRecordSize(k),
                 [k](const EmissionLine& line, std::uint8_t* b) { return EncodeEmission(k, line, b); });
  }
}

// The process-wide counter keeps names distinct within a run even if random_device repeats a
// value. create_directories throws if the directory cannot be made.
TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() /
          ("halvora-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

// The error_code overload keeps a failed removal from throwing out of the destructor.
TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

// Truncates any existing file. A failed open or write leaves the stream bad, which is reported as
// an exception with the path.
void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace halvora::testing
