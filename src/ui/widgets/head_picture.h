#pragma once

#include <string_view>

namespace pemo {

class Node;

/// Shows a player's head in a node that includes res/common/layout/head.layout. An id that names no
/// picture shows the first.
void setHeadPicture(const Node& head, std::string_view headId);

}  // namespace pemo
