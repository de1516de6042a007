#pragma once

namespace pemo {
class BoundLayout;
}

namespace pemo::zorav {

/// Dresses the main layout for the jungle by day, or for a free game's night.
void applySkin(const BoundLayout& layout, bool isFree);

}  // namespace pemo::zorav
