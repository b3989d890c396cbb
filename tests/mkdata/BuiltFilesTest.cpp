// The record files built from the real data (build/bin): facts a user would
// check, invariants every file must keep, and the builder as a program.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "EndfReader.h"
#include "data/EmissionReader.h"
#include "data/EmissionRecords.h"
#include "data/NuclearData.h"
#include "data/NuclideQueries.h"
#include "data/RecordSetStamp.h"
#include "data/Records.h"
#include "support/Fixtures.h"
#include "support/RealData.h"

using namespace halvora;
using halvora::testing::RealData;
using halvora::testing::RealNuclide;
using halvora::testing::RecordDir;
using halvora::testing::TempDir;

namespace {

std::vector<EmissionLine> Lines(EmissionKind kind, const std::string& nuclide) {
  const int i = RealNuclide(nuclide);
  if (i < 0) return {};
  const auto r = ReadEmissionLines(RecordDir(), kind, RealData()->Nuclide(i));
  EXPECT_TRUE(r.ok()) << r.error;
  return r.lines;
}

// The line of a kind nearest to an energy (keV); fails when none lies within 0.01 keV.
EmissionLine LineAt(EmissionKind kind, const std::string& nuclide, double energy) {
  for (const auto& l : Lines(kind, nuclide))
    if (std::fabs(l.Energy - energy) < 0.01) return l;
  ADD_FAILURE() << nuclide << " has no line of kind " << kind << " at " << energy << " keV";
  return {};
}

const BranchRecord* BranchTo(const NuclearData& data, const std::string& parent, const std::string& mode,
                             const std::string& daughter) {
  const IndexRange r = DaughterBranchesOf(data, FindNuclide(data, parent));
  for (int b = r.First; b < r.End; ++b)
    if (data.Branch(b).DecayMode == mode && DaughterName(data, b) == daughter) return &data.Branch(b);
  return nullptr;
}

double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// "stable", "?", or [qualifier] digits[.digits][E[-]digits] blank unit.
bool IsHalfLifeText(const std::string& text) {
  if (text == "stable" || text == "?" || text == "p-unst") return true;
  const std::size_t blank = text.find(' ');
  if (blank == std::string::npos) return false;
  static const std::set<std::string> units = {"y", "d", "h", "m", "s", "ms", "us", "ns", "ps"};
  if (!units.count(text.substr(blank + 1))) return false;
  std::string number = text.substr(0, blank);
  if (!number.empty() && std::string("~<>").find(number[0]) != std::string::npos) number.erase(0, 1);
  std::size_t i = 0, digits = 0;
  auto run = [&] {
    std::size_t n = 0;
    while (i < number.size() && std::isdigit(static_cast<unsigned char>(number[i]))) ++i, ++n;
    return n;
  };
  digits = run();
  if (i < number.size() && number[i] == '.') ++i, digits += run();
  if (digits == 0) return false;
  if (i < number.size() && number[i] == 'E') {
    ++i;
    if (i < number.size() && number[i] == '-') ++i;
    if (run() == 0) return false;
  }
  return i == number.size();
}

TEST(BuiltFiles, FactsOfTheRealData) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *RealData();

  const BranchRecord* cs = BranchTo(data, "Cs-137", "b-", "Ba-137m");
  ASSERT_NE(cs, nullptr) << "Cs-137 b- to Ba-137m";
  EXPECT_NEAR(Number(cs->Fraction), 94.7, 0.1);

  const EmissionLine ba = LineAt(kGamma, "Ba-137m", 661.657);
  EXPECT_NEAR(ba.Intensity, 89.9, 0.2);
  EXPECT_EQ(ba.Label, "IT");

  EXPECT_NEAR(LineAt(kGamma, "Co-60", 1173.23).Intensity, 99.85, 0.2);
  EXPECT_NEAR(LineAt(kGamma, "Co-60", 1332.49).Intensity, 99.98, 0.2);
  EXPECT_NEAR(LineAt(kAlpha, "Am-241", 5485.56).Intensity, 84.8, 0.2);

