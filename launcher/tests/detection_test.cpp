/*
 * Checks how the launcher recognises a page from this product and how it judges a holder's
 * release, using two parameterized tables. The page table pins the rule of looks_like_release: the
 * status must be exactly 200, and the name must be in exact case, with a straight or typographic
 * apostrophe, ending no later than byte 2048 of the body. The release table runs each header value
 * through judge_holder twice: once with a page naming the product and once with a page that does
 * not.
 */
#include <gtest/gtest.h>

#include "takeover.hpp"

namespace vonka {
namespace {

struct PageCase {
  std::string name;
  unsigned status;
  std::string body;
  bool older;
};

// Prints only the case name, so a failure message names the row.
std::ostream& operator<<(std::ostream& out, const PageCase& c) { return out << c.name; }

// The name placed so that it ends `end` bytes into the body.
std::string name_ending_at(std::size_t end, std::string_view name = "Vonk'a") {
  // Pads with spaces so the name's last byte is byte `end`. For end 2048 and the six-byte
  // "Vonk'a", 2042 spaces come first. The typographic apostrophe takes three bytes in UTF-8, so
  // that name is eight bytes and gets 2040 spaces.
  return std::string(end - name.size(), ' ') + std::string(name) + "</title>";
}

class Detection : public testing::TestWithParam<PageCase> {};

TEST_P(Detection, Judges) {
  EXPECT_EQ(looks_like_release(GetParam().status, GetParam().body), GetParam().older);
}

// The 204 row shows that a matching body still fails when the status is anything but 200, and the
// VONK'A row shows that matching is case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    Table, Detection,
    testing::Values(PageCase{"straight_apostrophe", 200, "<title>Vonk'a</title>", true},
                    PageCase{"typographic_apostrophe", 200, "<title>Vonk\u2019a</title>", true},
                    PageCase{"name_ends_at_2048", 200, name_ending_at(2048), true},
                    PageCase{"typographic_ends_at_2048", 200, name_ending_at(2048, "Vonk\u2019a"), true},
                    PageCase{"name_crosses_2048", 200, name_ending_at(2049), false},
                    PageCase{"typographic_crosses_2048", 200, name_ending_at(2049, "Vonk\u2019a"), false},
                    PageCase{"name_far_beyond", 200, name_ending_at(5000), false},
                    PageCase{"other_case", 200, "<title>VONK'A</title>", false},
                    PageCase{"other_apostrophe", 200, "<title>Vonk`a</title>", false},
                    PageCase{"without_apostrophe", 200, "<title>Vonka</title>", false},
                    PageCase{"empty", 200, "", false},
                    PageCase{"not_found", 404, "<title>Vonk'a</title>", false},
                    PageCase{"server_error", 500, "<title>Vonk'a</title>", false},
                    PageCase{"no_content", 204, "Vonk'a", false}),
    [](const auto& info) { return info.param.name; });

struct ReleaseCase {
  std::string name;
  std::string release;
  Holder holder;
};
std::ostream& operator<<(std::ostream& out, const ReleaseCase& c) { return out << c.name; }

class HolderRelease : public testing::TestWithParam<ReleaseCase> {};

TEST_P(HolderRelease, Judges) {
  EXPECT_EQ(judge_holder(200, "<title>Vonk'a</title>", GetParam().release), GetParam().holder);
  // A page that does not name the product makes the holder foreign, whatever release header it
  // sent.
  EXPECT_EQ(judge_holder(200, "<title>Autre</title>", GetParam().release), Holder::foreign);
}

// The rows show that a missing or unreadable release header counts as older, that "5.0" matches
// 5.0.0, and that minor parts compare as numbers, so 5.10.0 is newer.
INSTANTIATE_TEST_SUITE_P(
    Table, HolderRelease,
    testing::Values(ReleaseCase{"no_header", "", Holder::older_release},
                    ReleaseCase{"older_major", "4.9.9", Holder::older_release},
                    ReleaseCase{"same_without_patch", "5.0", Holder::current_release},
                    ReleaseCase{"same", "5.0.0", Holder::current_release},
                    ReleaseCase{"newer_minor_two_digits", "5.10.0", Holder::current_release},
                    ReleaseCase{"newer_patch", "5.0.1", Holder::current_release},
                    ReleaseCase{"unreadable", "abc", Holder::older_release}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vonka
