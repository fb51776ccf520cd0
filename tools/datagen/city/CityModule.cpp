// The "city" module of the data generator: the town of Kestrany with its ground, buildings,
// lamps, cell map and lane loops, the two route curves and the map picture.
#include <iostream>

#include "city/CityFileWriter.h"
#include "city/CityMapPicture.h"
#include "city/CollisionBlocks.h"
#include "city/RouteCurves.h"
#include "common/BmpWriter.h"
#include "common/Generator.h"
#include "game/MissionSetup.h"
#include "game/MissionTargets.h"
#include "world/StationAreas.h"

namespace datagen::city {

namespace {

// Mission 18: the mafia leave the works on Chantry Lane just south of the factory target, in the
// southbound lane, and drive to their hide-out at the Mill car park.
constexpr int MafiaMission = 18, MafiaLaneOffset = -1, MafiaStartBehind = 6;
// Mission 26: the director starts beside the player's car on Customs Road (the eastbound lane
// south of it) and races to the park gate, the mission's target, keeping off the player's lane
// until he is past the nose of the player's car.
constexpr int DirectorMission = 26, DirectorLaneOffset = -1;
constexpr int PlayerCarReach = 4; // the player's car and the road just ahead of its nose

void WriteCurves(GeneratorContext& context, const TCityGround& ground) {
    const kestrany::TMissionTarget& factory = kestrany::MissionTarget(MafiaMission, 0);
    const kestrany::TAreaRect& hideout = kestrany::MafiaParkingArea;
    WriteCurveFile(context.File("city/boss.cur"),
                   PlanRoute(ground, factory.X + MafiaLaneOffset, factory.Y - MafiaStartBehind,
                             int(hideout.X0), int(hideout.Y0 + hideout.Y1) / 2));
    const kestrany::TMissionSetup race = *kestrany::MissionSetupOf(DirectorMission);
    const kestrany::TMissionTarget& park = kestrany::MissionTarget(DirectorMission, 0);
    WriteCurveFile(context.File("city/director.cur"),
                   PlanRoute(ground, int(race.StartX), int(race.StartY) + DirectorLaneOffset,
                             park.X, park.Y,
                             {int(race.StartX) - PlayerCarReach, int(race.StartX) + 1,
                              int(race.StartY), int(race.StartY)}));
}

void GenerateCity(GeneratorContext& context) {
    const TCityGround ground;
    const TGroundTiling tiling(ground, context.Rng);
    tiling.WriteTextures(context.File("textures/ground_meadow.bmp").parent_path(), context.Rng);
    WriteBuildingModels(context.File("meshes/" + std::string(BuildingAtlasFile)).parent_path(),
                        context.Rng, context.Sheet);
    const TCityFurnishing furnishing(ground, context.Rng);
    const TCityRecordCounts counts =
        WriteCityFile(context.File("city/city.tmf"), tiling, furnishing, CollisionBlocks(ground),
                      ground.BuildCellMap());
    WriteCurves(context, ground);
    const std::vector<uint8_t> map = PaintCityMap(ground, furnishing, context.Rng);
    WriteBmp(context.File("bitmaps/city_map.bmp"), CityMapWidth, CityMapHeight, map,
             BmpLayout::Rgb24);
    if (context.Sheet)
        context.Sheet->push_back({"city_map", CityMapWidth, CityMapHeight, map});
    std::cout << "city: " << counts.Textures << " textures, " << counts.Models << " models, "
              << counts.Tiles << " tiles, " << counts.Buildings << " buildings and lamps, "
              << counts.Blocks << " blocks, " << counts.Total() << " records\n";
}

const GeneratorRegistration Registration("city", 60, GenerateCity);

} // namespace

} // namespace datagen::city
