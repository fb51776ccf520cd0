// TGameEngine's world: reading the city onto the grids, the petrol stations and services, and
// the player's car (declared in GameEngine.h).
#include "engine/DataPath.h"
#include "engine/FileReading.h"
#include "engine/Model.h"
#include "engine/Resources.h"
#include "engine/Sprite3D.h"
#include "game/CheckpointSprite.h"
#include "game/GameCarHost.h"
#include "game/GameEngine.h"
#include "game/GameMissionHost.h"
#include "game/GameTrafficHost.h"
#include "game/PlayerData.h"
#include "game/SymbolMesh.h"
#include "game/missions/MissionRules.h"
#include "world/CarModels.h"
#include "world/CityFile.h"
#include "world/CityPlacement.h"
#include "world/CityScene.h"
#include "world/traffic/TrafficEngine.h"

#include <string>

namespace kestrany {

namespace {

constexpr const char* CityFileName = "city/city.tmf";
constexpr int ProgressEvery = 500; // records between two progress frames

std::string Numbered(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

// A texture or model named by the city file must sit in its data folder: a name with a path in
// it could reach any file on the machine.
std::string CityAssetFile(const char* folder, const std::string& name) {
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\") != std::string::npos) {
        throw EInOutError("\"" + name + "\" is not a file name of the " + folder + " folder");
    }
    return DataFile(std::string(folder) + "/" + name);
}

std::string RecordError(const std::string& path, std::size_t index, const TCityRecord& record,
                        const std::string& reason) {
    return "City file " + path + ", record " + std::to_string(index + 1) + " (kind " +
           std::to_string(record.Kind) + "): " + reason;
}

struct TStationPlace {
    TCheckpointKind Kind;
    const char* Symbol; // registered mesh name
    float X, Y;
};

// Every petrol station and service of the town; each lies inside its station area.
constexpr TStationPlace StationPlaces[] = {
    {TCheckpointKind::PetrolStation, "cube_benzinka", 341, 142},
    {TCheckpointKind::PetrolStation, "cube_benzinka", 185, 305},
    {TCheckpointKind::PetrolStation, "cube_benzinka", 93, 405},
    {TCheckpointKind::PetrolStation, "cube_benzinka", 445, 407},
    {TCheckpointKind::Service, "cube_service", 259, 403},
    {TCheckpointKind::Service, "cube_service", 75, 395},
    {TCheckpointKind::Service, "cube_service", 344, 463},
    {TCheckpointKind::Service, "cube_service", 347, 346},
    {TCheckpointKind::Service, "cube_service", 473, 461},
    {TCheckpointKind::Service, "cube_service", 128, 129},
};
constexpr float StationSymbolHeight = 3.0f;

} // namespace

// The title or story pictures give way to the loader while the HUD, the models and the city load.
void TGameEngine::LoadPlayWorld(TGameState from) {
    Sprites.Clear();
    LoadProgress.Begin(WorldLoadEstimate());
    ShowLoader(true);
    UnloadBitmaps(from);
    LoadBitmaps(gsStartGame);
    LoadMeshes();
    LoadCity();
    StartTraffic();
    PlaceServiceStations();
    ShowLoader(false);
}

TCarHost& TGameEngine::CarEnvironment() {
    if (!CarHost) {
        CarHost = std::make_unique<TGameCarHost>(*this, City->Physics, CellMap);
    }
    return *CarHost;
}

void TGameEngine::LoadCity() {
    const std::string path = DataFile(CityFileName);
    const TCityFile city = TCityFile::Load(path); // names the file and the byte of a short read
    const auto& records = city.Records();
    LoadProgress.SetRemaining(int(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const TCityRecord& record = records[i];
        const TPlacement& place = record.Place;
        try {
            switch (record.Kind) {
            case CityRecordKind::Texture:
                Resources.AddTexture(Numbered("tile", record.Id),
                                     LoadTexture(CityAssetFile("textures", record.Name)));
                ShowProgress(LoadProgress.Show());
                break;
            case CityRecordKind::Model: {
                TModel model;
                LoadModel(CityAssetFile("meshes", record.Name), "", 1.0f, model);
                Resources.AddMesh(Numbered("building", record.Id), model);
                ShowProgress(LoadProgress.Show());
                break;
            }
            case CityRecordKind::Tile:
                PlaceTile(City->Ground, place, Resources.GetTexture(Numbered("tile", place.Id)));
                break;
            case CityRecordKind::Building:
                if (place.Id == StreetLampModel) {
                    const TStreetLamp lamp = StreetLampFor(place);
                    StreetLamps.push_back(std::make_unique<TLampSprite>(lamp.X, lamp.Y, lamp.Z));
                    AddSprite3D(StreetLamps.back().get());
                }
                PlaceBuilding(City->Buildings, record,
                              Resources.GetMesh(Numbered("building", place.Id)));
                break;
            case CityRecordKind::Block:
                PlaceBlock(City->Buildings, place);
                break;
            default: // the cell map is whole in the file object; other kinds carry nothing
                break;
            }
        } catch (const std::exception& error) {
            throw EInOutError(RecordError(path, i, record, error.what()));
        }
        LoadProgress.Advance(1);
        if ((i + 1) % ProgressEvery == 0) {
            ShowProgress(LoadProgress.Show());
        }
    }
    if (!city.HasCellMap()) {
        throw EInOutError("City file " + path + " has no cell map record");
    }
    CellMap = city.CellMap().Words();
    ShowProgress(LoadProgress.Show());
}

// A city loaded again drops the old traffic before the new one takes its copy of the cell map.
void TGameEngine::StartTraffic() {
    Traffic.reset();
    if (!TrafficHost) {
        TrafficHost = std::make_unique<TGameTrafficHost>(*this);
    }
    Traffic = std::make_unique<TTrafficEngine>(*TrafficHost);
    TCellMap map;
    map.Words() = CellMap;
    Traffic->Init(map);
}

void TGameEngine::PlaceServiceStations() {
    for (const TStationPlace& place : StationPlaces) {
        StationSymbols.push_back(std::make_unique<TSymbolMesh>(
            Resources.GetMesh(place.Symbol), place.X, place.Y, StationSymbolHeight));
        AddMesh(StationSymbols.back().get());
        StationDiscs.push_back(std::make_unique<TCheckpointSprite>(place.Kind, place.X, place.Y));
        AddSprite3D(StationDiscs.back().get());
    }
}

void TGameEngine::CreateCar(int model, float x, float y, float heading) {
    if (Car) {
        City->RemoveVehicle(Car.get());
        Car.reset();
    }
    Car = MakeCarModel(model, CarEnvironment());
    Car->SetPosition(x, y);
    Car->SetHeading(heading);
    City->AddVehicle(Car.get());
    Warnings.Restart();
}

// The mission rules set the mission up; a number without a row of its own (the mission-select
// keys' 0, 29 and 30) still gets a car, at the first mission's start.
void TGameEngine::StartMission(int number) {
    Mission = std::uint8_t(number);
    SetUpMission(number, *MissionHost);
    if (!Car) {
        const TMissionSetup row = StartingSetupOf(number);
        CreateCar(Player->Car, row.StartX, row.StartY, row.StartHeading);
    }
    ShowHud(!Menu.IsOpen());
}

} // namespace kestrany
