#pragma once
// The fixed board sizes. Public and writable, but nothing writes them.
#include <string>
#include <vector>

namespace onet {

struct MatrixDefault {
    static inline int LargeColumn = 9;
    static inline int LargeRow = 16;
    static inline float LargeSize = 79;
    static inline int MediumColumn = 8;
    static inline int MediumRow = 14;
    static inline float MediumSize = 89;
    static inline int SmallColumn = 7;
    static inline int SmallRow = 12;
    static inline float SmallSize = 101;
};

// Where a board's grid size comes from.
enum class MatrixSize { Custom = 0, Large = 1, Medium = 2, Small = 3 };
const std::vector<std::string>& EnumNames(MatrixSize*);

// The side the tiles fall towards.
enum class ArcadeGravityDirection { Up = 0, Down = 1, Right = 2, Left = 3, None = 4 };
const std::vector<std::string>& EnumNames(ArcadeGravityDirection*);

}  // namespace onet
