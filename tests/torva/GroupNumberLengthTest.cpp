// The longest group number of a supplier tree under the suite's scheme for supplier codes,
// as a table of schemes, tree names and numbers.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "torva/hierarchy/GroupNumberLength.h"

namespace {

struct Segment {
  const char* name;
  short length;
};

quarn::PXSetupAutomaticID Scheme(std::initializer_list<Segment> segments) {
  quarn::PXSetupAutomaticID scheme;
  core::CSTRING<41>* names[] = {&scheme.SegmentName1, &scheme.SegmentName2, &scheme.SegmentName3,
                                &scheme.SegmentName4, &scheme.SegmentName5};
  core::SHORT* lengths[] = {&scheme.SegmentLength1, &scheme.SegmentLength2, &scheme.SegmentLength3,
                            &scheme.SegmentLength4, &scheme.SegmentLength5};
  size_t k = 0;
  for (const Segment& s : segments) {
    *names[k] = s.name;
    *lengths[k++] = s.length;
  }
  return scheme;
}

TEST(GroupNumberLength, TheFirstSegmentNamedLikeTheTreeThatTheNumberExceedsLimitsIt) {
  struct Case {
    const char* what;
    quarn::PXSetupAutomaticID scheme;
    const char* tree;
    core::LONG number;
    std::optional<int> exceeded;
  } const cases[] = {
      {"fits", Scheme({{"Other", 1}, {"Area", 3}}), "Area", 999, std::nullopt},
      {"one digit too many", Scheme({{"Other", 1}, {"Area", 3}}), "Area", 1000, 3},
      {"a minus sign counts", Scheme({{"Area", 2}}), "Area", -12, 2},
      {"letter case counts", Scheme({{"AREA", 1}}), "Area", 55, std::nullopt},
      {"trailing blanks do not", Scheme({{"Area  ", 1}}), "Area ", 55, 1},
      {"leading blanks do", Scheme({{" Area", 1}}), "Area", 55, std::nullopt},
      {"a length of 0 limits nothing", Scheme({{"Area", 0}}), "Area", 123456, std::nullopt},
      {"a later segment of the name still limits", Scheme({{"Area", 0}, {"Area", 2}}), "Area", 123,
       2},
      {"a segment the number fits does not end the search",
       Scheme({{"Area", 5}, {"Other", 1}, {"Area", 2}}), "Area", 123, 2},
      {"a blank tree meets a blank segment", Scheme({{"Area", 9}, {"", 2}}), "", 100, 2},
      {"no segments", Scheme({}), "Area", 123456789, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(torva::ExceededSchemeLength(c.scheme, c.tree, c.number), c.exceeded) << c.what;
  }
}

}  // namespace
