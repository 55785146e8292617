// A tile set over a large picture cut into a grid of square textures
// (owned), indexed [column][row]; each tile lies inside one square. A tile
// whose square would be outside the grid, or which crosses its square's
// edge, draws nothing.
#pragma once

#include <vector>

#include "engine/quorvelsoft/graphics/ITiles.h"

namespace qv {

class TilesSplitGroup : public ITiles {
public:
    TilesSplitGroup(const std::string& name, unsigned int count, int columns, int rows, int squareSize);
    ~TilesSplitGroup() override;

    void beginDraw(Graphics2D& g) override;
    void drawTile(Graphics2D& g, unsigned int index, float x, float y, int transform) override;
    void drawTileScaled(Graphics2D& g, unsigned int index, float x, float y, float w, float h,
                        int transform) override;
    void endDraw(Graphics2D& g) override;
    uint64_t getMemorySize() override;
    void unload() override;
    void restore() override;
    void buildBuffer() override;

    // Takes ownership; false (and the texture deleted) outside the grid.
    bool setSquare(int column, int row, QVTexture2D* texture);
    QVTexture2D* getSquare(int column, int row) const;
    int getColumns() const { return columns; }
    int getRows() const { return rows; }
    int getSquareSize() const { return squareSize; }

    // The square of a tile and its position inside it; false when the tile
    // starts at a negative position, falls outside the grid or crosses its
    // square's edge.
    bool locateTile(unsigned int index, int* column, int* row, float* localX, float* localY) const;

private:
    QVTexture2D* textureForTile(unsigned int index) const;

    std::vector<QVTexture2D*> squares;
    int columns;
    int rows;
    int squareSize;
};

}  // namespace qv
