#pragma once

#include <string>

#include "base/error.h"

namespace pemo {

/// The text of the `Error` that `body` throws, or "no failure".
template <class Body>
std::string failureOf(Body&& body) {
  try {
    body();
  } catch (const Error& error) {
    return error.what();
  }
  return "no failure";
}

}  // namespace pemo
