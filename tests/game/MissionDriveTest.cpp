// Missions played to their end in the real game: a test driver (the player's hands) plans a way
// along the carriageways of the cell map to each place, steers the car there with the arrow keys
// and works the loading screens, until the mission-accomplished screen opens; one mission is
// failed on purpose. Each run writes the keys it pressed as an input script, so the same drive
// can be replayed by the game itself (kestrany --play NICK --mission N --car M --seed S
// --script FILE), and the end screens as pictures.
#include "DriverSuite.h"
#include "engine/Random.h"
#include "engine/Screenshot.h"
#include "game/GameEngine.h"
#include "game/PlayerData.h"
#include "game/targets/TargetEngine.h"
#include "world/Car.h"
#include "world/CellMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <queue>
#include <string>
#include <vector>

namespace kestrany {
namespace {

constexpr int MapSize = 512;
constexpr std::uint32_t Seed = 7;

struct TPoint {
    float X, Y;
};

// Shortest ways over the road cells, kept away from their edges where it can.
class TRoadPlanner {
public:
    explicit TRoadPlanner(const std::vector<std::uint32_t>& map) : Map(map) {
        Clearance.assign(MapSize * MapSize, 0);
        std::queue<int> open;
        for (int i = 0; i < MapSize * MapSize; ++i) {
            if (Road(i)) {
                Clearance[i] = 99;
            } else {
                open.push(i);
            }
        }
        while (!open.empty()) { // distance in cells to the nearest cell off the road
            const int i = open.front();
            open.pop();
            for (const int n : Neighbours(i)) {
                if (Clearance[n] > Clearance[i] + 1) {
                    Clearance[n] = Clearance[i] + 1;
                    open.push(n);
                }
            }
        }
    }

    std::vector<TPoint> Way(TPoint from, TPoint to) const {
        const int start = Index(from), goal = Index(to);
        std::vector<float> cost(MapSize * MapSize, 1e30f);
        std::vector<int> previous(MapSize * MapSize, -1);
        using TItem = std::pair<float, int>;
        std::priority_queue<TItem, std::vector<TItem>, std::greater<>> open;
        cost[start] = 0;
        open.push({0, start});
        while (!open.empty()) {
            const auto [c, i] = open.top();
            open.pop();
            if (i == goal) {
                break;
            }
            if (c > cost[i]) {
                continue;
            }
            for (const int n : Neighbours(i)) {
                if (!Road(n) && n != goal) {
                    continue;
                }
                const float step = 1.0f + 3.0f * float(std::max(0, 3 - Clearance[n]));
                if (c + step < cost[n]) {
                    cost[n] = c + step;
                    previous[n] = i;
                    open.push({c + step, n});
                }
            }
        }
        std::vector<TPoint> way;
        for (int i = goal; i != -1; i = previous[i]) {
            way.push_back({float(i / MapSize) + 0.5f, 510.5f - float(i % MapSize)});
        }
        std::reverse(way.begin(), way.end());
        way.push_back(to);
        return way;
    }

private:
    // World (x, y) reads word [trunc(x)][trunc(511 - y)], at a * 512 + b.
    static int Index(TPoint p) { return int(p.X) * MapSize + int(511.0f - p.Y); }
    bool Road(int i) const { return (Map[std::size_t(i)] & CellBits::Road) != 0; }
    static std::vector<int> Neighbours(int i) {
        std::vector<int> result;
        const int a = i / MapSize, b = i % MapSize;
        if (a > 0)
            result.push_back(i - MapSize);
        if (a < MapSize - 1)
            result.push_back(i + MapSize);
        if (b > 0)
            result.push_back(i - 1);
        if (b < MapSize - 1)
            result.push_back(i + 1);
        return result;
    }

    const std::vector<std::uint32_t>& Map;
    std::vector<int> Clearance;
};

class MissionDriveTest : public TDriverSuite {
protected:
    static void SetUpTestSuite() {}
    static void TearDownTestSuite() {}
    void TearDown() override { StopDriver(); }

    // The mission at once in `car`, as --play --mission --car starts it.
    void Begin(int mission, int car) {
        RandomSeed(Seed);
        StartDriver();
        Game->Player->Mission = std::uint8_t(mission);
        Game->Mission = std::uint8_t(mission);
        Game->ChosenCarModel = car;
        Game->SetGameState(gsStartGame);
        Planner = std::make_unique<TRoadPlanner>(Game->CellMap);
        Name = "mission" + std::to_string(mission);
    }

    // One loop turn with `keys` down, recorded for the script.
    void Turn(const TKeyTable& keys) {
        Recorded.push_back(keys);
        Game->Keyboard.SetScripted(keys);
        Game->HandleInput();
        Game->Update();
        Game->RenderFrame();
    }

