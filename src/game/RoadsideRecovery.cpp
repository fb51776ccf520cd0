#include "game/RoadsideRecovery.h"

#include "game/PlayerData.h"
#include "world/Car.h"
#include "world/CarEffects.h"
#include "world/CarRecovery.h"

namespace kestrany {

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
                                std::span<const std::uint32_t> cellMap,
                                const TMeshGrid& buildings) {
    const TRoadPlace place = RecoveryPlace(cellMap, car, SolidObjectsOf(buildings));
    PutOnWheels(car, place);
    player.AddScore(-ScoreCost);
    ReleaseLabel();
    Label = std::make_unique<TScoreSprite>(place.X, place.Y);
    LabelHost = &car.Host;
    LabelHost->AddBillboard(*Label);
}

} // namespace kestrany
