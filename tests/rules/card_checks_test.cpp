/*
 * Checks that assertPoker returns 0x01, 0x42 and 0xFF unchanged and throws just outside, at 0x00
 * and 0x43.
 */
#include "rules/cards/card_checks.h"

#include <gtest/gtest.h>

#include "base/error.h"

namespace pemo {
namespace {

TEST(CardChecks, AcceptTheRangeOfCardsAndTheBack) {
  for (const Card card : {0x01, 0x42, 0xFF}) EXPECT_EQ(assertPoker(card), card);
  for (const Card card : {0x00, 0x43}) EXPECT_THROW(assertPoker(card), Error);
}

}  // namespace
}  // namespace pemo
