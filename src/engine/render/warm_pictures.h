#pragma once

#include <initializer_list>
#include <string_view>

namespace pemo {

class Node;

/// Preloads every picture whose path starts with one of `prefixes`, and keeps them loaded while
/// `owner` lives, so that a rare effect opens without a hitch. The texture budget still holds.
void keepPicturesWarm(Node& owner, std::initializer_list<std::string_view> prefixes);

}  // namespace pemo
