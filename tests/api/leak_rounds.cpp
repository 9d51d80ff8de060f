// A window of every kind of control, made, used and destroyed round after round, leaves the process as the first
// round left it. The rounds take minutes, so each way of skinning is a test entry of its own.
#include "api/all_controls.h"
#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

constexpr int kRounds = 200;

void CheckRounds(Skinning how) {
    const int systemCost = SystemGdiCostPerRound();
    MESSAGE("without the library a round keeps " << systemCost << " GDI objects");
    const SampleSkin skin;
    REQUIRE(Quilvo_Menu_EnableSkin(1) == 1);
    if (how == Skinning::ByHook) REQUIRE(Quilvo_EnableHookSkin(1) == 1);

    const DWORD start = GetTickCount();
    RunRound(how);
    const Footprint first = TakeFootprint();
    for (int round = 2; round <= kRounds; ++round) RunRound(how);
    const Footprint last = TakeFootprint();
    MESSAGE(kRounds << " rounds in " << GetTickCount() - start << " ms; after the first " << first.gdiObjects
                    << " GDI objects and " << first.heapBytes << " bytes, after the last " << last.gdiObjects << " and "
                    << last.heapBytes);
    CHECK(last.gdiObjects - first.gdiObjects == systemCost * (kRounds - 1));
    CHECK(last.heapBytes == first.heapBytes);
}

}  // namespace

TEST_CASE("round after round of a window of every control, skinned by the hook, leaks nothing") {
    CheckRounds(Skinning::ByHook);
}

TEST_CASE("round after round of a window of every control, skinned by Quilvo_Init, leaks nothing") {
    CheckRounds(Skinning::ByInit);
}
