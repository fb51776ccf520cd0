/*
 * Builds city-file bytes with TCityBytes and feeds them to TCityFile::Parse. The tests check that
 * every record kind comes back in file order, that short input of any kind raises EInOutError, and
 * how a placement's X and Y are turned into a grid column and row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "world/CityFile.h"
#include "world/CityFileBytes.h"

using namespace kestrany;

namespace {} // namespace

TEST(CityFile, ReadsEveryKindInFileOrder) {
    TCityBytes file;
    // The length byte, 11, matches the name; the rest of the 254-byte field is padded with '#'.
    file.Int(CityRecordKind::Texture).Int(3).Name("asphalt.bmp", 11);
    file.Int(CityRecordKind::Model).Int(14).Name("lamp.3ds", 8);
    file.Placement(CityRecordKind::Tile, 3, 2, 500, 4, 4, 1);
    file.Placement(CityRecordKind::Building, 14, 7, 490, 1, 1, 3).Int(0x100); // low byte 0
    file.Placement(CityRecordKind::Block, 0, 0.5f, 10.25f, 3, 2, 0);
    // An Ignored record carries two ints after its kind, and both are read past.
    file.Int(CityRecordKind::Ignored).Int(-1).Int(-2);
    file.Int(77); // unknown kind: nothing follows
    // The cell map is 512 by 512 ints. The outer loop index comes first, so At(3, 7) reads 3 *
    // 1000 + 7 = 3007.
    file.Int(CityRecordKind::CellMap);
    for (int a = 0; a < 512; ++a)
        for (int b = 0; b < 512; ++b)
            file.Int(a * 1000 + b);

    const TCityFile city = TCityFile::Parse(file.Bytes, "test");
    const auto& r = city.Records();
    // Eight records in all: texture, model, tile, building, block, ignored, the unknown kind 77
    // and the cell map.
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[0].Name, "asphalt.bmp"); // the padding beyond the length is ignored
    EXPECT_EQ(r[0].Id, 3);
    EXPECT_EQ(r[1].Name, "lamp.3ds");
    EXPECT_EQ(r[2].Place.Rotation, 1);
    EXPECT_EQ(r[3].Place.Id, 14);
    EXPECT_FALSE(r[3].IsSolid());
    EXPECT_FLOAT_EQ(r[4].Place.Y, 10.25f);
    EXPECT_EQ(r[5].Kind, CityRecordKind::Ignored);
    EXPECT_EQ(r[6].Kind, 77);
    EXPECT_EQ(city.Count(CityRecordKind::Tile), 1u);
    ASSERT_TRUE(city.HasCellMap());
    EXPECT_EQ(city.CellMap().At(3, 7), 3007u);
    EXPECT_EQ(city.CellMap().At(511, 510), 511510u);
}

TEST(CityFile, TruncatedRecordsAreInputErrors) {
    TCityBytes whole;
    whole.Placement(CityRecordKind::Building, 1, 10, 20, 2, 2, 0).Int(1);
    // The cuts fall inside the kind, just after it, inside the floats, and one byte before the
    // trailing solid flag; each one has to throw.
    for (size_t cut : {size_t(2), size_t(4), size_t(20), whole.Bytes.size() - 1}) {
        std::vector<uint8_t> bytes(whole.Bytes.begin(), whole.Bytes.begin() + long(cut));
        EXPECT_THROW(TCityFile::Parse(bytes, "cut"), EInOutError) << "cut at " << cut;
    }
    TCityBytes shortMap;
    // A single int follows the kind where 512 * 512 ints are needed.
    shortMap.Int(CityRecordKind::CellMap).Int(5);
    EXPECT_THROW(TCityFile::Parse(shortMap.Bytes, "map"), EInOutError);
    TCityBytes shortName;
    shortName.Int(CityRecordKind::Texture).Int(1);
    // Only the length byte is present, with none of the 254 bytes of name room.
    shortName.Bytes.push_back(3);
    EXPECT_THROW(TCityFile::Parse(shortName.Bytes, "name"), EInOutError);
    EXPECT_THROW(TCityFile::Load("/nonexistent/city.tmf"), EInOutError);
}

TEST(CityFile, PlacementCellsRoundHalvesToEven) {
    struct TCase {
        float X, Y, SizeB;
        int Column, Row;
    };
    // The column is X rounded half to even, and the row is 511 minus Y rounded half to even minus
    // SizeB. For example, 504.5 rounds to 504, so 511 - 504 - 4 = 3; 490.6 rounds to 491, so 511 -
    // 491 - 1 = 19.
    const std::vector<TCase> cases{
        {2, 504, 4, 2, 3},       // a size-4 tile with its lower edge on world row 3
        {2.5f, 504.5f, 4, 2, 3}, // halves go to the even neighbour
        {3.5f, 502.5f, 4, 4, 5},
        {7.4f, 490.6f, 1, 7, 19},
    };
    for (const TCase& c : cases) {
        TPlacement place;
        place.X = c.X;
        place.Y = c.Y;
        place.SizeB = c.SizeB;
        EXPECT_EQ(PlacementColumn(place), c.Column) << c.X;
        EXPECT_EQ(PlacementRow(place), c.Row) << c.Y;
    }
    TPlacement huge;
    // Both a row that cannot fit an int and a NaN are rejected with EInOutError instead of
    // producing a row.
    huge.Y = 1e20f;
    EXPECT_THROW(PlacementRow(huge), EInOutError);
    huge.Y = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(PlacementRow(huge), EInOutError);
}
