#include "DataSetWriter.h"

#include <algorithm>
#include <vector>

#include "AtomicMasses.h"
#include "RecordWriter.h"
#include "UncertaintyWriter.h"
#include "data/RecordSetStamp.h"

namespace mkdata {

namespace {
constexpr const char* kStagingFolder = ".mkdata-staging";

// Removes the staging folder whatever happens.
struct Staging {
  std::filesystem::path path;
  ~Staging() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};
// Writes the stamp of `files` (in dir) into dir and returns its path.
std::filesystem::path WriteStamp(const std::filesystem::path& dir, const std::vector<std::filesystem::path>& files) {
  std::vector<std::string> names;
  for (const std::filesystem::path& file : files) names.push_back(file.filename().string());
  const std::filesystem::path path = dir / halvora::kRecordSetStampFile;
  try {
    const std::string text = halvora::StampText(halvora::StampOf(dir, names));
    WriteFile(path, std::vector<std::uint8_t>(text.begin(), text.end()));
  } catch (const halvora::DataError& e) {
    throw WriteError(std::string("the stamp cannot be made: ") + e.what());
  }
  return path;
}
}  // namespace

void WriteDataSet(const BuiltData& data, const std::filesystem::path& out) {
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) throw WriteError(out.string() + ": the output directory cannot be created (" + ec.message() + ").");
  const Staging staging{out / kStagingFolder};
  std::filesystem::remove_all(staging.path, ec);
  std::filesystem::create_directory(staging.path, ec);
  if (ec) throw WriteError(staging.path.string() + ": the staging folder cannot be created (" + ec.message() + ").");

  WriteRecordFiles(data, staging.path);
  const std::string fault = VerifyRecordFiles(staging.path, data);
  if (!fault.empty()) throw WriteError("the written files do not check: " + fault);
  WriteNuclideValuesFile(data.values, staging.path);
  WriteUncertaintyFiles(data, staging.path);

  std::vector<std::filesystem::path> written;
  for (const auto& entry : std::filesystem::directory_iterator(staging.path, ec)) written.push_back(entry.path());
  if (ec) throw WriteError(staging.path.string() + ": the staging folder cannot be read (" + ec.message() + ").");
  std::sort(written.begin(), written.end());
  // The stamp of the checked set replaces the old stamp last: a set cut short
  // on its way in keeps the old stamp, which the new files do not match.
  written.push_back(WriteStamp(staging.path, written));

  // Every name the set takes must be free or a regular file before the first
  // one is replaced; renames within one folder need no room on the disk.
  for (const std::filesystem::path& file : written) {
    const std::filesystem::path target = out / file.filename();
    const std::filesystem::file_status status = std::filesystem::symlink_status(target, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
      throw WriteError(target.string() + ": this is not a regular file; nothing was replaced.");
  }
  for (const std::filesystem::path& file : written) {
    std::filesystem::rename(file, out / file.filename(), ec);
    if (ec)
      throw WriteError((out / file.filename()).string() + ": the file cannot be replaced (" + ec.message() + ").");
  }
}

}  // namespace mkdata