  const ElementRecord& hg = data.Element(80);
  EXPECT_EQ(hg.Name, "Mercury");
  EXPECT_EQ(hg.Symbol, "Hg");
  EXPECT_EQ(hg.State, 'L');
  EXPECT_NEAR(std::round(Number(hg.MeltingPoint) * 100) / 100, -38.83, 1e-9) << hg.MeltingPoint;
  EXPECT_EQ(data.Element(89).Name, "Actinium");
  // Every property with a source value is at least two characters long: one
  // character would stand for "unknown" (vanadium's density is given as 6.0).
  EXPECT_EQ(data.Element(23).Density, "6.0");
  for (int z = 1; z <= kElementCount; ++z) {
    const ElementRecord& e = data.Element(z);
    for (const auto* p :
         {&e.Density, &e.MeltingPoint, &e.BoilingPoint, &e.CriticalPoint, &e.IonisingPotential, &e.SpecificHeat,
          &e.HeatOfVaporisation, &e.HeatOfFusion, &e.SolarAbundance, &e.SurfaceAbundance, &e.OceanAbundance})
      EXPECT_NE(p->size(), 1u) << e.Name << ": '" << *p << "'";
  }

  // EC and beta+ split by the positron share: Na-22 about 90 % positrons.
  const BranchRecord* plus = BranchTo(data, "Na-22", "b+", "Ne-22");
  const BranchRecord* capture = BranchTo(data, "Na-22", "e", "Ne-22");
  ASSERT_TRUE(plus && capture);
  EXPECT_NEAR(Number(plus->Fraction), 90, 1);
  EXPECT_NEAR(Number(plus->Fraction) + Number(capture->Fraction), 100, 0.1);

  const NuclideRecord& u238 = data.Nuclide(RealNuclide("U-238"));
  EXPECT_EQ(u238.HalfLife, "4.463E9 y");
  EXPECT_NEAR(u238.Abundance, 99.2742, 1e-6);
  EXPECT_EQ(u238.SpinParity, "0+");
  EXPECT_NEAR(u238.Sn, 6153.7, 0.1);
  const NuclideRecord& bam = data.Nuclide(RealNuclide("Ba-137m"));
  EXPECT_EQ(bam.HalfLife, "2.552 m");
  EXPECT_EQ(bam.SpinParity, "11/2-");
  EXPECT_EQ(bam.Sn, 0);  // isomers carry no separation energies
  EXPECT_EQ(data.Nuclide(RealNuclide("H-1")).HalfLife, "stable");
  EXPECT_EQ(data.Nuclide(RealNuclide("Be-5")).HalfLife, "p-unst");  // particle-unbound, not ENDF's "1 ns"

  // The K-alpha lines of Ba-137m, and the positron annihilation of Na-22.
  EXPECT_EQ(LineAt(kXray, "Ba-137m", 32.194).Label, "Ka1");
  EXPECT_EQ(LineAt(kXray, "Ba-137m", 31.817).Label, "Ka2");
  const EmissionLine annihilation = LineAt(kGamma, "Na-22", 510.999);
  EXPECT_EQ(annihilation.Label, "annih.");
  EXPECT_NEAR(annihilation.Intensity, 179.89, 0.01);  // FD x RI x 100 of the file's STYP 9 line
  for (const auto& l : Lines(kXray, "Na-22")) EXPECT_LT(l.Energy, 100) << "X-ray line at " << l.Energy;
  // Pt-195m's K lines sit about 200 eV above the tabulated platinum lines.
  EXPECT_EQ(LineAt(kXray, "Pt-195m", 65.302).Label, "Ka2");
  EXPECT_EQ(LineAt(kXray, "Pt-195m", 67.048).Label, "Ka1");
  EXPECT_EQ(LineAt(kXray, "Co-60", 7.4358).Label, "Ka1");
  // The second line of a subshell pair carries the pair's label (K-N3 of Kb2, K-M5 of Kb5).
  EXPECT_EQ(LineAt(kXray, "Am-241", 117.582).Label, "Kb2");
  EXPECT_EQ(LineAt(kXray, "Am-241", 117.340).Label, "Kb2");
  EXPECT_EQ(LineAt(kXray, "Am-241", 115.000).Label, "Kb5");
  EXPECT_EQ(LineAt(kXray, "Tl-201", 82.786).Label, "Kb2");
  // K lines of W to Cf sit up to 0.67 keV above the table; they keep their
  // energies and get their labels (Tl-201's mercury Ka1, Bk-251's californium Ka1).
  EXPECT_EQ(LineAt(kXray, "Tl-201", 71.066).Label, "Ka1");
  EXPECT_EQ(LineAt(kXray, "Bk-251", 115.701).Label, "Ka1");
  EXPECT_EQ(LineAt(kXray, "Bk-251", 110.388).Label, "Ka2");
  // One label per transition: Ga-67's zinc Lb1 on one line only.
  int lb1 = 0;
  for (const auto& l : Lines(kXray, "Ga-67")) lb1 += l.Label == "Lb1" ? 1 : 0;
  EXPECT_EQ(lb1, 1);
}

