/*
 * Checks that a Failure yields its kind only through the enumeration it was made with, that
 * prefixing makes a changed copy, and that Outcome, with a value type or void, reports success and
 * failure through its bool conversion and accessors.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "outcome/Outcome.h"

namespace langyu {
namespace {

enum class PictureProblem { Missing, Damaged };
// Missing is 0 here and in PictureProblem, so both are stored as the same number; only the address
// of the per-enumeration tag can tell them apart.
enum class DiskProblem { Missing, Full };

// The kind is read back only as the enumeration it was made with: a failure
// made without one, or with another enumeration whose values coincide, has none.
TEST(FailureTest, KindIsReadOnlyAsItsOwnEnumeration) {
  struct Case {
    // Printed when an expectation fails, since the loop runs all cases through the same two lines.
    const char* name;
    Failure failure;
    std::optional<PictureProblem> asPicture;
    std::optional<DiskProblem> asDisk;
  };
  const Case cases[] = {
      {"no kind", Failure("找不到文件"), std::nullopt, std::nullopt},
      {"picture kind", Failure(PictureProblem::Damaged, "JPEG: cut short"), PictureProblem::Damaged, std::nullopt},
      {"first value of the other enumeration", Failure(DiskProblem::Missing, "no disk"), std::nullopt,
       DiskProblem::Missing},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.failure.kind<PictureProblem>(), c.asPicture) << c.name;
    EXPECT_EQ(c.failure.kind<DiskProblem>(), c.asDisk) << c.name;
  }
}

TEST(FailureTest, PrefixedKeepsTheKindAndLeavesTheOriginal) {
  const Failure inner(PictureProblem::Damaged, "JPEG: cut short");
  const Failure outer = inner.prefixed("/pictures/a.jpg: ");
  EXPECT_EQ(outer.reason(), "/pictures/a.jpg: JPEG: cut short");
  EXPECT_EQ(outer.kind<PictureProblem>(), PictureProblem::Damaged);
  EXPECT_EQ(inner.reason(), "JPEG: cut short");
}

TEST(OutcomeTest, HoldsTheValueOrTheFailure) {
  const Outcome<std::string> made(std::string("/run/user/0/langyu"));
  // ASSERT rather than EXPECT: value() on a failure would trip its own assert, so the test has to
  // end here first.
  ASSERT_TRUE(made);
  EXPECT_EQ(made.value(), "/run/user/0/langyu");

  const Outcome<std::string> refused(Failure("运行文件夹不安全"));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.failure().reason(), "运行文件夹不安全");

  const Outcome<void> done;
  EXPECT_TRUE(done);
  const Outcome<void> failed = Failure("找不到程序：eject");
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.failure().reason(), "找不到程序：eject");
}

}  // namespace
}  // namespace langyu
