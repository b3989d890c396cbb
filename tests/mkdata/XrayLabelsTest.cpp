// Labelling X-ray lines with their assignment.
#include <gtest/gtest.h>

#include "XrayLabels.h"

using namespace mkdata;

namespace {

// The K and L lines of nickel as tabulated (eV).
std::vector<XrayTransition> NickelK() {
  return {{7324.4, "Ka3", 'K'}, {7463.0, "Ka2", 'K'}, {7480.3, "Ka1", 'K'},
          {8265.0, "Kb3", 'K'}, {8266.8, "Kb1", 'K'}, {8329.0, "Kb5", 'K'}};
}

XrayTable NickelTable() {
  XrayTable table;
  for (const auto& t : NickelK()) table.Add(28, t);
  table.Add(28, {741.9, "Ll", 'L'});
  table.Add(28, {759.2, "Ln", 'L'});
  table.Add(28, {848.7, "La1", 'L'});
  table.Add(28, {866.0, "Lb1", 'L'});
  return table;
}

std::vector<std::string> Labels(const std::vector<XrayLine>& lines) { return LabelGroup(lines, NickelK(), 'K'); }

TEST(XrayLabels, ShiftedKGroupIsMatchedAsAWhole) {
  // Co-60's nickel K lines sit 44.5 eV low. Nearest-energy matching would call
  // both K-alpha lines "Ka2" (7435.8 is 27 eV from Ka2 but 44.5 eV from Ka1).
  const std::vector<XrayLine> lines = {{7418.5, 0.0032}, {7435.8, 0.0062}, {8222.3, 0.0004}, {8284.5, 0.00001}};
  EXPECT_EQ(Labels(lines), (std::vector<std::string>{"Ka2", "Ka1", "Kb1,3", "Kb5"}));
}

TEST(XrayLabels, LineBetweenTwoTransitionsGetsTheGroupLabel) {
  // Unshifted K-alpha lines pin the shift at 0; 8298 eV lies 31 eV from Kb1
  // and 31 eV from Kb5: no assignment, only the group.
  const std::vector<XrayLine> lines = {{7463.0, 0.3}, {7480.3, 0.6}, {8297.9, 0.01}, {8266.0, 0.1}};
  EXPECT_EQ(Labels(lines), (std::vector<std::string>{"Ka2", "Ka1", "K", "Kb1,3"}));
  // A line far from every transition of its group.
  EXPECT_EQ(Labels({{7463.0, 0.3}, {7700.0, 0.01}}), (std::vector<std::string>{"Ka2", "K"}));
}

TEST(XrayLabels, ElementTableSortsLinesIntoGroups) {
  const XrayTable table = NickelTable();
  const std::vector<XrayLine> lines = {{848.0, 0.01}, {7463.5, 0.3}, {510998.9, 190.0}, {20000.0, 0.1}, {800.0, 0.001}};
  bool tableless = true;
  const auto labels = table.Label(28, lines, &tableless);
  EXPECT_FALSE(tableless);
  EXPECT_EQ(labels, (std::vector<std::string>{"La1", "Ka2", "annih.", "", "L"}));

  // An element without a table of its own: groups from its neighbour, group labels only.
  const auto copper = table.Label(29, {{8040.0, 1.0}, {930.0, 0.1}}, &tableless);
  EXPECT_TRUE(tableless);
  EXPECT_EQ(copper, (std::vector<std::string>{"K", "L"}));
}

}  // namespace
