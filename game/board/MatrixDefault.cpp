/*
 * Lists the board enums' names as text; the unread pointer argument only picks the overload.
 */
#include "game/board/MatrixDefault.h"

namespace onet {

const std::vector<std::string>& EnumNames(MatrixSize*) {
    static const std::vector<std::string> names = {"Custom", "Large", "Medium", "Small"};
    return names;
}

const std::vector<std::string>& EnumNames(ArcadeGravityDirection*) {
    // Position matches enum value: Right is 2, Left 3.
    static const std::vector<std::string> names = {"Up", "Down", "Right", "Left", "None"};
    return names;
}

}  // namespace onet