// The annihilation line moves from the X-ray spectrum to the gamma lines: every
// photon line of the evaluation stands once, in one of the two files.
TEST(BuiltFiles, AnnihilationAmongTheGammasKeepsEveryPhotonLine) {
  REQUIRE_REAL_DATA();
  const std::filesystem::path endf = std::filesystem::path(HALVORA_NUCDATA_DIR) / "endf-b-viii.1-decay";
  const std::pair<const char*, const char*> cases[] = {
      {"Na-22", "dec-011_Na_022.endf"},
      {"F-18", "dec-009_F_018.endf"},
      {"Cu-64", "dec-029_Cu_064.endf"},
      {"Tl-201", "dec-081_Tl_201.endf"},
  };
  for (const auto& [name, file] : cases) {
    const mkdata::EndfMaterial m = mkdata::ReadEndfDecayFile(endf / file);
    std::size_t photons = 0, annihilation = 0;
    for (const auto& s : m.spectra) {
      if (s.styp == 0 || s.styp == 9) photons += s.lines.size();
      if (s.styp == 9)
        for (const auto& l : s.lines) annihilation += std::fabs(l.er - 511e3) < 1e3 ? 1 : 0;
    }
    const auto gammas = Lines(kGamma, name), xrays = Lines(kXray, name);
    EXPECT_EQ(gammas.size() + xrays.size(), photons) << name;
    std::size_t labelled = 0;
    for (const auto& l : gammas) labelled += l.Label == "annih." ? 1 : 0;
    EXPECT_EQ(labelled, annihilation) << name;
    for (const auto& l : xrays) EXPECT_NE(l.Label, "annih.") << name;
  }
}

// Isomers take the NUBASE2020 state of their excitation energy and spin, else
// of their half-life; with none, the ENDF values stand (Lu-177m2 is not
// NUBASE's 569.7 keV 1/2+ state, W-190m not its 1743.6 keV 8+ state).
TEST(BuiltFiles, IsomersShowTheirOwnState) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *RealData();
  const struct {
    const char* name;
    const char* halfLife;
    const char* spin;
  } cases[] = {
      {"Lu-177m", "160.4 d", "23/2-"},  // NUBASE 970.2 keV, by energy and spin
      {"Lu-177m2", "7 m", "39/2-"},     // ENDF 2700 keV, 390(150) s: no NUBASE state fits
      {"W-190m", "3.1 ms", "10-"},      // ENDF 2381 keV: no NUBASE state fits
      {"Ta-185m", "11.8 ms", "21/2-"},  // ENDF 1258 keV, 21/2: NUBASE 1273.4 keV, 21/2-
      {"W-186m", "2.0 s", "16+"},       // ENDF 3543 keV, 16, 3 ms: NUBASE 3542.8 keV, 16+
      {"Db-258m", "20 s", ""},          // no energy or spin, ENDF 20 s against NUBASE 4.41 s
      {"Mn-60m", "1.77 s", "4+"},       // energy and half-life agree, the spins differ
  };
  for (const auto& c : cases) {
    const int i = RealNuclide(c.name);
    ASSERT_GE(i, 0) << c.name;
    EXPECT_EQ(data.Nuclide(i).HalfLife, c.halfLife) << c.name;
    EXPECT_EQ(data.Nuclide(i).SpinParity, c.spin) << c.name;
  }
}

// Change of mass and atomic number of every mode code the files may hold.
struct Rule {
  int dA, dZ;
};
const std::map<std::string, Rule>& Rules() {
  static const std::map<std::string, Rule> rules = {
      {"a", {-4, -2}},    {"b-", {0, 1}},    {"b+", {0, -1}},   {"b-b-", {0, 2}},   {"e", {0, -1}},
      {"e e", {0, -2}},   {"IT", {0, 0}},    {"n", {-1, 0}},    {"p", {-1, -1}},    {"12C", {-12, -6}},
      {"14C", {-14, -6}}, {"b-n", {-1, 1}},  {"b-2n", {-2, 1}}, {"b-3n", {-3, 1}},  {"b-4n", {-4, 1}},
      {"b-a", {-4, -1}},  {"e a", {-4, -3}}, {"e p", {-1, -2}}, {"e 2p", {-2, -3}}, {"2n", {-2, 0}},
      {"2p", {-2, -2}},
  };
  return rules;
}

