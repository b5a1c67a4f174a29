#pragma once

#include <functional>
#include <vector>

#include "common/Basics.h"

/// Lays items out along a line or over a grid and hands each centre to a callback, in the caller's local units.
/// Rows are the outer loop. An offset01 of 0 starts a layout at 0 and 0.5 centres it on 0. Where the i-th of n
/// items sits at i / (n - 1) of the way, a single item sits in the middle.
namespace CodeBase::GenerationExtensions {

using PlaceAt = std::function<void(float centre)>;
using PlaceSized = std::function<void(float centre, float size)>;
using PlacePoint = std::function<void(Vec2 point)>;
using PlaceCell = std::function<void(Vec2 centre, Vec2 size)>;

/// Equal segments with spacing between them.
void IterateSegments(int count, float segmentLength, float spacing, float offset01, const PlaceAt& action);
/// Segments of the given sizes, in order.
void IterateSegments(const std::vector<float>& sizes, float spacing, float offset01, const PlaceSized& action);
/// Equal segments that fill `maxLength` less the margins at both ends.
void IterateSegments(int count, float maxLength, float spacing, float margin, float offset01, const PlaceSized& action);
/// One segment of the form above.
void CalculateSegment(int segmentIndex, int count, float maxLength, float spacing, float margin, float offset01,
                      float& segmentPosition, float& segmentLength);
/// Segments that share `maxLength` less spacing and margins by weight; equally when all weights are 0.
void IterateSegments(const std::vector<float>& weights, float maxLength, float spacing, float margin, float offset01,
                     const PlaceSized& action);

void IterateGrid(int rows, int cols, float cellWidth, float cellHeight, float spacingWidth, float spacingHeight,
                 float offsetWidth01, float offsetHeight01, const PlacePoint& action);
/// Cells that fill the grid less its margins.
void IterateGridExpand(int rows, int cols, float gridWidth, float gridHeight, float marginWidth, float marginHeight,
                       float offsetWidth01, float offsetHeight01, const PlaceCell& action);
/// Spots centred on 0. A single row lies at y = spacingHeight and a single column at x = spacingWidth.
void IterateSpots(int rows, int cols, float spacingWidth, float spacingHeight, const PlacePoint& action);
/// Spots spread over the grid less its margins. A single row lies at y = gridHeight, which sets the height of a
/// single row of items.
void IterateSpots(int rows, int cols, float gridWidth, float gridHeight, float marginWidth, float marginHeight,
                  const PlacePoint& action);

}  // namespace CodeBase::GenerationExtensions
