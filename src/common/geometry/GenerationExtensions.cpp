/*
 * Computes centres for rows, grids and spots and passes them to the callback at once, storing no
 * state between calls. The equal layouts find the first and last centre and interpolate between
 * them, while the sized and weighted ones walk a cursor along the line. An offset01 shifts the
 * whole layout back by that share of its total length, margins included.
 */
#include "common/geometry/GenerationExtensions.h"

#include <numeric>

namespace CodeBase::GenerationExtensions {

namespace {

/// How far along its row the i-th of n items sits.
float Fraction(int i, int n) { return n == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(n - 1); }

// For lo = -4, hi = 4 and n = 5, item 3 sits at 3/4 of the way, which is 2.
float Along(float lo, float hi, int i, int n) { return lo + (hi - lo) * Fraction(i, n); }

}  // namespace

// Three segments of length 2 with spacing 1 and offset01 0.5 have a total of 8, so lo is -3, hi is
// 3 and the centres are -3, 0 and 3.
void IterateSegments(int count, float segmentLength, float spacing, float offset01, const PlaceAt& action) {
    const float total = static_cast<float>(count) * segmentLength + static_cast<float>(count - 1) * spacing;
    const float lo = segmentLength / 2 - total * offset01;
    const float hi = total - segmentLength / 2 - total * offset01;
    for (int i = 0; i < count; ++i) action(Along(lo, hi, i, count));
}

void IterateSegments(const std::vector<float>& sizes, float spacing, float offset01, const PlaceSized& action) {
    const float sum = std::accumulate(sizes.begin(), sizes.end(), 0.0f);
    // The size becomes a signed int before 1 is taken off, since an unsigned 0 would wrap round
    // for an empty list.
    const float total = sum + static_cast<float>(static_cast<int>(sizes.size()) - 1) * spacing;
    float cursor = 0;
    for (const float size : sizes) {
        // The cursor is the near edge of the segment, so half its size leads to the centre. Sizes
        // 1 and 3 with spacing 1 and offset01 0 give centres 0.5 and 3.5.
        action(cursor + size / 2 - total * offset01, size);
        cursor += size + spacing;
    }
}

// Needs a count of at least 1, as the free length is divided by it. With count 4, maxLength 10,
// spacing 1, margin 0.5 and offset01 0, the length is (10 - 3 - 1) / 4 = 1.5 and the centres run
// from 1.25 to 8.75 in steps of 2.5, which is length plus spacing.
void CalculateSegment(int segmentIndex, int count, float maxLength, float spacing, float margin, float offset01,
                      float& segmentPosition, float& segmentLength) {
    segmentLength = (maxLength - static_cast<float>(count - 1) * spacing - 2 * margin) / static_cast<float>(count);
    const float lo = segmentLength / 2 + margin - maxLength * offset01;
    const float hi = maxLength - margin - segmentLength / 2 - maxLength * offset01;
    segmentPosition = Along(lo, hi, segmentIndex, count);
}

void IterateSegments(int count, float maxLength, float spacing, float margin, float offset01,
                     const PlaceSized& action) {
    for (int i = 0; i < count; ++i) {
        float position = 0;
        float length = 0;
        CalculateSegment(i, count, maxLength, spacing, margin, offset01, position, length);
        action(position, length);
    }
}

void IterateSegments(const std::vector<float>& weights, float maxLength, float spacing, float margin, float offset01,
                     const PlaceSized& action) {
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    const auto n = static_cast<float>(weights.size());
    const float free = maxLength - (n - 1) * spacing - 2 * margin;
    // Starts past the near margin; the far one is kept because the free length already leaves out
    // both.
    float cursor = margin;
    for (const float weight : weights) {
        // The zero test avoids dividing by the sum. Weights 1 and 3 with maxLength 10, spacing 1
        // and margin 0.5 share 8 as lengths 2 and 6, with centres 1.5 and 6.5 before the offset.
        const float length = sum == 0 ? free / n : free * weight / sum;
        action(cursor + length / 2 - maxLength * offset01, length);
        cursor += length + spacing;
    }
}

void IterateGrid(int rows, int cols, float cellWidth, float cellHeight, float spacingWidth, float spacingHeight,
                 float offsetWidth01, float offsetHeight01, const PlacePoint& action) {
    // The column centres are worked out once and reused for each row.
    std::vector<float> xs;
    IterateSegments(cols, cellWidth, spacingWidth, offsetWidth01, [&](float x) { xs.push_back(x); });
    IterateSegments(rows, cellHeight, spacingHeight, offsetHeight01, [&](float y) {
        for (const float x : xs) action({x, y});
    });
}

// Cells touch, as there is no spacing. A width of 10 with margin 1 and 4 columns gives cells 2
// wide, centred at -3, -1, 1 and 3 for an offset of 0.5.
void IterateGridExpand(int rows, int cols, float gridWidth, float gridHeight, float marginWidth, float marginHeight,
                       float offsetWidth01, float offsetHeight01, const PlaceCell& action) {
    const float cellWidth = (gridWidth - 2 * marginWidth) / static_cast<float>(cols);
    const float cellHeight = (gridHeight - 2 * marginHeight) / static_cast<float>(rows);
    const float x0 = cellWidth / 2 + marginWidth - gridWidth * offsetWidth01;
    const float x1 = gridWidth - cellWidth / 2 - marginWidth - gridWidth * offsetWidth01;
    const float y0 = cellHeight / 2 + marginHeight - gridHeight * offsetHeight01;
    const float y1 = gridHeight - cellHeight / 2 - marginHeight - gridHeight * offsetHeight01;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            action({Along(x0, x1, col, cols), Along(y0, y1, row, rows)}, {cellWidth, cellHeight});
        }
    }
}

void IterateSpots(int rows, int cols, float spacingWidth, float spacingHeight, const PlacePoint& action) {
    const float x0 = -static_cast<float>(cols - 1) * spacingWidth / 2;
    const float y0 = -static_cast<float>(rows - 1) * spacingHeight / 2;
    for (int row = 0; row < rows; ++row) {
        const float y = rows == 1 ? spacingHeight : y0 + static_cast<float>(row) * spacingHeight;
        for (int col = 0; col < cols; ++col) {
            // Three columns spaced by 2 lie at -2, 0 and 2.
            const float x = cols == 1 ? spacingWidth : x0 + static_cast<float>(col) * spacingWidth;
            action({x, y});
        }
    }
}

void IterateSpots(int rows, int cols, float gridWidth, float gridHeight, float marginWidth, float marginHeight,
                  const PlacePoint& action) {
    const float x0 = marginWidth - gridWidth / 2;
    const float x1 = gridWidth / 2 - marginWidth;
    const float y0 = marginHeight - gridHeight / 2;
    const float y1 = gridHeight / 2 - marginHeight;
    for (int row = 0; row < rows; ++row) {
        const float y = rows == 1 ? gridHeight : Along(y0, y1, row, rows);
        // A single column still falls in the middle, at x = 0, unlike the single row above.
        for (int col = 0; col < cols; ++col) action({Along(x0, x1, col, cols), y});
    }
}

}  // namespace CodeBase::GenerationExtensions
