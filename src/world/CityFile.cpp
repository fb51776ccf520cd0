/*
 * Parse walks a byte buffer one record at a time. Each record is a 4-byte little-endian kind
 * followed by a payload whose layout the kind decides. TByteReader keeps the read offset and
 * throws EInOutError as soon as a record runs past the end. Every record, including those of
 * unknown kinds, is appended in file order, and the cell-map payload is also copied into the map's
 * words. Load reads the whole file into memory before parsing. PlacementColumn and PlacementRow
 * turn stored placements into grid cells using half-to-even rounding.
 */
#include "world/CityFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace kestrany {

namespace {

constexpr size_t NameFieldSize = 255;
constexpr size_t IgnoredPayload = 8;

// Reads little-endian values from the file's bytes; running off the end is a truncated record.
class TByteReader {
public:
    TByteReader(const std::vector<uint8_t>& bytes, const std::string& source)
        : Bytes(bytes), Source(source) {}

    bool AtEnd() const { return Offset >= Bytes.size(); }

    const uint8_t* Take(size_t count) {
        // The check is written as a subtraction so that it cannot overflow. Offset never passes
        // the buffer's size, because it only advances after the check succeeds.
        if (Bytes.size() - Offset < count)
            throw EInOutError("City file " + Source + ": record truncated at byte " +
                              std::to_string(Offset));
        const uint8_t* start = Bytes.data() + Offset;
        Offset += count;
        return start;
    }

    int32_t Int() {
        const uint8_t* p = Take(4);
        // The value is built from bytes lowest-first, so it does not depend on the host's byte
        // order: bytes 01 00 00 00 give 1.
        return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                                    uint32_t(p[3]) << 24);
    }

    float Single() {
        const int32_t bits = Int();
        float value;
        // The integer's bit pattern is copied into the float, so the value is read exactly as
        // stored.
        std::memcpy(&value, &bits, 4);
        return value;
    }

    // One length byte, then up to 254 characters; the rest of the 255 bytes is padding.
    std::string Name() {
        const uint8_t* field = Take(NameFieldSize);
        // The length byte is capped at 254 so that the string never reads past the 255-byte field:
        // a length byte of 255 yields 254 characters.
        const size_t length = std::min<size_t>(field[0], NameFieldSize - 1);
        return std::string(reinterpret_cast<const char*>(field + 1), length);
    }

private:
    const std::vector<uint8_t>& Bytes;
    const std::string& Source;
    size_t Offset = 0;
};

TPlacement ReadPlacement(TByteReader& in) {
    TPlacement place;
    place.Id = in.Int();
    place.X = in.Single();
    place.Y = in.Single();
    place.SizeA = in.Single();
    place.SizeB = in.Single();
    place.Rotation = in.Int();
    return place;
}

int RoundToInt(double value, const char* what) {
    const double rounded = std::nearbyint(value); // default mode: halves to even
    // The negated test also rejects NaN, because every comparison with NaN is false.
    if (!(rounded >= INT32_MIN && rounded <= INT32_MAX))
        throw EInOutError(std::string("City file placement: ") + what +
                          " does not fit a 32-bit integer");
    return static_cast<int>(rounded);
}

} // namespace

int PlacementColumn(const TPlacement& place) {
    return RoundToInt(place.X, "column");
}

int PlacementRow(const TPlacement& place) {
    // For example, Y = 10 and SizeB = 3 give row 511 - 10 - 3 = 498.
    const double row = 511.0 - RoundToInt(place.Y, "row") - RoundToInt(place.SizeB, "size");
    return RoundToInt(row, "row");
}

TCityFile TCityFile::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw EInOutError("City file " + path + " cannot be opened");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
    // Only a read failure is an error here, since reaching the end of the file is how the copy
    // stops.
    if (file.bad())
        throw EInOutError("City file " + path + " cannot be read");
    return Parse(bytes, path);
}

TCityFile TCityFile::Parse(const std::vector<uint8_t>& bytes, const std::string& sourceName) {
    TCityFile city;
    TByteReader in(bytes, sourceName);
    // A buffer that ends exactly on a record boundary stops cleanly, and an empty one yields no
    // records and an all-zero map.
    while (!in.AtEnd()) {
        TCityRecord record;
        record.Kind = in.Int();
        switch (record.Kind) {
        case CityRecordKind::Texture:
        case CityRecordKind::Model:
            record.Id = in.Int();
            record.Name = in.Name();
            break;
        case CityRecordKind::Tile:
        case CityRecordKind::Block:
            record.Place = ReadPlacement(in);
            break;
        case CityRecordKind::Building:
            record.Place = ReadPlacement(in);
            record.SolidFlag = in.Int();
            break;
        case CityRecordKind::CellMap:
            // The 1,048,576 bytes are copied straight into the map's words; Take throws before the
            // copy if fewer bytes remain.
            std::memcpy(city.Cells.Words().data(), in.Take(TCellMap::ByteSize), TCellMap::ByteSize);
            city.CellMapRead = true;
            break;
        case CityRecordKind::Ignored:
            in.Take(IgnoredPayload);
            break;
        default: // unknown kinds carry nothing: the next four bytes are the next kind
            break;
        }
        // Records of unknown kinds are kept too, so Records and Count still see them.
        city.AllRecords.push_back(std::move(record));
    }
    return city;
}

size_t TCityFile::Count(int32_t kind) const {
    return static_cast<size_t>(
        std::count_if(AllRecords.begin(), AllRecords.end(),
                      [kind](const TCityRecord& r) { return r.Kind == kind; }));
}

} // namespace kestrany
