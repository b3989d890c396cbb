/*
 * Shared helpers of the fuzz targets: Fail reports a broken invariant and aborts, SplitParts and
 * JoinParts turn one input into a fixed number of files and back again, and ScratchDir and
 * WriteFile give each process one directory to hold those files.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace halvora::fuzz {

void Fail(const std::string& what) {
  std::fprintf(stderr, "\n*** invariant broken: ");
  // Control bytes other than newline print as '?', and so do bytes from 0x80 up where char is
  // signed.
  for (const char c : what) std::fputc(c >= ' ' || c == '\n' ? c : '?', stderr);  // the input's bytes shown plainly
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::abort();
}

std::vector<std::string_view> SplitParts(const std::uint8_t* data, std::size_t size, std::size_t count) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> parts;
  // Stops after count - 1 cuts, so with count 3, the input a, b, c, d joined by markers gives a, b
  // and then c, marker, d as the last part.
  while (parts.size() + 1 < count) {
    const std::size_t at = rest.find(kPartSeparator);
    if (at == std::string_view::npos) break;
    parts.push_back(rest.substr(0, at));
    rest.remove_prefix(at + kPartSeparator.size());
  }
  parts.push_back(rest);
  // Pads with empty views when the markers run out; a count of 0 returns nothing.
  parts.resize(count);
  return parts;
}

std::string JoinParts(const std::vector<std::string>& parts) {
  std::string joined;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) joined += kPartSeparator;
    joined += parts[k];
  }
  return joined;
}

namespace {
std::filesystem::path& ScratchPath() {
  static std::filesystem::path path;
  return path;
}
void RemoveScratch() {
  std::error_code ignored;
  std::filesystem::remove_all(ScratchPath(), ignored);
}
}  // namespace

const std::filesystem::path& ScratchDir() {
  std::filesystem::path& path = ScratchPath();
  if (path.empty()) {
    std::error_code ec;
    std::filesystem::path base = "/dev/shm";
    if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path();
    // The process id keeps parallel fuzz workers apart, and any leftovers of an earlier process
    // with the same id are removed first.
    path = base / ("halvora-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path, ec);
    std::filesystem::create_directories(path);
    std::atexit(RemoveScratch);  // a crash leaves it for a look
  }
  return path;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out) Fail("cannot write the scratch file " + path.string());
}

}  // namespace halvora::fuzz
