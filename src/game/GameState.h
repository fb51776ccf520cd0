// TGameState: the game driver's states, and the rule which state may follow which.
// The rule is pure so it can be checked without a window; TGameEngine::SetGameState applies it
// and then runs the actions of the state entered.
#pragma once

#include <cstdint>
#include <string>

namespace kestrany {

enum TGameState : std::uint8_t {
    gsNone = 0,        // after construction, before the first transition
    gsIntroScreen = 1, // title screen with the two logos; the main menu can be opened
    gsIntroScene = 2,  // intro story of the chosen character, page by page
    gsStartGame = 3,   // transient: loads the world, then passes on to gsInGame
    gsInGame = 4,      // driving
    gsInMap = 5,       // full-screen city map, the world frozen
    gsOutroScene = 6,  // outro story of the chosen character
    gsQuit = 7,        // Run returns
};

inline constexpr int GameStateCount = 8;

// Whether `to` may follow `from` (to != from; the same state is never a transition).
constexpr bool IsAllowedTransition(TGameState from, TGameState to) {
    switch (to) {
    case gsIntroScreen:
        return from == gsNone;
    case gsIntroScene:
        return from == gsIntroScreen;
    case gsStartGame:
        return from == gsIntroScreen || from == gsIntroScene || from == gsInGame;
    case gsInGame:
        return from == gsStartGame || from == gsInMap || from == gsOutroScene;
    case gsInMap:
        return from == gsInGame;
    case gsOutroScene:
        return from == gsInGame;
    case gsQuit:
        return true;
    case gsNone:
        return false;
    }
    return false;
}

inline const char* GameStateName(TGameState state) {
    static const char* const names[GameStateCount] = {
        "gsNone",   "gsIntroScreen", "gsIntroScene", "gsStartGame",
        "gsInGame", "gsInMap",       "gsOutroScene", "gsQuit",
    };
    return state < GameStateCount ? names[state] : "gsUnknown";
}

// The message of a forbidden transition into `to`.
inline std::string InvalidPreviousStateMessage(TGameState to) {
    return std::string(GameStateName(to)) + ": Invalid previous state.";
}

} // namespace kestrany