TEST(BuiltFiles, EveryBranchNamesTheDaughterItsModeGives) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *RealData();
  for (int i = 0; i < data.NuclideCount(); ++i) {
    const NuclideRecord& parent = data.Nuclide(i);
    const IndexRange r = DaughterBranchesOf(data, i);
    for (int b = r.First; b < r.End; ++b) {
      const BranchRecord& branch = data.Branch(b);
      const std::string where = parent.Name + " " + branch.DecayMode;
      EXPECT_EQ(branch.ParentName, parent.Name);
      EXPECT_GT(Number(branch.Fraction), 0) << where << " " << branch.Fraction;
      if (branch.DecayMode == "SF" || branch.DecayMode == "e SF") {
        EXPECT_EQ(branch.DaughterIndex, -1) << where;
        continue;
      }
      const auto rule = Rules().find(branch.DecayMode);
      ASSERT_NE(rule, Rules().end()) << where << ": a mode code without a rule";
      if (branch.DaughterIndex < 0) continue;  // not in the table (the report lists them)
      const NuclideRecord& daughter = data.Nuclide(branch.DaughterIndex);
      EXPECT_EQ(int(daughter.AtomicNumber), parent.AtomicNumber + rule->second.dZ) << where;
      EXPECT_EQ(*MassNumberOf(daughter.Name), *MassNumberOf(parent.Name) + rule->second.dA) << where;
    }
  }
}

TEST(BuiltFiles, NamesTextsAndRangesAreValid) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *RealData();
  std::set<std::string> names;
  std::int32_t next[kEmissionKindCount] = {0, 0, 0, 0};
  std::int32_t nextBranch = 0;
  int previousZ = 0;
  for (int i = 0; i < data.NuclideCount(); ++i) {
    const NuclideRecord& n = data.Nuclide(i);
    EXPECT_TRUE(names.insert(n.Name).second) << "duplicate " << n.Name;
    EXPECT_EQ(SymbolOf(n.Name), data.Element(n.AtomicNumber).Symbol) << n.Name;
    EXPECT_TRUE(MassNumberOf(n.Name).has_value()) << n.Name;
    EXPECT_GE(n.AtomicNumber, previousZ) << n.Name << ": nuclides ordered by Z";
    previousZ = n.AtomicNumber;
    EXPECT_TRUE(IsHalfLifeText(n.HalfLife)) << n.Name << " \"" << n.HalfLife << "\"";
    for (const EmissionKind k : kEmissionKinds) {
      const IndexRange& r = n.EmissionRange(k);
      if (r.First == -1 && r.End == -1) continue;
      EXPECT_EQ(r.First, next[k]) << n.Name << " kind " << k << ": lines not contiguous";
      EXPECT_GT(r.End, r.First) << n.Name;
      next[k] = r.End;
    }
    if (!(n.Branches.First == -1 && n.Branches.End == -1)) {
      EXPECT_EQ(n.Branches.First, nextBranch) << n.Name;
      nextBranch = n.Branches.End;
    }
  }
  EXPECT_EQ(nextBranch, data.BranchCount());
  for (const EmissionKind k : kEmissionKinds) {
    EmissionFile file;
    ASSERT_TRUE(file.Open(RecordDir(), k)) << file.error();
    EXPECT_EQ(file.RecordCount(), next[k]) << EmissionFileName(k) << ": records outside every range";
  }
  for (int z = 1; z <= kElementCount; ++z) {
    const ElementRecord& e = data.Element(z);
    const IndexRange run = NuclidesOfElement(data, z);
    ASSERT_GT(run.End, run.First) << e.Symbol << " has no nuclides";
    for (int i = 0; i < data.NuclideCount(); ++i) {
      if (data.Nuclide(i).AtomicNumber != z) continue;
      EXPECT_TRUE(i >= run.First && i < run.End) << data.Nuclide(i).Name << " outside its element's run";
    }
    EXPECT_LT(e.TableColumn, 18) << e.Symbol;
    EXPECT_TRUE(e.TableRow >= 1 && e.TableRow <= 9) << e.Symbol;
    EXPECT_NE(std::string("SLGC").find(e.State), std::string::npos) << e.Symbol;
  }
  // Every cell of the periodic table holds one element.
  std::set<std::pair<int, int>> cells;
  for (int z = 1; z <= kElementCount; ++z)
    EXPECT_TRUE(cells.insert({data.Element(z).TableColumn, data.Element(z).TableRow}).second) << z;
}

