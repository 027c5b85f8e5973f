// The grown-ups' gate itself: what it asks and that one opens at a time.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/core/parental_gate.h"
#include "support/exit_fixture.h"

namespace {

using ParentalGateTest = test::ExitFixture;

TEST_F(ParentalGateTest, TheGateAsksForThreeNumbersInWords) {
  // Across many gates every digit turns up, so the answer is not a pattern
  // a child could learn, and the question never shows a digit.
  std::set<int> digits;
  for (int i = 0; i < 12; ++i) {
    nail::ParentalGate* gate = nail::ParentalGate::Ask(&eng::FindObject("canvasObj")->transform(), nullptr);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(nail::ParentalGate::Ask(&eng::FindObject("canvasObj")->transform(), nullptr), nullptr)
        << "one gate at a time";
    for (int d : gate->answer()) digits.insert(d);
    eng::Transform* q = gate->transform().Find("gateQuestion");
    const std::string question = q->gameObject().GetComponent<eng::Text>()->text;
    EXPECT_EQ(question.find_first_of("0123456789"), std::string::npos) << question;
    gate->Close();
    Frames(1);
  }
  EXPECT_GE(digits.size(), 8u);
}

}  // namespace
