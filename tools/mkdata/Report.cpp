/*
 * Collects the builder's counts and noted items. Note files each item under its reason in a map,
 * and order_ records each reason once, when it is first noted. Print writes the counts in the
 * order they were added, then each reason in that first-noted order with its items wrapped into
 * lines.
 */
#include "Report.h"

namespace mkdata {

void Report::Note(const std::string& reason, const std::string& item) {
  // try_emplace creates an empty list only for a new reason; its inserted flag keeps order_ free
  // of duplicates.
  auto [it, inserted] = items_.try_emplace(reason);
  if (inserted) order_.push_back(reason);
  it->second.push_back(item);
}

const std::vector<std::string>& Report::Items(const std::string& reason) const {
  // A static empty vector lets an unknown reason return a reference that stays valid.
  static const std::vector<std::string> kNone;
  const auto it = items_.find(reason);
  return it == items_.end() ? kNone : it->second;
}

void Report::Print(std::ostream& out) const {
  out << "mkdata report\n";
  for (const auto& [what, n] : counts_) out << "  " << what << ": " << n << "\n";
  for (const auto& reason : order_) {
    const auto& items = items_.at(reason);
    out << reason << " (" << items.size() << "):\n";
    // Items in lines of about 100 characters, separated by "; ".
    std::string line = "   ";
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::string piece = " " + items[i] + (i + 1 < items.size() ? ";" : "");
      // The line.size() > 3 test puts at least one piece on every line, even a piece longer than
      // 100 characters.
      if (line.size() > 3 && line.size() + piece.size() > 100) {
        out << line << "\n";
        line = "   ";
      }
      line += piece;
    }
    out << line << "\n";
  }
}

}  // namespace mkdata
