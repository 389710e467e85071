// The window's tests see it as the program shows it: with the program's icon
// and the faces that stand in for its fonts, set up once as start-up does.
#include <gtest/gtest.h>

#include "appearance.h"

namespace {

class ProgramAppearance : public testing::Environment {
 public:
  void SetUp() override { SetUpAppearance(); }
};

testing::Environment* const kAppearance = testing::AddGlobalTestEnvironment(new ProgramAppearance);

}  // namespace
