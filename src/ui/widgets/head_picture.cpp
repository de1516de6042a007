/*
 * Looks up the picture for a head id and puts it on the `Image_head` sprite.
 */
#include "ui/widgets/head_picture.h"

#include "engine/widgets/sprite.h"
#include "ui/common_func.h"

namespace pemo {

void setHeadPicture(const Node& head, std::string_view headId) {
  head.findNode<Sprite>("Image_head").setPicture(CommonFunc::headPicture(head.stage(), headId));
}

}  // namespace pemo
