/*
 * Checks the game-state rule against a complete table of allowed transitions, and checks the exact
 * text given for a forbidden one. Allowed holds 17 pairs: ten between the screens plus one into
 * gsQuit from each of the seven other states. Any other pair of distinct states must be refused.
 */
#include "game/GameState.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace kestrany {
namespace {

// Every allowed (previous, new) pair; all other pairs of different states are forbidden.
const std::set<std::pair<TGameState, TGameState>> Allowed = {
    {gsNone, gsIntroScreen},
    {gsIntroScreen, gsIntroScene},
    {gsIntroScreen, gsStartGame},
    {gsIntroScene, gsStartGame},
    {gsInGame, gsStartGame},
    {gsStartGame, gsInGame},
    {gsInMap, gsInGame},
    {gsOutroScene, gsInGame},
    {gsInGame, gsInMap},
    {gsInGame, gsOutroScene},
    {gsNone, gsQuit},
    {gsIntroScreen, gsQuit},
    {gsIntroScene, gsQuit},
    {gsStartGame, gsQuit},
    {gsInGame, gsQuit},
    {gsInMap, gsQuit},
    {gsOutroScene, gsQuit},
};

TEST(GameStateRule, EveryPairIsAllowedOrForbiddenAsTheTableSays) {
    // Walks every ordered pair of state values from 0 to GameStateCount − 1, skipping same-state
    // pairs, which are no transition at all.
    for (int from = 0; from < GameStateCount; ++from) {
        for (int to = 0; to < GameStateCount; ++to) {
            if (from == to) {
                continue;
            }
            const auto pair = std::make_pair(TGameState(from), TGameState(to));
            // A pair missing from Allowed, such as gsInMap to gsStartGame, must be refused; a
            // failure names both states.
            EXPECT_EQ(IsAllowedTransition(pair.first, pair.second), Allowed.count(pair) == 1)
                << GameStateName(pair.first) << " -> " << GameStateName(pair.second);
        }
    }
}

TEST(GameStateRule, ForbiddenTransitionsNameTheNewState) {
    struct Case {
        TGameState To;
        const char* Message;
    };
    // Each message is the new state's name followed by the same fixed text; gsNone and gsQuit have
    // no case here.
    for (const Case& c : {Case{gsIntroScreen, "gsIntroScreen: Invalid previous state."},
                          Case{gsIntroScene, "gsIntroScene: Invalid previous state."},
                          Case{gsStartGame, "gsStartGame: Invalid previous state."},
                          Case{gsInGame, "gsInGame: Invalid previous state."},
                          Case{gsInMap, "gsInMap: Invalid previous state."},
                          Case{gsOutroScene, "gsOutroScene: Invalid previous state."}}) {
        EXPECT_EQ(InvalidPreviousStateMessage(c.To), c.Message);
    }
}

} // namespace
} // namespace kestrany
