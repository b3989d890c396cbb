/*
 * Tests the table exports. Each table is written with CsvText and parsed back with the strict test
 * reader. Its cells are then checked against known values of the real data or against the text the
 * matching page shows. Tests that need the built record files begin with REQUIRE_REAL_DATA and
 * skip in builds without them. The number-text and half-life tests run without any data. Two tests
 * switch the default locale to German and restore it at their end.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>

#include "CsvReadBack.h"
#include "app/NuclidePages.h"
#include "data/EmissionReader.h"
#include "data/NuclearData.h"
#include "data/Real6.h"
#include "series/SeriesWalk.h"
#include "support/Fixtures.h"
#include "support/RealData.h"
#include "tables/TableExport.h"

namespace halvora {
namespace {

using testing::RealData;
using testing::RealNuclide;
using testing::RecordDir;

// A parse failure is recorded as a test failure, but the empty result is still returned, so the
// caller's size assertions then fail as well.
QList<QStringList> ReadBack(const DataTable& table) {
  bool ok = false;
  const QList<QStringList> rows = testing::ReadCsv(CsvText(table), &ok);
  EXPECT_TRUE(ok);
  return rows;
}

TEST(TableExport, RecordNumbersAreTheDecimalsTheFilesHold) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{1332.492, "1332.492"}, {99.9826, "99.9826"}, {2e-6, "2e-06"},          {1400, "1400"},
               {108000, "108000"},     {0.0015, "0.0015"},   {7491.9176, "7491.9176"}, {1e-20, "1e-20"}};
  for (const auto& c : cases) {
    // The value as a record holds it, widened: binary noise beyond ~12 digits.
    const double held = RoundToReal6(c.value);
    // The text is the short decimal the source wrote, not the widened double's binary noise. For
    // example, 1332.492 held as a record value still prints "1332.492", and 2e-6 prints "2e-06".
    EXPECT_EQ(RecordNumber(held), QLatin1String(c.text)) << c.value;
    // Parsing the text and rounding it again gives back the same held value, so the export loses
    // nothing the record had.
    EXPECT_EQ(RoundToReal6(RecordNumber(held).toDouble()), held);
  }
  EXPECT_EQ(RecordNumber(std::nan("")), QString());
}

TEST(TableExport, HalfLifeTextInSeconds) {
  const struct {
    const char* text;
    double seconds;  // < 0: none
  } cases[] = {
      {"5.2714 y", 5.2714 * 365.25 * 86400},
      {"30.08 y", 30.08 * 365.25 * 86400},
      {"6.0067 h", 6.0067 * 3600},
      {"~1.5 ms", 1.5e-3},
      {"<2 ns", 2e-9},
      {"4.468E+9 y", 4.468e9 * 365.25 * 86400},
      {"10.5 m", 630},
      {"12 d", 12 * 86400.0},
      {"3 us", 3e-6},
      {"150 ps", 150e-12},
      {"stable", -1},
      {"?", -1},
      {"p-unst", -1},
      {"5 fortnights", -1},
      {"", -1},
  };
  // Units follow the cases: y is 365.25 days, m is minutes (10.5 m is 630 s), d, h, ms, us, ns and
  // ps. A leading "~" or "<" still yields the number. Stable, unknown or empty text, or an unknown
  // unit, yields nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<double> s = HalfLifeSeconds(QString::fromUtf8(c.text));
    if (c.seconds < 0) {
      EXPECT_FALSE(s.has_value());
    } else {
      ASSERT_TRUE(s.has_value());
      // The relative tolerance of 1e-15 allows only rounding error against the direct product.
      EXPECT_NEAR(*s, c.seconds, c.seconds * 1e-15);
    }
  }
}

TEST(TableExport, WholeNuclideTable) {
  REQUIRE_REAL_DATA();
  const DataTable table = NuclideDataTable(*RealData());
  const QList<QStringList> rows = ReadBack(table);
  // Rows follow the nuclide index after the header, which is why RealNuclide(name) + 1 picks a
  // nuclide's row below.
  ASSERT_EQ(rows.size(), 3820 + 1);
  ASSERT_EQ(rows[0].size(), 11);
  // Every row has the header's column count, so no cell held an unquoted comma or line break that
  // would have split or joined rows.
  for (const QStringList& row : rows) ASSERT_EQ(row.size(), rows[0].size()) << row.join(',').toStdString();
  const QStringList& co60 = rows[RealNuclide("Co-60") + 1];
  EXPECT_EQ(co60[0], QStringLiteral("Co-60"));
  EXPECT_EQ(co60[1], QStringLiteral("27"));
  EXPECT_EQ(co60[2], QStringLiteral("60"));
  EXPECT_EQ(co60[3], QStringLiteral("0"));
  EXPECT_EQ(co60[4], QStringLiteral("5.2714 y"));
  const double expected = 5.2714 * 365.25 * 86400;
  // Column 5 is the half-life in seconds, compared with a relative tolerance of 1e-6 against the
  // conversion of the year value shown in column 4.
  EXPECT_NEAR(co60[5].toDouble(), expected, expected * 1e-6);
  EXPECT_EQ(co60[6], QString());  // not naturally occurring
  EXPECT_EQ(co60[7], QStringLiteral("5+"));
  EXPECT_NEAR(co60[8].toDouble(), 7491.92, 0.01);
  EXPECT_TRUE(co60[10].contains(QStringLiteral("b- 100% Ni-60"))) << co60[10].toStdString();
  const QStringList& am = rows[RealNuclide("Am-242m2") + 1];
  EXPECT_EQ(am[2], QStringLiteral("242"));
  // Column 3 is the isomer number: 2 for the "m2" state, 1 for "m" and 0 for a ground state.
  EXPECT_EQ(am[3], QStringLiteral("2"));
  EXPECT_EQ(rows[RealNuclide("Tc-99m") + 1][3], QStringLiteral("1"));
  // A stable nuclide has no half-life in seconds but its abundance.
  const QStringList& fe56 = rows[RealNuclide("Fe-56") + 1];
  EXPECT_EQ(fe56[5], QString());
  EXPECT_GT(fe56[6].toDouble(), 90.0);

  // The element table for Z 27 lists only cobalt nuclides, and its Co-60 row equals the whole
  // table's row cell for cell.
  const DataTable cobalt = ElementNuclidesDataTable(*RealData(), 27);
  ASSERT_FALSE(cobalt.rows.isEmpty());
  for (const QStringList& row : cobalt.rows) EXPECT_TRUE(row[0].startsWith(QStringLiteral("Co-")));
  EXPECT_TRUE(std::any_of(cobalt.rows.begin(), cobalt.rows.end(), [&](const QStringList& r) { return r == co60; }));
}

TEST(TableExport, Co60GammaLinesReadBackAsThePageShowsThem) {
  REQUIRE_REAL_DATA();
  const QLocale saved;
  // The CSV must keep its point under German, while the page below is built with an explicit point
  // separator so that the two can be compared.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const int co60 = RealNuclide("Co-60");
  // In the byEnergy order the page's first tab column is the energy and the second is the
  // intensity; the other order swaps them.
  for (bool byEnergy : {true, false}) {
    SCOPED_TRACE(byEnergy);
    const TableResult result = EmissionDataTable(*RealData(), RecordDir(), co60, kGamma, byEnergy);
    ASSERT_EQ(result.error, QString());
    const QList<QStringList> rows = ReadBack(result.table);
    // The page's rows: the lines after the second column heading.
    const EmissionPage page = BuildEmissionPage(*RealData(), RecordDir(), co60, kGamma, byEnergy, QLatin1Char('.'));
    QStringList pageRows;
    for (const RichLine& l : page.page.lines)
      if (l.text.endsWith(QStringLiteral("b-"))) pageRows.append(l.text);
    ASSERT_EQ(rows.size(), pageRows.size() + 1);
    for (qsizetype r = 0; r < pageRows.size(); ++r) {
      const QStringList cells = pageRows[r].split(QLatin1Char('\t'));
      const double energy = rows[r + 1][0].toDouble();
      const double intensity = rows[r + 1][1].toDouble();
      // The page shows rounded values, so energies must agree within 0.005 and intensities within
      // 0.1 % plus 1e-4.
      EXPECT_NEAR(cells[byEnergy ? 0 : 1].trimmed().toDouble(), energy, 0.005) << pageRows[r].toStdString();
      EXPECT_NEAR(cells[byEnergy ? 1 : 0].trimmed().toDouble(), intensity, intensity * 1e-3 + 1e-4)
          << pageRows[r].toStdString();
      EXPECT_EQ(rows[r + 1][2], QStringLiteral("b-"));
      EXPECT_FALSE(rows[r + 1][0].contains(QLatin1Char(',')));
    }
  }
  // The two strong lines at full precision, as the evaluation gives them.
  const TableResult byEnergy = EmissionDataTable(*RealData(), RecordDir(), co60, kGamma, true);
  const QList<QStringList> rows = ReadBack(byEnergy.table);
  bool found1173 = false, found1332 = false;
  for (const QStringList& r : rows.mid(1)) {
    // A line counts as found only if its intensity also matches to 1e-6, which shows that the CSV
    // carries more digits than the page.
    if (std::abs(r[0].toDouble() - 1173.228) < 1e-6) found1173 = std::abs(r[1].toDouble() - 99.85) < 1e-6;
    if (std::abs(r[0].toDouble() - 1332.492) < 1e-6) found1332 = std::abs(r[1].toDouble() - 99.9826) < 1e-6;
  }
  EXPECT_TRUE(found1173 && found1332) << CsvText(byEnergy.table).toStdString();
  QLocale::setDefault(saved);
}

TEST(TableExport, MissingEmissionFileNamesIt) {
  REQUIRE_REAL_DATA();
  testing::TempDir empty;
  // The empty directory has no emission file, and the error must name the gamma record file that
  // is missing.
  const TableResult result = EmissionDataTable(*RealData(), empty.path(), RealNuclide("Co-60"), kGamma, true);
  EXPECT_TRUE(result.error.contains(QStringLiteral("Gammas.rec"))) << result.error.toStdString();
}

TEST(TableExport, SearchResultsHoldTheirMatchingLines) {
  REQUIRE_REAL_DATA();
  // The three texts are turned into search bounds. The checks below expect exported rows within
  // 0.5 of 661.66 in column 2 and above 1.0 in column 3.
  const SearchInputCheck input = CheckSearchInput(QStringLiteral("661.66"), QStringLiteral("0.5"), QStringLiteral("1"));
  ASSERT_TRUE(input.ok());
  EmissionFile file;
  ASSERT_TRUE(file.Open(RecordDir(), kGamma));
  const SearchRunResult run =
      RunEmissionSearch(*RealData(), file, kGamma, input.bounds, {RealNuclide("Ba-137m"), RealNuclide("Co-60")});
  // Only two candidates are searched, and exactly one of them has a matching line.
  ASSERT_EQ(run.hits.size(), 1u);
  const TableResult result =
      SearchResultsDataTable(*RealData(), RecordDir(), kGamma, input.bounds, {run.hits[0].nuclide});
  ASSERT_EQ(result.error, QString());
  ASSERT_FALSE(result.table.rows.isEmpty());
  // Every exported row belongs to that one hit and meets both bounds.
  for (const QStringList& row : result.table.rows) {
    EXPECT_EQ(row[0], QStringLiteral("Ba-137m"));
    EXPECT_NEAR(row[2].toDouble(), 661.66, 0.5);
    EXPECT_GT(row[3].toDouble(), 1.0);
  }
}

TEST(TableExport, SeriesMembersWithGenerationAndBranch) {
  REQUIRE_REAL_DATA();
  const TableResult result = SeriesDataTable(*RealData(), RealNuclide("U-238"), kFilterOffThreshold);
  EXPECT_EQ(result.error, QString());
  const QList<QStringList> rows = ReadBack(result.table);
  ASSERT_GT(rows.size(), 10);
  // The root row has generation 0, no parent and no branch share.
  EXPECT_EQ(rows[1].mid(0, 4), (QStringList{"U-238", "0", "", ""}));
  EXPECT_EQ(rows[2].mid(0, 5), (QStringList{"Th-234", "1", "U-238", "100", "a"}));
  const auto pb206 = std::find_if(rows.begin(), rows.end(), [](const QStringList& r) { return r[0] == "Pb-206"; });
  ASSERT_NE(pb206, rows.end());
  EXPECT_EQ((*pb206)[5], QStringLiteral("stable"));
  // Every member but the root names a parent that came before it.
  for (qsizetype r = 2; r < rows.size(); ++r) {
    const QString parent = rows[r][2];
    EXPECT_TRUE(std::any_of(rows.begin() + 1, rows.begin() + r, [&](const QStringList& p) { return p[0] == parent; }))
        << rows[r].join(',').toStdString();
    // The generation must be one more than that of the nearest earlier row with the parent's name.
    // The -100 fallback makes the check fail when no such row exists.
    EXPECT_EQ(
        rows[r][1].toInt(), 1 + [&] {
          for (qsizetype p = r - 1; p >= 1; --p)
            if (rows[p][0] == parent) return rows[p][1].toInt();
          return -100;
        }());
  }
}

TEST(TableExport, DensityAndAbundanceTables) {
  const DataTable densities = DensityDataTable();
  // The density table is fixed data that needs no record files, so these checks run before
  // REQUIRE_REAL_DATA and still run in builds without the data.
  ASSERT_EQ(densities.rows.size(), 5 + 8 + 19);
  EXPECT_EQ(densities.rows[0], (QStringList{"Gases at STP", "Interstellar Space", "1e-20"}));
  const auto water = std::find_if(densities.rows.begin(), densities.rows.end(),
                                  [](const QStringList& r) { return r[1].startsWith("Water (at 4"); });
  ASSERT_NE(water, densities.rows.end());
  EXPECT_EQ((*water)[0], QStringLiteral("Liquids"));
  EXPECT_EQ((*water)[2], QStringLiteral("1000"));
  EXPECT_EQ(densities.rows.back()[0], QStringLiteral("Solids"));

  REQUIRE_REAL_DATA();
  const TableResult solar = AbundanceDataTable(*RealData(), AbundanceColumn::Solar);
  ASSERT_EQ(solar.error, QString());
  // One row per element, in the same order as the page lists them.
  ASSERT_EQ(solar.table.rows.size(), kElementCount);
  // Largest first, as the page: hydrogen leads the solar system.
  EXPECT_EQ(solar.table.rows[0][0], QStringLiteral("Hydrogen"));
  const AbundanceTable page = BuildAbundanceTable(*RealData(), AbundanceColumn::Solar, QLatin1Char('.'));
  qsizetype row = 0;
  for (const RichLine& l : page.page.lines) {
    // The element rows: black, fixed pitch (the headings above them are maroon).
    if (l.style.face != QStringLiteral("Courier New") || l.style.color != colors::Black || l.text.trimmed().isEmpty())
      continue;
    ASSERT_LT(row, solar.table.rows.size());
    // The line's start is compared with at most the first 14 characters of the exported element
    // name.
    EXPECT_TRUE(l.text.startsWith(solar.table.rows[row][0].left(14))) << l.text.toStdString();
    ++row;
  }
  // Every black fixed-pitch line of the page was matched, in order, to an exported row.
  EXPECT_EQ(row, kElementCount);
}

}  // namespace
}  // namespace halvora
