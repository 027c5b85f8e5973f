#pragma once
// The game on its home screen with every way out of it recorded instead of
// taken (links, shares), the network reachable, the log captured at info,
// and the grown-ups' gate answered or failed on request.
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace test {

class ExitFixture : public GameFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Types the open gate's numbers.
  void PassGate();
  // A key that is not the open gate's first number.
  int WrongKey() const;

  std::vector<std::string> opened;  // links handed to the system
  std::vector<std::string> shared;  // texts handed to the share sheet
};

}  // namespace test
