// TRoadsideRecovery: R while driving puts a stuck or overturned car back on its wheels on the
// nearest street cell, heading along the street (world/CarRecovery.h), clear of buildings.
//
// It costs 25 points of score, the price the game already charges for a knocked-down
// pedestrian, shown by the same rising "-25" label where the car lands: every mission keeps a
// score (not every one runs a clock), the player knows the label, and it is small against what
// a mission pays (hundreds to thousands) but keeps R from being a free brake or teleport. The
// car also loses whatever speed it had.
//
// Ownership: the game driver owns one; it owns the last label and lists it with the car's host
// while it shows (the host outlives it).
#pragma once

#include "engine/List.h"

#include <cstdint>
#include <memory>
#include <span>

namespace kestrany {

class TCar;
class TCarHost;
class TMeshGrid;
class TPlayerData;
class TScoreSprite;
class TVehicle;

class TRoadsideRecovery {
public:
    static constexpr std::int32_t ScoreCost = 25;

    TRoadsideRecovery();
    ~TRoadsideRecovery(); // takes the label off the host's list
    TRoadsideRecovery(const TRoadsideRecovery&) = delete;
    TRoadsideRecovery& operator=(const TRoadsideRecovery&) = delete;

    void PutBack(TCar& car, TPlayerData& player, std::span<const std::uint32_t> cellMap,
                 const TMeshGrid& buildings, const TList<TVehicle>& vehicles);

private:
    void ReleaseLabel();

    std::unique_ptr<TScoreSprite> Label;
    TCarHost* LabelHost = nullptr;
};

} // namespace kestrany