std::string Quoted(const std::filesystem::path& p) {
  std::string quoted = p.string();
  quoted.insert(quoted.begin(), '\'');
  quoted.push_back('\'');
  return quoted;
}

int RunCommand(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string FileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Builder, TwoRunsWriteIdenticalBytes) {
  TempDir first, second;
  for (const TempDir* dir : {&first, &second}) {
    const std::string log = Quoted(dir->path() / "report.txt");
    ASSERT_EQ(RunCommand(std::string(MKDATA_EXE) + " --source " + Quoted(HALVORA_NUCDATA_DIR) + " --out " +
                         Quoted(dir->path()) + " > " + log + " 2>&1"),
              0)
        << FileText(dir->path() / "report.txt");
  }
  for (const char* name : kRecordSetFiles) {
    const std::string a = FileText(first.path() / name), b = FileText(second.path() / name);
    EXPECT_FALSE(a.empty()) << name;
    EXPECT_TRUE(a == b) << name << " differs between two runs";
  }
  EXPECT_EQ(FileText(first.path() / "report.txt"), FileText(second.path() / "report.txt"));
  // The stamp lists every record file of the set, and the set matches it.
  const std::vector<StampedFile> stamp = StampFromText(FileText(first.path() / "RecordSet.stamp"), "stamp");
  std::set<std::string> stamped;
  for (const StampedFile& f : stamp) stamped.insert(f.name);
  EXPECT_EQ(FileText(first.path() / kRecordSetStampFile), FileText(second.path() / kRecordSetStampFile));
  for (const char* name : kRecordSetFiles) EXPECT_EQ(stamped.count(name), 1u) << name << " is not stamped";
  EXPECT_EQ(stamped.size(), kRecordSetFiles.size());
  const LoadResult checked = CheckRecordSetStamp(first.path());
  EXPECT_TRUE(checked.ok()) << checked.message;
  EXPECT_NE(FileText(first.path() / "report.txt").find("Nuclide.rec (nuclides): "), std::string::npos);
}

// The set is replaced whole or not at all: with a folder where one of its
// files goes, none of the old files is replaced and no staging is left.
TEST(Builder, ASetThatCannotBeReplacedWholeLeavesTheOldSet) {
  TempDir dir;
  const auto out = dir.path() / "out";
  std::filesystem::create_directories(out / "XraysUncertainties.rec");
  for (const char* name : {"Table.rec", "Gammas.rec"}) std::ofstream(out / name) << "old";
  const std::string err = Quoted(dir.path() / "err.txt");
  EXPECT_EQ(RunCommand(std::string(MKDATA_EXE) + " --quiet --source " + Quoted(HALVORA_NUCDATA_DIR) + " --out " +
                       Quoted(out) + " > " + err + " 2>&1"),
            1);
  EXPECT_NE(FileText(dir.path() / "err.txt").find("XraysUncertainties.rec: this is not a regular file"),
            std::string::npos)
      << FileText(dir.path() / "err.txt");
  EXPECT_EQ(FileText(out / "Table.rec"), "old");
  EXPECT_EQ(FileText(out / "Gammas.rec"), "old");
  EXPECT_FALSE(std::filesystem::exists(out / "Nuclide.rec"));
  EXPECT_FALSE(std::filesystem::exists(out / ".mkdata-staging"));
}