    void Idle(int frames) {
        for (int i = 0; i < frames; ++i) {
            Turn({});
        }
    }

    void Press(int key) {
        TKeyTable keys{};
        keys[key] = 0x80;
        Turn(keys);
        Turn({});
    }

    bool Stopped() const {
        return Game->Menu.Screen == TMenuScreen::MissionAccomplished ||
               Game->Menu.Screen == TMenuScreen::MissionFailed;
    }

    // Drives to (x, y) until `arrived` holds (by default: the mission reached a target or opened a
    // screen), steering along the planned way; false when it took too long.
    bool DriveTo(float x, float y, const std::function<bool()>& arrived = nullptr,
                 int frameLimit = 12000) {
        const std::vector<TPoint> way = Planner->Way({Game->Car->X, Game->Car->Y}, {x, y});
        std::size_t next = 0;
        int stuck = 0, reversing = 0;
        const int addedBefore = Game->Targets->Added() - Game->Targets->Count();
        for (int frame = 0; frame < frameLimit; ++frame) {
            if (Game->Menu.IsOpen() || Stopped()) {
                return true;
            }
            const bool reached = Game->Targets->Added() - Game->Targets->Count() != addedBefore;
            if (arrived ? arrived() : reached) {
                return true;
            }
            TCar& car = *Game->Car;
            // the way point some 2.5 units ahead of the nearest one
            float best = 1e9f;
            for (std::size_t i = next; i < way.size() && i < next + 40; ++i) {
                const float d = std::hypot(way[i].X - car.X, way[i].Y - car.Y);
                if (d < best) {
                    best = d;
                    next = i;
                }
            }
            std::size_t ahead = next;
            while (ahead + 1 < way.size() &&
                   std::hypot(way[ahead].X - car.X, way[ahead].Y - car.Y) < 2.5f) {
                ++ahead;
            }
            const TPoint aim = way[ahead];
            const float toGoal = std::hypot(x - car.X, y - car.Y);
            const float wanted =
                std::atan2(aim.Y - car.Y, aim.X - car.X) * 180 / std::numbers::pi_v<float>;
            float turn = std::remainder(wanted - (car.Heading + 180), 360.0f);
            const float speed = car.GetSpeed();
            TKeyTable keys{};
            if (reversing > 0) {
                --reversing;
                keys[Key::Down] = 0x80;
                keys[turn > 0 ? Key::Right : Key::Left] = 0x80;
                Turn(keys);
                continue;
            }
            if (turn > 4) {
                keys[Key::Left] = 0x80;
            } else if (turn < -4) {
                keys[Key::Right] = 0x80;
            }
            const float cruise = 0.9f * car.Config.MaxSpeed;
            const float target = toGoal < 3            ? 0.6f
                                 : std::abs(turn) > 30 ? 0.8f
                                 : std::abs(turn) > 12 ? 1.3f
                                                       : cruise;
            if (speed < target) {
                keys[Key::Up] = 0x80;
            } else if (speed > target + 0.4f) {
                keys[Key::Down] = 0x80;
            }
            stuck = speed < 0.05f ? stuck + 1 : 0;
            if (stuck > 80) {
                stuck = 0;
                reversing = 60;
            }
            Turn(keys);
        }
        Shot("stuck");
        return false;
    }

    // The mission's place `index` among the targets left.
    TPoint Target(int index) const {
        const auto& target = Game->Targets->Target(index);
        return {target.X, target.Y};
    }

    void Shot(const std::string& what) {
        std::filesystem::create_directories(Folder());
        Game->BeforeSwap = [&] {
            WritePng(Folder() + "/" + Name + "-" + what + ".png",
                     ReadBackBuffer(Game->Window().Viewport()));
        };
        Turn({});
        Game->BeforeSwap = nullptr;
    }

    // The recorded keys as an input script, one hold line per run of a key.
    void WriteScript(const std::string& file) const {
        std::ofstream out(Folder() + "/" + file);
        out << "# " << Name << ": the drive of MissionDriveTest, seed " << Seed << "\n";
        const std::pair<int, const char*> names[] = {{Key::Up, "Up"},
                                                     {Key::Down, "Down"},
                                                     {Key::Left, "Left"},
                                                     {Key::Right, "Right"},
                                                     {Key::Enter, "Enter"}};
        for (const auto& [code, name] : names) {
            for (std::size_t f = 0; f < Recorded.size();) {
                if (!Recorded[f][code]) {
                    ++f;
                    continue;
                }
                std::size_t end = f;
                while (end < Recorded.size() && Recorded[end][code]) {
                    ++end;
                }
                out << f << " hold " << name << " " << end - f << "\n";
                f = end;
            }
        }
        out << Recorded.size() << " shot " << Name << "-end.png\n";
        out << Recorded.size() + 1 << " quit\n";
    }

