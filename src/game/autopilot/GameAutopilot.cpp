/*
 * Wires the autopilot into the running game: its drive grid comes from the city's cell map and
 * buildings, its obstacle test scans the scene's active vehicles other than the current player
 * car, and its goal source is a given point or else the mission's table targets.
 */
#include "game/autopilot/GameAutopilot.h"

#include "game/GameEngine.h"
#include "world/Car.h"
#include "world/CityScene.h"

namespace kestrany {

std::unique_ptr<TAutopilot> MakeGameAutopilot(TGameEngine& game,
                                              std::unique_ptr<TGoalSource> goals) {
    TCityScene& city = *game.City;
    // Any vehicle but the one being driven; the player's car can be replaced, so it is looked
    // up at each question.
    auto obstacles = [&game, &city](float x, float y) {
        for (auto* node = city.Vehicles.First(); !node->IsEnd(); node = node->Next) {
            const TVehicle* vehicle = node->Data;
            if (vehicle != game.Car.get() && vehicle->Active && vehicle->ContainsPoint(x, y)) {
                return true;
            }
        }
        return false;
    };
    return std::make_unique<TAutopilot>(TDriveGrid::FromCity(game.CellMap, city.Buildings),
                                        std::move(goals), obstacles);
}

std::unique_ptr<TGoalSource> MakeRunGoals(const TGameEngine& game,
                                          std::optional<TGroundPoint> point) {
    if (point) {
        return std::make_unique<TPointGoal>(point->X, point->Y);
    }
    // Without a point, game.Mission picks the table targets.
    return std::make_unique<TMissionTableGoals>(game.Mission);
}

} // namespace kestrany
