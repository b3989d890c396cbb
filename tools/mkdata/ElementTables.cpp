/*
 * Builds the element records from four source tables, each read through CsvTable by column name: a
 * main element CSV, a phase-transition CSV, a first-ionisation CSV and a tab-separated solar
 * abundance table. ReadElementRecords fills the records by atomic number in passes. The main table
 * comes first and must hold every Z up to count, followed by one chosen phase row per element, the
 * ionisation energy and the solar share. Values become fixed-width texts, with temperatures turned
 * from kelvin to Celsius. Shortened, mended, missing and odd values are noted in the report, and a
 * missing column, bad symbol, missing element or out-of-range abundance throws SourceError.
 */
#include "ElementTables.h"

#include <cctype>
#include <cmath>
#include <map>

#include "Report.h"
#include "SourceError.h"
#include "TextUtil.h"

namespace mkdata {

namespace {

constexpr double kZeroCelsius = 273.15;
// This is 25 °C in kelvin, the line StateAt25C compares against.
constexpr double kRoomTemperature = kZeroCelsius + 25;

// A CSV file with a header line: fields by column name.
class CsvTable {
 public:
  // Blank lines and lines starting with '#' are skipped. The first remaining line is the header,
  // mapping each trimmed column name to its index. A comma goes through SplitCsv, while any other
  // separator goes through Split.
  CsvTable(const std::filesystem::path& path, char separator = ',') : path_(path) {
    const auto lines = ReadLines(path);
    bool header = true;
    for (const auto& line : lines) {
      if (line.empty() || line[0] == '#') continue;
      auto fields = separator == ',' ? SplitCsv(line) : Split(line, separator);
      if (header) {
        for (std::size_t i = 0; i < fields.size(); ++i) columns_[Trim(fields[i])] = i;
        header = false;
      } else {
        rows_.push_back(std::move(fields));
      }
    }
  }
  // A required column that is absent throws SourceError naming the file, so a renamed header fails
  // before any row is read.
  std::size_t Column(const std::string& name) const {
    const auto it = columns_.find(name);
    if (it == columns_.end()) throw SourceError(path_.string() + ": the column \"" + name + "\" is missing.");
    return it->second;
  }
  const std::vector<std::vector<std::string>>& Rows() const { return rows_; }
  // A row shorter than the column index gives an empty field rather than an out-of-range read.
  static std::string Field(const std::vector<std::string>& row, std::size_t column) {
    return column < row.size() ? Trim(row[column]) : std::string();
  }

