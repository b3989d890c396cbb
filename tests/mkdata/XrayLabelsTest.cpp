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

// Neptunium's K-beta transitions as tabulated: Kb5 and Kb2 end on pairs of
// subshells (K-M4,5 and K-N2,3), which the decay data give as two lines.
std::vector<XrayTransition> NeptuniumKBeta() {
  return {{113303.0, "Kb3", 'K', false},
          {114234.0, "Kb1", 'K', false},
          {114820.0, "Kb5", 'K', true},
          {117341.0, "Kb2", 'K', true},
          {117853.0, "Kb4", 'K', true}};
}

TEST(XrayLabels, BothLinesOfASubshellPairCarryItsLabel) {
  // Am-241's neptunium K-beta lines: K-M5 (115.000 keV) and K-N3 (117.582 keV)
  // lie beyond the tolerance of the tabulated pair energy but beside K-M4 and
  // K-N2, which match it.
  const std::vector<XrayLine> lines = {{113307, 0.0002}, {114243, 0.0004}, {114814, 7.8e-6}, {115000, 8.8e-6},
                                       {117340, 1e-4},   {117582, 1e-4},   {117852, 2.3e-6}, {117898, 2.6e-6}};
  EXPECT_EQ(LabelGroup(lines, NeptuniumKBeta(), 'K'),
            (std::vector<std::string>{"Kb3", "Kb1", "Kb5", "Kb5", "Kb2", "Kb2", "Kb4", "Kb4"}));
}

TEST(XrayLabels, OneLinePerTransition) {
  // Two lines nearest Kb1 (a single transition): the nearer keeps the label
  // (a strong Kb3 line on its table energy pins the group's shift at 0).
  const std::vector<XrayLine> kb1 = {{113303, 1.0}, {114243, 0.0004}, {114250, 0.0009}};
  EXPECT_EQ(LabelGroup(kb1, NeptuniumKBeta(), 'K'), (std::vector<std::string>{"Kb3", "Kb1", "K"}));
  // About as near: the stronger one.
  const std::vector<XrayLine> tie = {{113303, 1.0}, {114233.5, 0.0001}, {114234.5, 0.0009}};
  EXPECT_EQ(LabelGroup(tie, NeptuniumKBeta(), 'K'), (std::vector<std::string>{"Kb3", "K", "Kb1"}));
  // A pair's label serves two lines, not three; a line far from the pair's
  // single line does not become its partner.
  const std::vector<XrayLine> three = {{117340, 1e-4}, {117345, 1e-4}, {117349, 1e-4}};
  EXPECT_EQ(LabelGroup(three, NeptuniumKBeta(), 'K'), (std::vector<std::string>{"Kb2", "Kb2", "K"}));
  const std::vector<XrayLine> far = {{114814, 1e-5}, {116000, 1e-5}};
  EXPECT_EQ(LabelGroup(far, NeptuniumKBeta(), 'K'), (std::vector<std::string>{"Kb5", "K"}));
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