// A decay file that cannot be read fails the build, naming it; with
// --keep-going it is left out and listed in the report.
TEST(Builder, AnUnreadableDecayFileFailsTheBuildUnlessKeepGoing) {
  TempDir dir;
  const auto source = dir.path() / "nucdata";
  const std::filesystem::path real(HALVORA_NUCDATA_DIR);
  std::filesystem::create_directories(source / "endf-b-viii.1-decay");
  for (const char* part : {"ame2020", "elements", "nubase2020", "xray"})
    std::filesystem::create_directory_symlink(real / part, source / part);
  const auto endf = real / "endf-b-viii.1-decay";
  std::filesystem::create_symlink(endf / "dec-027_Co_060.endf", source / "endf-b-viii.1-decay" / "dec-027_Co_060.endf");
  const std::string text = FileText(endf / "dec-055_Cs_137.endf");
  std::ofstream(source / "endf-b-viii.1-decay" / "dec-055_Cs_137.endf") << text.substr(0, text.size() / 2);
  const std::string err = Quoted(dir.path() / "err.txt");
  auto run = [&](const std::string& extra) {
    return RunCommand(std::string(MKDATA_EXE) + extra + " --source " + Quoted(source) + " --out " +
                      Quoted(dir.path() / "out") + " > " + err + " 2>&1");
  };
  EXPECT_EQ(run(""), 1);
  EXPECT_NE(FileText(dir.path() / "err.txt").find("dec-055_Cs_137.endf"), std::string::npos)
      << FileText(dir.path() / "err.txt");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "out" / "Nuclide.rec"));
  EXPECT_EQ(run(" --keep-going"), 0) << FileText(dir.path() / "err.txt");
  EXPECT_NE(FileText(dir.path() / "err.txt").find("dec-055_Cs_137.endf"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "out" / "Nuclide.rec"));
}

// A NUBASE2020 row cut short loses a natural abundance: the report says
// which element's abundances no longer add up to 100 %.
TEST(Builder, AbundancesThatDoNotAddUpAreReported) {
  TempDir dir;
  const auto source = dir.path() / "nucdata";
  const std::filesystem::path real(HALVORA_NUCDATA_DIR);
  std::filesystem::create_directories(source / "endf-b-viii.1-decay");
  std::filesystem::create_directories(source / "nubase2020");
  for (const char* part : {"ame2020", "elements", "xray"})
    std::filesystem::create_directory_symlink(real / part, source / part);
  for (const char* file : {"dec-092_U_234.endf", "dec-092_U_235.endf", "dec-092_U_238.endf"})
    std::filesystem::create_symlink(real / "endf-b-viii.1-decay" / file, source / "endf-b-viii.1-decay" / file);
  std::ifstream in(real / "nubase2020" / "nubase_4.mas20.txt");
  std::ofstream out(source / "nubase2020" / "nubase_4.mas20.txt");
  for (std::string line; std::getline(in, line);)
    out << (line.rfind("238 0920", 0) == 0 ? line.substr(0, line.find("IS=")) : line) << "\n";
  out.close();
  const std::string log = Quoted(dir.path() / "report.txt");
  ASSERT_EQ(RunCommand(std::string(MKDATA_EXE) + " --source " + Quoted(source) + " --out " +
                       Quoted(dir.path() / "out") + " > " + log + " 2>&1"),
            0)
      << FileText(dir.path() / "report.txt");
  const std::string report = FileText(dir.path() / "report.txt");
  EXPECT_NE(report.find("do not add up to 100 %"), std::string::npos) << report;
  EXPECT_NE(report.find("U: 0.72"), std::string::npos) << report;
}

TEST(Builder, MissingSourceIsFatalAndNamed) {
  TempDir dir;
  const auto source = dir.path() / "nucdata";
  std::filesystem::create_directories(source / "endf-b-viii.1-decay");
  const std::string err = Quoted(dir.path() / "err.txt");
  auto run = [&] {
    return RunCommand(std::string(MKDATA_EXE) + " --source " + Quoted(source) + " --out " + Quoted(dir.path() / "out") +
                      " > " + err + " 2>&1");
  };
  EXPECT_EQ(run(), 1);
  EXPECT_NE(FileText(dir.path() / "err.txt").find((source / "elements").string()), std::string::npos)
      << FileText(dir.path() / "err.txt");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "out" / "Table.rec"));

  EXPECT_EQ(RunCommand(std::string(MKDATA_EXE) + " --source " + Quoted(dir.path() / "absent") + " --out " +
                       Quoted(dir.path() / "out") + " > " + err + " 2>&1"),
            1);
  EXPECT_NE(FileText(dir.path() / "err.txt").find((dir.path() / "absent").string()), std::string::npos);

  EXPECT_EQ(RunCommand(std::string(MKDATA_EXE) + " --source > " + err + " 2>&1"), 2);
  EXPECT_NE(FileText(dir.path() / "err.txt").find("usage"), std::string::npos);
}

}  // namespace
