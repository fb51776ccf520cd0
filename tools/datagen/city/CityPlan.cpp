// The street plan of Kestrany as data: every street, square, named site and lane-loop block.
#include "city/CityPlan.h"

namespace datagen::city {

// Each table is a function-local static, built on the first call even when first calls run
// concurrently, and kept until program exit, so callers may hold the returned const reference.
const std::vector<TStreet>& Streets() {
    // Every entry's Lanes has exactly Hi - Lo + 1 letters. South Street, rows 127..130 with
    // "EEWW", has rows 127 and 128 eastbound and rows 129 and 130 westbound over x 92..213.
    // Extents reach into the streets they meet. Weir Lane, columns 132..133, runs from y 127,
    // South Street's lowest row, to y 193, Brewery Street's highest row. Streets may share rows
    // over separate spans, as Garden Street and Canal Street do on rows 215..216.
    static const std::vector<TStreet> table{
        {"South Street", true, 127, 130, 92, 213, "EEWW"},
        {"Station Street", true, 139, 142, 207, 417, "EEWW"},
        {"Main Street", false, 207, 213, 127, 489, "SSTTTNN"},
        {"Western Avenue", false, 92, 93, 127, 401, "SN"},
        {"Ring Avenue", true, 398, 401, 66, 495, "EEWW"},
        {"North Road", true, 488, 489, 66, 495, "EW"},
        {"Riverside", false, 492, 495, 134, 489, "SSNN"},
        {"Station Road", false, 94, 95, 398, 489, "SN"},
        {"West Boulevard", true, 289, 290, 92, 213, "EW"},
        {"Spa Boulevard", true, 291, 295, 207, 401, "EEMWW"},
        {"Factory Street", true, 239, 241, 92, 313, "EMW"},
        {"Colonnade Street", false, 312, 313, 139, 398, "SN"},
        {"Spa Street", false, 145, 146, 127, 401, "SN"},
        {"West Quay", false, 398, 401, 259, 309, "SSNN"},
        {"Mill Street", true, 144, 145, 131, 213, "EW"},
        {"Brewery Street", true, 192, 193, 92, 213, "EW"},
        {"Garden Street", true, 215, 216, 92, 146, "EW"},
        {"School Lane", false, 113, 114, 192, 241, "SN"},
        {"Weir Lane", false, 132, 133, 127, 193, "SN"},
        {"Maltings Lane", false, 184, 185, 144, 193, "SN"},
        {"Lime Street", true, 276, 277, 92, 213, "EW"},
        {"Poplar Lane", false, 167, 168, 239, 290, "SN"},
        {"Lodge Street", true, 314, 315, 92, 213, "EW"},
        {"Chapel Lane", false, 178, 179, 289, 401, "SN"},
        {"Vicarage Street", true, 355, 356, 145, 213, "EW"},
        {"Corn Lane", true, 365, 366, 92, 146, "EW"},
        {"Cross Lane", false, 122, 123, 365, 401, "SN"},
        {"Old Town Street", false, 130, 131, 398, 449, "SN"},
        {"Tanners Lane", true, 429, 430, 130, 164, "EW"},
        {"Chantry Lane", false, 140, 141, 429, 449, "SN"},
        {"Castle Street", true, 448, 449, 94, 213, "EW"},
        {"Potters Lane", false, 163, 164, 398, 475, "SN"},
        {"Old Town Lane", false, 176, 178, 398, 489, "SMN"},
        {"Bakers Lane", false, 134, 135, 448, 475, "SN"},
        {"Cooper Street", true, 461, 462, 134, 178, "EW"},
        {"Upper Street", true, 474, 475, 134, 213, "EW"},
        {"Orchard Lane", true, 376, 377, 66, 93, "EW"},
        {"Rail Lane", false, 66, 67, 376, 401, "SN"},
        {"Gate Lane", true, 437, 438, 163, 178, "EW"},
        {"Brook Street", true, 153, 154, 207, 417, "EW"},
        {"Tower Street", false, 263, 264, 139, 204, "SN"},
        {"Weaver Street", true, 166, 167, 263, 313, "EW"},
        {"Bridge Street", true, 179, 180, 207, 495, "EW"},
        {"Hospital Street", true, 203, 204, 207, 495, "EW"},
        {"Linden Avenue", false, 241, 242, 203, 295, "SN"},
        {"Baker Street", false, 270, 271, 203, 295, "SN"},
        {"Market Street", true, 259, 260, 241, 401, "EW"},
        {"Fountain Lane", true, 281, 282, 241, 271, "EW"},
        {"Hotel Street", true, 313, 316, 207, 313, "EEWW"},
        {"Square Street", true, 331, 332, 207, 313, "EW"},
        {"Park Lane", false, 259, 260, 291, 316, "SN"},
        {"Academy Lane", false, 230, 231, 313, 332, "SN"},
        {"Church Street", false, 265, 266, 313, 332, "SN"},
        {"Square East", false, 261, 262, 331, 367, "SN"},
        {"Theatre Street", true, 366, 367, 207, 379, "EW"},
        {"Cloister Lane", false, 292, 293, 366, 401, "SN"},
        {"Elm Avenue", false, 241, 242, 366, 489, "SN"},
        {"Spring Street", true, 452, 453, 207, 379, "EW"},
        {"Vineyard Lane", false, 286, 287, 398, 489, "SN"},
        {"Cinema Street", false, 325, 327, 398, 453, "SMN"},
        {"Hillside Lane", false, 329, 330, 452, 489, "SN"},
        {"Clinic Lane", false, 324, 325, 203, 228, "SN"},
        {"Customs Road", true, 227, 228, 312, 449, "EW"},
        {"Pier Lane", false, 399, 400, 153, 260, "SN"},
        {"East Avenue", false, 415, 417, 139, 256, "SMN"},
        {"Dock Street", false, 448, 449, 157, 265, "SN"},
        {"Canal Street", true, 215, 216, 448, 495, "EW"},
        {"Harbour Street", true, 308, 309, 312, 495, "EW"},
        {"Quay Lane", false, 341, 342, 291, 309, "SN"},
        {"Sailor Lane", false, 323, 324, 308, 340, "SN"},
        {"Lake Street", true, 339, 340, 312, 495, "EW"},
        {"Anchor Street", false, 378, 379, 308, 489, "SN"},
        {"Beacon Lane", false, 361, 362, 339, 401, "SN"},
        {"Mast Lane", false, 433, 434, 308, 401, "SN"},
        {"Ferry Lane", false, 469, 470, 339, 401, "SN"},
        {"Mall Street", true, 382, 383, 378, 495, "EW"},
        {"Screen Lane", true, 413, 414, 325, 379, "EW"},
        {"Plum Street", true, 411, 412, 378, 495, "EW"},
        {"Hop Street", true, 447, 448, 378, 495, "EW"},
        {"Lantern Lane", false, 420, 421, 398, 489, "SN"},
        {"Rope Lane", false, 460, 461, 398, 489, "SN"},
        {"Pilot Lane", false, 475, 476, 398, 489, "SN"},
        {"Tannery Lane", false, 352, 353, 139, 204, "SN"},
        {"Sluice Lane", false, 356, 357, 227, 295, "SN"},
        {"Mint Lane", false, 352, 353, 398, 453, "SN"},
        {"Quay Street", true, 254, 255, 399, 449, "EW"},
        {"Wharf Street", true, 262, 263, 448, 495, "EW"},
        {"Square North", true, 157, 158, 415, 495, "EW"},
    };
    return table;
}

// A curved street gives no lane letters, only a centre-line polyline and a carriageway width, both
// in fractional cell units. Old Mill Road climbs from (146.5, 145.5) to (207.0, 192.5), a diagonal
// running north-east.
const std::vector<TCurvedStreet>& CurvedStreets() {
    // Park Drive starts at (215.5, 313.0) heading almost straight south and ends heading mostly
    // east at (237.5, 298.5).
    static const std::vector<TCurvedStreet> table{
        {"Old Mill Road", {{146.5f, 145.5f}, {178.0f, 168.0f}, {207.0f, 192.5f}}, 2.8f},
        {"Park Drive",
         {{215.5f, 313.0f},
          {215.8f, 308.0f},
          {218.5f, 304.0f},
          {223.5f, 301.3f},
          {230.0f, 299.8f},
          {237.5f, 298.5f}},
         2.6f},
    };
    return table;
}

// Areas are inclusive cell rectangles. Station Square, x 418..474 and y 134..156, is therefore 57
// by 23 cells by Width() and Height().
const std::vector<TPlaza>& Plazas() {
    // Several plazas border sites. North Quay spans exactly the basin's columns 402..441 on rows
    // 303..307, just north of its rows 266..302, and South Quay, rows 256..265, lies just south of
    // it. South Quay corner fills x 442..447, y 266..271, east of the basin and below the canal's
    // first row, 272. Station Square begins just north of the station building's rows 114..133.
    static const std::vector<TPlaza> table{
        {"Station Square", TPlazaKind::Square, {418, 474, 134, 156}},
        {"South Quay", TPlazaKind::Quay, {401, 447, 256, 265}},
        {"South Quay corner", TPlazaKind::Quay, {442, 447, 266, 271}},
        {"North Quay", TPlazaKind::Quay, {402, 441, 303, 307}},
        {"Town Square", TPlazaKind::Square, {214, 257, 333, 352}},
        {"Colonnade Promenade", TPlazaKind::Square, {261, 311, 296, 299}},
        {"Park Gate", TPlazaKind::Square, {237, 249, 296, 300}},
        {"Hotel forecourt", TPlazaKind::Forecourt, {212, 221, 317, 320}},
        {"Velmirka main yard", TPlazaKind::Yard, {182, 206, 210, 228}},
        {"South-west works yard", TPlazaKind::Yard, {100, 124, 131, 146}},
        {"North-west works yard", TPlazaKind::Yard, {100, 133, 459, 478}},
        {"Theatre Square", TPlazaKind::Square, {300, 311, 333, 340}},
        {"Hospital forecourt", TPlazaKind::Forecourt, {285, 297, 205, 213}},
        {"Mill car park", TPlazaKind::CarPark, {314, 326, 143, 152}},
        {"Station St petrol", TPlazaKind::Forecourt, {337, 346, 143, 147}},
        {"Chapel Lane petrol", TPlazaKind::Forecourt, {180, 190, 301, 308}},
        {"Station Rd forecourt", TPlazaKind::Forecourt, {84, 93, 402, 430}},
        {"Ring Ave service W", TPlazaKind::Forecourt, {72, 80, 389, 397}},
        {"Ring Ave service N", TPlazaKind::Forecourt, {255, 264, 402, 407}},
        {"Hillside service", TPlazaKind::Yard, {339, 348, 454, 466}},
        {"Lake St service", TPlazaKind::Forecourt, {343, 352, 341, 350}},
        {"Pilot Lane service", TPlazaKind::Forecourt, {470, 474, 456, 464}},
        {"Orchard St petrol", TPlazaKind::Forecourt, {441, 450, 402, 410}},
        {"Little Square", TPlazaKind::Square, {132, 141, 405, 415}},
        {"Restaurant car park", TPlazaKind::CarPark, {243, 249, 242, 248}},
        {"South Street service", TPlazaKind::Forecourt, {123, 132, 131, 134}},
        {"Spa car park", TPlazaKind::CarPark, {314, 332, 282, 290}},
    };
    return table;
}

const std::vector<TSite>& Sites() {
    // Site rectangles may overlap. Railway south and Railway west share the square x 52..59, y
    // 104..111. UnitFor in GroundTiling treats rail at x < 60 as the west line, which covers
    // exactly columns 52..59, corner included.
    static const std::vector<TSite> table{
        {"River Velma", TSiteKind::Water, {497, 511, 0, 511}},
        {"Harbour basin", TSiteKind::Water, {402, 441, 266, 302}},
        {"Harbour canal", TSiteKind::Water, {442, 496, 272, 292}},
        {"Railway south", TSiteKind::Railway, {52, 511, 104, 111}},
        {"Railway west", TSiteKind::Railway, {52, 59, 104, 511}},
        {"Main station building", TSiteKind::Station, {418, 474, 114, 133}},
        {"North-west station", TSiteKind::Station, {62, 83, 405, 440}},
        {"Velmirka main works", TSiteKind::Factory, {169, 206, 194, 238}},
        {"South-west works", TSiteKind::Factory, {96, 130, 131, 160}},
        {"North-west works", TSiteKind::Factory, {96, 133, 450, 487}},
        {"Spa Park", TSiteKind::Park, {214, 258, 296, 312}},
        {"Hospital", TSiteKind::Hospital, {272, 311, 205, 238}},
        {"Mall south", TSiteKind::Mall, {265, 311, 155, 165}},
        {"Mall west", TSiteKind::Mall, {94, 121, 367, 397}},
        {"Mall north-east", TSiteKind::Mall, {435, 468, 384, 397}},
        {"Grand Hotel", TSiteKind::Hotel, {214, 229, 317, 330}},
        {"Town Hall", TSiteKind::TownHall, {214, 257, 353, 365}},
    };
    return table;
}

const std::vector<TCellRect>& LoopBlocks() {
    // Some blocks coincide with site grounds. L2 is the Grand Hotel's rectangle and L6 the
    // Hospital's. L19 spans Town Square plus the Town Hall grounds, y 333..365, widened to x 260.
    static const std::vector<TCellRect> table{
        {214, 240, 242, 290}, // L1
        {214, 229, 317, 330}, // L2
        {214, 262, 155, 178}, // L3
        {265, 311, 168, 178}, // L4
        {243, 269, 283, 290}, // L5
        {272, 311, 205, 238}, // L6
        {326, 398, 205, 226}, // L7
        {401, 414, 155, 178}, // L8
        {272, 311, 242, 258}, // L9
        {115, 144, 194, 214}, // L10
        {94, 112, 217, 238},  // L11
        {147, 166, 242, 275}, // L12
        {180, 206, 316, 354}, // L13
        {147, 177, 316, 354}, // L14
        {179, 206, 402, 447}, // L15
        {142, 162, 431, 447}, // L16
        {132, 162, 402, 428}, // L17
        {243, 285, 454, 487}, // L18
        {214, 260, 333, 365}, // L19
        {232, 264, 317, 330}, // L20
        {261, 311, 296, 312}, // L21
        {288, 328, 454, 487}, // L22
        {328, 351, 415, 451}, // L23
        {380, 432, 310, 338}, // L24
        {435, 468, 341, 381}, // L25
        {462, 474, 413, 446}, // L26
        {450, 491, 205, 214}, // L27
        {422, 459, 413, 446}, // L28
        {418, 447, 205, 226}, // L29
    };
    return table;
}

const std::vector<TCellRect>& BuiltUpAreas() {
    // The first rectangle starts at y 112, just north of Railway south's rows 104..111, and ends
    // at x 496, just west of River Velma from 497. The second reaches west only to x 60, beside
    // Railway west's columns 52..59, for y 370..495.
    static const std::vector<TCellRect> table{{91, 496, 112, 495}, {60, 90, 370, 495}};
    return table;
}

} // namespace datagen::city
