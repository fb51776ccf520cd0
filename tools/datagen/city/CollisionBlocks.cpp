/*
 * Builds the map's blocking rectangles: water cells merged column by column into rectangles, plus
 * four one-cell strips along the map edges.
 */
#include "city/CollisionBlocks.h"

namespace datagen::city {

namespace {

constexpr int N = TCityGround::Size;

// Runs of water down each column, grown sideways while the next column has the same run.
std::vector<TCellRect> WaterRectangles(const TCityGround& ground) {
    std::vector<TCellRect> open, done;
    // x runs one past the last column, where there are no runs, so every rectangle still open
    // moves to done.
    for (int x = 0; x <= N; ++x) {
        std::vector<TCellRect> runs;
        for (int y = 0; x < N && y < N;) {
            if (ground.At(x, y).Land != TLand::Water) {
                ++y;
                continue;
            }
            const int start = y;
            while (y < N && ground.At(x, y).Land == TLand::Water)
                ++y;
            runs.push_back({x, x, start, y - 1});
        }
        std::vector<TCellRect> next;
        for (TCellRect& rect : open) {
            bool continued = false;
            for (TCellRect& run : runs)
                if (run.Y0 == rect.Y0 && run.Y1 == rect.Y1 && run.X0 == x) {
                    // A run extends an open rectangle only if its rows are identical: water at y
                    // 5..8 in columns 10 and 11 gives {10, 11, 5, 8}.
                    rect.X1 = x;
                    run.X0 = -1; // taken
                    continued = true;
                }
            (continued ? next : done).push_back(rect);
        }
        for (const TCellRect& run : runs)
            if (run.X0 == x)
                next.push_back(run);
        open = std::move(next);
    }
    return done;
}

} // namespace

std::vector<TCellRect> CollisionBlocks(const TCityGround& ground) {
    std::vector<TCellRect> blocks = WaterRectangles(ground);
    // The side columns span the full height, while the top and bottom rows skip columns 0 and N -
    // 1 so that no corner is covered twice.
    blocks.push_back({0, 0, 0, N - 1});
    blocks.push_back({N - 1, N - 1, 0, N - 1});
    blocks.push_back({1, N - 2, 0, 0});
    blocks.push_back({1, N - 2, N - 1, N - 1});
    return blocks;
}

} // namespace datagen::city
