/*
 * Puts the player's car back on a street cell chosen by RecoveryPlace and charges ScoreCost. It
 * also shows a score label where the car lands. A cell is taken when a solid object covers it or
 * another vehicle's centre lies within CarClearance of the cell centre on both axes. The last
 * label is owned here and is taken off its host before a new one is added, and again on
 * destruction.
 */
#include "game/RoadsideRecovery.h"

#include "game/PlayerData.h"
#include "world/Car.h"
#include "world/CarEffects.h"
#include "world/CarRecovery.h"

#include <cmath>

namespace kestrany {

namespace {

// Another car's centre this close to a cell's centre (on either axis) takes the cell.
constexpr float CarClearance = 1.2f;

} // namespace

TRoadsideRecovery::TRoadsideRecovery() = default;

TRoadsideRecovery::~TRoadsideRecovery() {
    ReleaseLabel();
}

void TRoadsideRecovery::ReleaseLabel() {
    if (Label && LabelHost) {
        LabelHost->RemoveBillboard(*Label);
    }
    Label.reset();
    LabelHost = nullptr;
}

void TRoadsideRecovery::PutBack(TCar& car, TPlayerData& player,
                                std::span<const std::uint32_t> cellMap, const TMeshGrid& buildings,
                                const TList<TVehicle>& vehicles) {
    const TCellBlocked solid = SolidObjectsOf(buildings);
    const TCellBlocked taken = [&](int x, int y) {
        if (solid(x, y)) {
            return true;
        }
        bool occupied = false;
        vehicles.ForEach([&](const TVehicle* other) {
            // The car itself is skipped, so its own position never blocks a cell.
            occupied =
                occupied || (other != &car && std::fabs(other->X - (x + 0.5f)) < CarClearance &&
                             std::fabs(other->Y - (y + 0.5f)) < CarClearance);
        });
        return occupied;
    };
    const TRoadPlace place = RecoveryPlace(cellMap, car, taken);
    PutOnWheels(car, place);
    player.AddScore(-ScoreCost);
    ReleaseLabel();
    // The old label was released just above, so the host never lists two labels.
    Label = std::make_unique<TScoreSprite>(place.X, place.Y);
    LabelHost = &car.Host;
    LabelHost->AddBillboard(*Label);
}

} // namespace kestrany
