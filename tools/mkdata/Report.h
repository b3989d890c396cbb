#pragma once
// The builder's report: counts per file, and every item it skipped, could not
// map or had to write in a shorter form, grouped by reason.
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace mkdata {

class Report {
 public:
  void Count(const std::string& what, long n) { counts_.emplace_back(what, n); }
  // An item under a reason, such as ("Daughter not in the table", "Ag-94 b+ -> Pd-94m").
  void Note(const std::string& reason, const std::string& item);

  // Items noted under a reason (empty when none).
  const std::vector<std::string>& Items(const std::string& reason) const;
  const std::vector<std::pair<std::string, long>>& Counts() const { return counts_; }
  std::vector<std::string> Reasons() const { return order_; }

  // Counts first, then each reason with its number of items and the items.
  void Print(std::ostream& out) const;

 private:
  std::vector<std::pair<std::string, long>> counts_;
  std::vector<std::string> order_;
  std::map<std::string, std::vector<std::string>> items_;
};

}  // namespace mkdata