 private:
  std::filesystem::path path_;
  std::map<std::string, std::size_t> columns_;
  std::vector<std::vector<std::string>> rows_;
};

std::optional<double> Number(const std::string& text) {
  const auto d = ParseDecimal(text);
  if (!d) return std::nullopt;
  return d->ToDouble();
}

// Refuses negatives, text with decimals (a negative scale, as CelsiusText reads it) and values
// outside 1..200; callers then skip the row.
std::optional<int> AtomicNumber(const std::string& text) {
  const auto d = ParseDecimal(text);
  if (!d || d->scale < 0 || d->negative) return std::nullopt;
  const double v = d->ToDouble();
  if (v < 1 || v > 200) return std::nullopt;
  return int(v);
}

// One row of phase transitions chosen per element: the first that is not a
// transition between solid forms (tin's grey-white, sulfur's rhombic-monoclinic).
struct PhaseRow {
  std::string melting, boiling, critical;  // kelvin, as exported
  bool transition = false;
  bool sublimation = false;  // the boiling point is a sublimation point
};

constexpr const char* kMendedReason = "Source value mended";
constexpr const char* kSublimes =
    "Boiling point is a sublimation point: no melting point (the element page says \"Sublimes\")";

}  // namespace

std::string PropertyText(double value, int width, bool* shortened) {
  return NumberText(CleanDecimal(value), width, shortened);
}

// The result keeps as many decimals as the cleaned kelvin text has. For example, 600.61 K has two
// decimals and gives 327.46. An unreadable text gives an empty result with shortened false.
std::string CelsiusText(const std::string& kelvinText, int width, bool* shortened) {
  if (shortened) *shortened = false;
  const auto k = ParseDecimal(kelvinText);
  if (!k) return {};
  const Decimal clean = CleanDecimal(k->ToDouble());
  const int decimals = clean.scale < 0 ? -clean.scale : 0;
  const Decimal celsius = WithoutTrailingZeros(DecimalRoundedAt(clean.ToDouble() - kZeroCelsius, decimals));
  return NumberText(celsius, width, shortened, {-5, 9});
}

// Only potassium with exactly these two source texts is mended; once the texts differ, nullopt
// leaves them as they are.
std::optional<HeatTexts> MendedHeats(const std::string& symbol, const HeatTexts& source) {
  if (symbol == "K" && source == HeatTexts{"102.5", "2.33"}) return HeatTexts{"2.33", "76.9"};
  return std::nullopt;
}

// The checks run in order. A melting point above 25 °C means solid, and a boiling point at or
// below it means gas. Both known otherwise means liquid, a boiling point alone is a sublimation
// point above room temperature and means solid, and a melting point alone (at or below 25 °C)
// means liquid. Neither gives ' '.
char StateAt25C(std::optional<double> meltingK, std::optional<double> boilingK) {
  if (meltingK && *meltingK > kRoomTemperature) return 'S';
  if (boilingK && *boilingK <= kRoomTemperature) return 'G';
  if (meltingK && boilingK) return 'L';
  if (!meltingK && boilingK) return 'S';  // a sublimation point above room temperature (carbon)
  if (meltingK && !boilingK) return 'L';
  return ' ';
}

// Lanthanides 58..71 go to row 8 and actinides 90..103 to row 9, starting at column 4, so Z 64
// lands in column 10. Every other element stands at group minus 1 in its period row, or at column
// 2 when it has no group.
void TableCell(int z, int period, std::optional<int> group, std::uint8_t& column, std::uint8_t& row) {
  if (z >= 58 && z <= 71) {
    column = std::uint8_t(4 + (z - 58));
    row = 8;
  } else if (z >= 90 && z <= 103) {
    column = std::uint8_t(4 + (z - 90));
    row = 9;
  } else {
    column = std::uint8_t(group ? *group - 1 : 2);  // La and Ac stand in column 2
    row = std::uint8_t(period);
  }
}

// The accepted range of log eps in the solar table.
constexpr double kLeastLogEps = -10;
constexpr double kMostLogEps = 13;

// Each log eps becomes a count relative to hydrogen, 10^(v-12), and each share is that count over
// the sum of all given counts, so hydrogen alone would be 100 %. Elements without a value, or all
// of them when the total is zero, stay empty.
std::vector<std::optional<double>> SolarPercent(const std::vector<std::optional<double>>& logEps) {
  double total = 0;
  for (const auto& v : logEps)
    if (v) total += std::pow(10.0, *v - 12);
  std::vector<std::optional<double>> percent(logEps.size());
  for (std::size_t i = 0; i < logEps.size(); ++i)
    if (logEps[i] && total > 0) percent[i] = 100 * std::pow(10.0, *logEps[i] - 12) / total;
  return percent;
}

std::vector<halvora::ElementRecord> ReadElementRecords(const std::filesystem::path& dir, int count, Report& report) {
  const CsvTable elements(dir / "mendeleev-elements.csv");
  const CsvTable phases(dir / "mendeleev-phasetransitions.csv");
  const CsvTable ionisation(dir / "mendeleev-ionization-first.csv");
  const CsvTable solar(dir / "asplund2009-solar.tsv", '\t');

  std::vector<halvora::ElementRecord> records(static_cast<std::size_t>(count));
  // Records are indexed by Z-1, and seen marks which Z the main table supplied.
  std::vector<bool> seen(static_cast<std::size_t>(count), false);

  // Shortened and missing values go to the report, named by element and field.
  auto put = [&](halvora::ElementRecord& rec, auto field, const char* name, const std::string& text, bool shortened,
                 const std::string& source) {
    // The program takes a text of one character for a placeholder ("unknown"):
    // a one-digit value keeps a decimal ("6.0", as vanadium's density is given).
    rec.*field = text.size() == 1 && std::isdigit(static_cast<unsigned char>(text[0])) ? text + ".0" : text;
    if (shortened) report.Note(kShortenedReason, rec.Symbol + " " + name + " " + source + " -> " + text);
  };

  const std::size_t cZ = elements.Column("atomic_number"), cSymbol = elements.Column("symbol"),
                    cName = elements.Column("name"), cWeight = elements.Column("atomic_weight"),
                    cDensity = elements.Column("density"), cHeat = elements.Column("specific_heat_capacity"),
                    cVap = elements.Column("evaporation_heat"), cFusion = elements.Column("fusion_heat"),
                    cCrust = elements.Column("abundance_crust"), cSea = elements.Column("abundance_sea"),
                    cPeriod = elements.Column("period"), cGroup = elements.Column("group_id"),
                    cRadioactive = elements.Column("is_radioactive");
  std::vector<int> periods(static_cast<std::size_t>(count), 0);
  std::vector<std::optional<int>> groups(static_cast<std::size_t>(count));
  for (const auto& row : elements.Rows()) {
    const auto z = AtomicNumber(CsvTable::Field(row, cZ));
    // Rows with an unreadable Z or one above count are skipped. A later row for the same Z writes
    // its fields again.
    if (!z || *z > count) continue;
    auto& rec = records[std::size_t(*z - 1)];
    seen[std::size_t(*z - 1)] = true;
    const std::string symbol = CsvTable::Field(row, cSymbol);
    const std::string name = CsvTable::Field(row, cName);
    // The symbol must fit the record's fixed text or the build stops, while a long name is only
    // cut and noted.
    if (symbol.size() > rec.Symbol.capacity() || symbol.empty())
      throw SourceError((dir / "mendeleev-elements.csv").string() + ": the symbol of element " + std::to_string(*z) +
                        " is not valid.");
    rec.Symbol = symbol;
    if (name.size() > rec.Name.capacity()) report.Note("Element name longer than 16 characters, cut", name);
    rec.Name = std::string_view(name).substr(0, rec.Name.capacity());
    const std::string weight = CsvTable::Field(row, cWeight);
    if (const auto w = Number(weight)) {
      const Decimal clean = CleanDecimal(*w);
      bool shortened = false;
      std::string text;
      // A radioactive element whose weight has no decimals gets a bracketed whole number. Any
      // other weight is written in at most 12 characters.
      if (CsvTable::Field(row, cRadioactive) == "1" && clean.scale >= 0) {
        text = std::string("[").append(PlainText(clean)).append("]");  // mass number of the longest-lived isotope
      } else {
        text = NumberText(clean, 12, &shortened);
      }
      put(rec, &halvora::ElementRecord::AtomicWeight, "atomic weight", text, shortened, weight);
    }
    struct Column {
      std::size_t column;
      // Fields are reached through a pointer to member, so one loop writes every plain property.
      halvora::StoredText<10> halvora::ElementRecord::*field;
      const char* name;
    };
    const Column plain[] = {
        {cDensity, &halvora::ElementRecord::Density, "density"},
        {cHeat, &halvora::ElementRecord::SpecificHeat, "specific heat"},
        {cVap, &halvora::ElementRecord::HeatOfVaporisation, "heat of vaporisation"},
        {cFusion, &halvora::ElementRecord::HeatOfFusion, "heat of fusion"},
        {cCrust, &halvora::ElementRecord::SurfaceAbundance, "surface abundance"},
        {cSea, &halvora::ElementRecord::OceanAbundance, "ocean abundance"},
    };
    // A field that is empty or not a number is skipped and later shows up in the missing list.
    for (const auto& c : plain) {
      const std::string source = CsvTable::Field(row, c.column);
      const auto v = Number(source);
      if (!v) continue;
      bool shortened = false;
      const std::string text = PropertyText(*v, kPropertyWidth, &shortened);
      put(rec, c.field, c.name, text, shortened, source);
    }
    // The mend test compares the texts just stored, that is, the formatted values, not the raw
    // source fields.
    if (const auto mended = MendedHeats(rec.Symbol, {rec.HeatOfFusion, rec.HeatOfVaporisation})) {
      report.Note(kMendedReason, rec.Symbol + " heat of fusion " + rec.HeatOfFusion + " -> " + mended->fusion +
                                     ", heat of vaporisation " + rec.HeatOfVaporisation + " -> " +
                                     mended->vaporisation +
                                     " kJ/mol (swapped in the source; vaporisation from the "
                                     "CRC Handbook)");
      rec.HeatOfFusion = mended->fusion;
      rec.HeatOfVaporisation = mended->vaporisation;
    }
    // Period and group are kept aside for TableCell, which runs only after all tables are read.
    if (const auto p = Number(CsvTable::Field(row, cPeriod))) periods[std::size_t(*z - 1)] = int(*p);
    if (const auto g = Number(CsvTable::Field(row, cGroup))) groups[std::size_t(*z - 1)] = int(*g);
  }
  // Every Z from 1 to count must appear in the main table, or the whole build stops.
  for (int z = 1; z <= count; ++z)
    if (!seen[std::size_t(z - 1)])
      throw SourceError((dir / "mendeleev-elements.csv").string() + ": element " + std::to_string(z) + " is missing.");

  // Phase transitions: the first row of an element that is not a solid-solid transition.
  std::map<int, PhaseRow> phase;
  {
    const std::size_t cZp = phases.Column("atomic_number"), cMelt = phases.Column("melting_point"),
                      cBoil = phases.Column("boiling_point"), cCrit = phases.Column("critical_temperature"),
                      cTransition = phases.Column("is_transition"),
                      cSublimation = phases.Column("is_sublimation_point");
    for (const auto& row : phases.Rows()) {
      const auto z = AtomicNumber(CsvTable::Field(row, cZp));
      if (!z || *z > count) continue;
      PhaseRow p{CsvTable::Field(row, cMelt), CsvTable::Field(row, cBoil), CsvTable::Field(row, cCrit),
                 CsvTable::Field(row, cTransition) == "1", CsvTable::Field(row, cSublimation) == "1"};
      auto it = phase.find(*z);
      // An element's first row is kept unless it is a transition and a later row is not. A kept
      // non-transition row is never replaced.
      if (it == phase.end() || (it->second.transition && !p.transition)) phase[*z] = p;
    }
  }

  std::map<int, std::string> firstIonisation;
  {
    const std::size_t cZi = ionisation.Column("atomic_number"), cEnergy = ionisation.Column("ionization_energy");
    // A later row for the same Z replaces the earlier energy.
    for (const auto& row : ionisation.Rows())
      if (const auto z = AtomicNumber(CsvTable::Field(row, cZi)); z && *z <= count)
        firstIonisation[*z] = CsvTable::Field(row, cEnergy);
  }

  std::vector<std::optional<double>> logEps(static_cast<std::size_t>(count));
  {
    const std::size_t cZs = solar.Column("Z"), cPhoto = solar.Column("photosphere"),
                      cMeteor = solar.Column("meteorites");
    for (const auto& row : solar.Rows()) {
      const auto z = AtomicNumber(CsvTable::Field(row, cZs));
      if (!z || *z > count) continue;
      auto v = Number(CsvTable::Field(row, cPhoto));
      // Falls back to the meteoritic value when the photosphere gives none.
      if (!v) v = Number(CsvTable::Field(row, cMeteor));
      // log eps = log10(N / N_H) + 12: hydrogen has 12, the rarest elements
      // about -1. A value far outside would swamp the sum of all of them.
      if (v && !(*v >= kLeastLogEps && *v <= kMostLogEps))
        throw SourceError((dir / "asplund2009-solar.tsv").string() + ", Z " + std::to_string(*z) + ": the abundance " +
                          std::to_string(*v) + " lies outside " + std::to_string(int(kLeastLogEps)) + ".." +
                          std::to_string(int(kMostLogEps)) + ".");
      logEps[std::size_t(*z - 1)] = v;
    }
  }
  // Shares are taken over every element with a value, so the percents of elements 1..count add up
  // to 100.
  const auto solarPercent = SolarPercent(logEps);

  for (int z = 1; z <= count; ++z) {
    auto& rec = records[std::size_t(z - 1)];
    std::optional<double> meltingK, boilingK;
    if (auto it = phase.find(z); it != phase.end()) {
      PhaseRow& p = it->second;
      // An element that sublimes has no melting point at normal pressure (a
      // melting point the table gives lies under pressure, arsenic's 28 atm).
      if (p.sublimation) {
        report.Note(kSublimes,
                    rec.Symbol + " " + p.boiling + " K" +
                        (p.melting.empty() ? std::string() : ", melting point " + p.melting + " K left out"));
        // Clearing the text also leaves meltingK empty, so StateAt25C treats the boiling point as
        // a sublimation point.
        p.melting.clear();
      }
      const std::pair<const std::string*, halvora::StoredText<10> halvora::ElementRecord::*> temps[] = {
          {&p.melting, &halvora::ElementRecord::MeltingPoint},
          {&p.boiling, &halvora::ElementRecord::BoilingPoint},
          {&p.critical, &halvora::ElementRecord::CriticalPoint}};
      const char* names[] = {"melting point", "boiling point", "critical point"};
      for (int k = 0; k < 3; ++k) {
        if (temps[k].first->empty()) continue;
        bool shortened = false;
        // The report then shows the kelvin source text with " K" beside the Celsius text stored.
        const std::string text = CelsiusText(*temps[k].first, kPropertyWidth, &shortened);
        put(rec, temps[k].second, names[k], text, shortened, *temps[k].first + " K");
      }
      meltingK = Number(p.melting);
      boilingK = Number(p.boiling);
    }
    if (const auto it = firstIonisation.find(z); it != firstIonisation.end()) {
      if (const auto v = Number(it->second)) {
        bool shortened = false;
        const std::string text = PropertyText(*v, kPropertyWidth, &shortened);
        put(rec, &halvora::ElementRecord::IonisingPotential, "ionising potential", text, shortened, it->second);
      }
    }
    if (const auto& s = solarPercent[std::size_t(z - 1)]) {
      // log eps is given to two decimals (about 2 %): three significant digits.
      bool shortened = false;
      const std::string text = NumberText(DecimalFromDouble(*s, 3), kPropertyWidth, &shortened);
      put(rec, &halvora::ElementRecord::SolarAbundance, "solar abundance", text, shortened, "");
    }
    // Z 43, 61 and 93 and above take state 'C' whatever their phase data say.
    const bool synthetic = z == 43 || z == 61 || z >= 93;
    rec.State = synthetic ? 'C' : StateAt25C(meltingK, boilingK);
    if (rec.State == ' ') report.Note("Element without a state (no melting or boiling point)", rec.Symbol);
    TableCell(z, periods[std::size_t(z - 1)], groups[std::size_t(z - 1)], rec.TableColumn, rec.TableRow);
    rec.FirstNuclide = -1;

    // Properties the sources do not give stay empty; list them per element.
    const std::pair<bool, const char*> fields[] = {
        {rec.AtomicWeight.empty(), "atomic weight"},         {rec.Density.empty(), "density"},
        {rec.MeltingPoint.empty(), "melting point"},         {rec.BoilingPoint.empty(), "boiling point"},
        {rec.CriticalPoint.empty(), "critical point"},       {rec.IonisingPotential.empty(), "ionising potential"},
        {rec.SpecificHeat.empty(), "specific heat"},         {rec.HeatOfVaporisation.empty(), "heat of vaporisation"},
        {rec.HeatOfFusion.empty(), "heat of fusion"},        {rec.SolarAbundance.empty(), "solar abundance"},
        {rec.SurfaceAbundance.empty(), "surface abundance"}, {rec.OceanAbundance.empty(), "ocean abundance"},
    };
    std::string missing;
    // Builds one note per element, such as a symbol followed by "density, heat of fusion".
    for (const auto& [empty, name] : fields)
      if (empty) missing += (missing.empty() ? "" : ", ") + std::string(name);
    if (!missing.empty())
      report.Note("Element property without a source value, left empty", rec.Symbol + ": " + missing);
  }
  return records;
}

}  // namespace mkdata