    static std::string Folder() { return std::string(KESTRANY_TEST_OUTPUT) + "/mission-drives"; }

    void ExpectAccomplished() {
        Idle(30); // the panel rises into place
        Shot("accomplished");
        EXPECT_EQ(Game->Menu.Screen, TMenuScreen::MissionAccomplished);
        WriteScript(Name + ".txt");
    }

    std::unique_ptr<TRoadPlanner> Planner;
    std::vector<TKeyTable> Recorded;
    std::string Name;
};

TEST_F(MissionDriveTest, DISABLED_Mission1TheFactoryGate) {
    Begin(1, 7);
    Shot("start");
    ASSERT_TRUE(DriveTo(192, 219));
    const int score = Game->Player->Score;
    ExpectAccomplished();
    EXPECT_EQ(score, 1000);
}

TEST_F(MissionDriveTest, DISABLED_Mission2TheControlPointsAgainstTheClock) {
    Begin(2, 6);
    for (int i = 13; i >= 0; --i) {
        SCOPED_TRACE(i);
        const TPoint place = Target(Game->Targets->Count() - 1);
        ASSERT_TRUE(DriveTo(place.X, place.Y));
        if (i == 10) {
            Shot("route");
        }
    }
    ExpectAccomplished();
    EXPECT_GT(Game->Player->Score, 3000);
}

TEST_F(MissionDriveTest, DISABLED_Mission4SweetsFromTheStation) {
    Begin(4, 6);
    ASSERT_TRUE(DriveTo(467, 151));
    ASSERT_EQ(Game->Menu.Screen, TMenuScreen::LoadingHerbsAndSugar);
    Idle(40);
    Shot("loading");
    Press(Key::Down);                    // from Load to the first counter
    for (const int count : {4, 6, 20}) { // Ecuador, Armenia, sugar
        for (int i = 0; i < count; ++i) {
            Press(Key::Right);
        }
        Press(Key::Down);
    }
    Shot("loaded");
    EXPECT_EQ(Game->Player->Load.Counters[0], 4);
    EXPECT_EQ(Game->Player->Load.Counters[1], 6);
    EXPECT_EQ(Game->Player->Load.Counters[3], 20);
    Press(Key::Enter); // Load
    ASSERT_FALSE(Game->Menu.IsOpen());
    ASSERT_TRUE(DriveTo(123, 466));
    ExpectAccomplished();
}

TEST_F(MissionDriveTest, DISABLED_Mission8BottlesFromTheMalls) {
    Begin(8, 6);                    // the Transit takes 30
    ASSERT_TRUE(DriveTo(276, 167)); // mall 3: 30 bottles
    ASSERT_EQ(Game->Player->Load.Counters[5], 30);
    Shot("loaded");
    ASSERT_TRUE(DriveTo(192, 219, [] { return Game->Delivered == 30; }));
    ASSERT_TRUE(DriveTo(120, 366)); // now mall 2: 20 bottles
    ASSERT_EQ(Game->Player->Load.Counters[5], 20);
    ASSERT_TRUE(DriveTo(192, 219, [] { return false; }));
    EXPECT_EQ(Game->Delivered, 50);
    ExpectAccomplished();
}

TEST_F(MissionDriveTest, DISABLED_Mission19FlyersForEveryRestaurant) {
    Begin(19, 1);
    while (!Game->Targets->AllReached() && !Stopped()) {
        // the nearest restaurant left
        int nearest = 0;
        float best = 1e9f;
        for (int i = 0; i < Game->Targets->Count(); ++i) {
            const TPoint p = Target(i);
            const float d = std::hypot(p.X - Game->Car->X, p.Y - Game->Car->Y);
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        const TPoint p = Target(nearest);
        ASSERT_TRUE(DriveTo(p.X, p.Y));
        if (Game->Targets->Count() == 6) {
            Shot("flyers");
        }
    }
    Idle(2);
    ExpectAccomplished();
}

// The wrong cargo back at the factory: the failed screen with the mission's own message.
TEST_F(MissionDriveTest, DISABLED_Mission4WithTheWrongCargoFails) {
    Begin(4, 6);
    ASSERT_TRUE(DriveTo(467, 151));
    Idle(40);
    Press(Key::Down);
    for (int i = 0; i < 3; ++i) {
        Press(Key::Right); // three pallets where four were ordered
    }
    Press(Key::Up);
    Press(Key::Enter);
    ASSERT_TRUE(DriveTo(123, 466));
    Idle(30);
    Shot("failed");
    EXPECT_EQ(Game->Menu.Screen, TMenuScreen::MissionFailed);
    EXPECT_EQ(std::string(Game->Player->ResultMessage[0]), "What a strange cargo!");
    Name = "mission4-failed";
    WriteScript(Name + ".txt");
}

} // namespace
} // namespace kestrany
