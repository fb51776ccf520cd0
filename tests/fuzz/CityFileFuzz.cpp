// Any bytes through the city file parser: it must read them into records or raise its input
// error, and every placement it keeps must either place on the grid or raise that same error.
#include "engine/FileReading.h"
#include "world/CityFile.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrany;
    const std::vector<std::uint8_t> bytes(data, data + size);
    try {
        const TCityFile city = TCityFile::Parse(bytes, "fuzz.tmf");
        std::size_t counted = 0;
        for (const int32_t kind :
             {CityRecordKind::Texture, CityRecordKind::Model, CityRecordKind::Tile,
              CityRecordKind::Building, CityRecordKind::Block, CityRecordKind::CellMap,
              CityRecordKind::Ignored}) {
            counted += city.Count(kind);
        }
        // Every record starts with a four-byte kind, so no file can hold more than size / 4.
        if (city.Records().size() > size / 4 || counted > city.Records().size())
            std::abort();
        if (city.HasCellMap() != (city.Count(CityRecordKind::CellMap) > 0))
            std::abort();
        for (const TCityRecord& record : city.Records()) {
            if (record.Name.size() > 254)
                std::abort();
            try {
                PlacementColumn(record.Place);
                PlacementRow(record.Place);
            } catch (const EInOutError&) {
            }
        }
    } catch (const EInOutError&) {
    }
    return 0;
}
