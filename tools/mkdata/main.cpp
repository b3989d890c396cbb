// mkdata: builds the seven record files of the program from the public
// evaluated data (ENDF/B-VIII.1 decay data, NUBASE2020, AME2020, element and
// X-ray tables).
//
//   mkdata --source DIR --out DIR [--quiet] [--keep-going]
//
// Exit status: 0 done, 1 a source is missing or faulty or the files cannot be
// written, 2 bad arguments.
#include <filesystem>
#include <iostream>
#include <string>

#include "AtomicMasses.h"
#include "Builder.h"
#include "DataSetWriter.h"
#include "RecordWriter.h"
#include "Report.h"
#include "SourceError.h"
#include "UncertaintyWriter.h"

namespace {

// Prints the problem and the usage line to standard error and returns 2, the exit status for bad
// arguments.
int Usage(const std::string& problem) {
  std::cerr << "mkdata: " << problem << "\n"
            << "usage: mkdata --source DIR --out DIR [--quiet] [--keep-going]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path source, out;
  bool quiet = false, keepGoing = false;
  // Options may come in any order and a repeated one keeps its last value; "--source" or "--out"
  // as the final argument, with no value after it, is reported as unexpected.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--source" || arg == "--out") && i + 1 < argc) {
      (arg == "--source" ? source : out) = argv[++i];
    } else if (arg == "--quiet") {
      quiet = true;
    } else if (arg == "--keep-going") {
      keepGoing = true;
    } else if (arg == "--help" || arg == "-h") {
      // Help text goes to standard error through Usage, but its return value of 2 is dropped so
      // help exits with 0.
      Usage(
          "builds Table.rec, Nuclide.rec, Daughter.rec, Alphas.rec, Betas.rec, Gammas.rec, Xrays.rec and "
          "NuclideValues.rec, and the uncertainty companions DaughterUncertainties.rec, AlphasUncertainties.rec, "
          "BetasUncertainties.rec, GammasUncertainties.rec and XraysUncertainties.rec");
      return 0;
    } else {
      return Usage("unexpected argument \"" + arg + "\"");
    }
  }
  if (source.empty()) return Usage("--source is missing");
  if (out.empty()) return Usage("--out is missing");

  try {
    std::error_code ec;
    // The error_code overload makes an unreadable path count as missing instead of throwing.
    if (!std::filesystem::is_directory(source, ec))
      throw mkdata::SourceError(source.string() + ": the source directory is missing.");
    mkdata::Report report;
    const mkdata::BuiltData data = mkdata::BuildData(mkdata::SourcePathsUnder(source), report, keepGoing);
    // The files are written before anything is counted, so a WriteError skips the report entirely.
    mkdata::WriteDataSet(data, out);

    report.Count("Table.rec (elements)", long(data.elements.size()));
    report.Count("Nuclide.rec (nuclides)", long(data.nuclides.size()));
    report.Count("Daughter.rec (decay branches)", long(data.branches.size()));
    const char* kinds[] = {"Alphas.rec (alpha lines)", "Betas.rec (beta lines)", "Gammas.rec (gamma lines)",
                           "Xrays.rec (X-ray lines)"};
    // The order of kinds must match the order of data.lines: alpha, beta, gamma, X-ray.
    for (int k = 0; k < 4; ++k) report.Count(kinds[k], long(data.lines[std::size_t(k)].size()));
    report.Count("NuclideValues.rec (atomic masses, excitation energies, uncertainties)", long(data.values.size()));
    report.Count("DaughterUncertainties.rec (branch fractions)", long(data.branchUncertainties.size()));
    // The report is printed only after a full success and only without --quiet.
    if (!quiet) report.Print(std::cout);
    return 0;
  } catch (const mkdata::SourceError& e) {
    std::cerr << "mkdata: " << e.what() << "\n";
  } catch (const mkdata::WriteError& e) {
    std::cerr << "mkdata: " << e.what() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "mkdata: " << e.what() << "\n";
  }
  // Reached only after one of the handlers above has printed its message.
  return 1;
}
