/*
 * Drags, flicks and wheels over scroll views of 300 x 300 and checks where their content comes to
 * rest. addView() fills a view with buttons of 100 x 100 named by their index, so that a tap tells
 * which item lies under the finger. Movement needs frames: drag() runs its own, and run()
 * afterwards lets coasting and springing back finish before an offset is read.
 */
#include "engine/widgets/page_view.h"
#include "engine/widgets/scroll_view_ex.h"
#include "tests/engine/touch_fixture.h"

namespace pemo {
namespace {

using testing::ElementsAre;
constexpr Size kView{300, 300};
// A rest this long before letting go takes the speed out of a drag, so the content stays where the
// finger left it.
constexpr float kHold = 0.5f;

class ScrollTest : public TouchTest {
 protected:
  template <class View = ListView>
  View& addView(int items) {
    View& view = scene().add<View>(kView);
    view.setAnchor(kCentre).setPosition({400, 400});
    for (int i = 0; i < items; ++i) view.pushItem(makeButton(std::to_string(i)));
    return view;
  }
};

TEST_F(ScrollTest, ADragScrollsAndCancelsThePressAlsoWhenTurned) {
  for (const float degrees : {0.0f, -90.0f}) {
    ListView& list = addView(10);
    list.setRotation(degrees);
    // One unit along the list's own upward axis, in world coordinates, so that the same drag works
    // for a turned list.
    const Vec2 up = list.toWorld({0, 1}) - list.toWorld({0, 0});
    drag(middleOf(list), up * 5);
    // Moving by 5 still counts as a tap. Items 0 to 2 show, with 1 in the middle; after scrolling
    // by 200 it is 3.
    EXPECT_EQ(takeEvents(), Events{"1"});

    drag(middleOf(list), up * 200, kHold);
    run(1);
    EXPECT_EQ(takeEvents(), Events{});
    EXPECT_NEAR(list.offset(), 200, 1);
    tap(list);
    EXPECT_EQ(takeEvents(), Events{"3"});
    list.removeFromParent();
  }
}

TEST_F(ScrollTest, CoastsAfterAFlickAndSpringsBackFromItsEnds) {
  ListView& list = addView(6);
  std::vector<ScrollEvent> reported;
  list.onScroll([&](ScrollEvent event) {
    // Leaves out the events of ordinary movement, so that only the turning points are compared.
    if (event == ScrollEvent::scrolling || event == ScrollEvent::containerMoved) return;
    reported.push_back(event);
  });
  drag(middleOf(list), {0, 200});
  run(3);
  EXPECT_EQ(list.percent(), 100);
  EXPECT_THAT(reported, ElementsAre(ScrollEvent::scrollToBottom, ScrollEvent::bounceBottom,
                                    ScrollEvent::autoscrollEnded));

  list.jumpToStart();
  drag(middleOf(list), {0, -200}, kHold);
  EXPECT_LT(list.offset(), -40);
  run(2);
  EXPECT_EQ(list.offset(), 0);
  list.setBounce(false);
  drag(middleOf(list), {0, -200});
  EXPECT_EQ(list.offset(), 0);
}

TEST_F(ScrollTest, NestedViewsEachTakeTheirOwnDirection) {
  ListView& outer = addView(0);
  auto& inner = outer.pushItem(outer.make<ListView>(kView, ScrollView::Direction::horizontal));
  for (int i = 0; i < 9; ++i) inner.pushItem(makeButton("cell"));
  for (int i = 0; i < 9; ++i) outer.pushItem(makeButton("row"));
  // Both drags start over both views. The longer axis decides who scrolls, and the other view gets
  // nothing: the 60 sideways of the second drag must not add to the inner 200.
  drag(middleOf(outer), {-200, 60}, kHold);
  drag(middleOf(outer), {-60, 140}, kHold);
  EXPECT_NEAR(inner.offset(), 200, 1);
  EXPECT_NEAR(outer.offset(), 140, 1);
  EXPECT_EQ(takeEvents(), Events{});
}

TEST_F(ScrollTest, TheWheelScrollsUnlessTheViewIsCovered) {
  ListView& list = addView(10);
  stage.input().wheel(middleOf(list), 1);
  stage.input().wheel(middleOf(list), 1);
  run(1);
  // Each of the two steps of the wheel scrolls by 90.
  EXPECT_EQ(list.offset(), 180);
  scene().add().setSwallowsAllTouches(true);
  stage.input().wheel(middleOf(list), 1);
  run(1);
  EXPECT_EQ(list.offset(), 180);
}

TEST_F(ScrollTest, AListKeepsItsPlaceAndItsOrderAsItemsComeAndGo) {
  ListView& list = addView(5);
  list.setGap(10).jumpToItem(2);
  const Vec2 before = middleOf(list.item(2));
  list.pushItem(makeButton("last"));
  EXPECT_EQ(middleOf(list.item(2)), before);

  list.insertItem(1, makeButton("inserted"));
  list.removeItem(0);
  const auto copy = list.cloneAs<ListView>();
  EXPECT_EQ(copy->item(0).name(), "inserted");
  // Six items of 100 and five gaps of 10.
  EXPECT_EQ(copy->content().size().height, 650);

  list.onEvent([&](ListEvent, std::size_t index) { events.push_back(fmt::format("#{}", index)); });
  tap(list.item(3));
  // The list reports twice, by index, before the button reports its own click.
  EXPECT_EQ(takeEvents(), (Events{"#3", "#3", "3"}));

  list.removeAllItems();
  EXPECT_EQ(middleOf(list.pushItem(makeButton("only"))), (Vec2{400, 500}));
}

TEST_F(ScrollTest, APageViewRestsOnAPage) {
  PageView& pages = addView<PageView>(3);
  const struct {
    float way;
    float hold;
    std::size_t page;
  } moves[] = {{-60, kHold, 0}, {-140, kHold, 1}, {-90, 0, 2}, {-200, 0, 2}, {200, 0, 1}};
  for (const auto& move : moves) {
    drag(middleOf(pages), {move.way, 0}, move.hold);
    run(1);
    EXPECT_EQ(pages.currentPage(), move.page) << move.way;
    EXPECT_EQ(middleOf(pages.item(move.page)), middleOf(pages));
  }
}

TEST_F(ScrollTest, TheBarShowsTheVisibleShareOfALongerContent) {
  ListView& list = addView(2);
  EXPECT_EQ(list.scrollBarThumb(), std::nullopt);
  for (int i = 2; i < 10; ++i) list.pushItem(makeButton(std::to_string(i)));
  // 300 of 1000 show: the bar is 30 % of the track, which leaves 3 at each end.
  const auto barBox = [&list] { return list.scrollBarThumb().value(); };
  EXPECT_EQ(barBox().x, 289);
  EXPECT_NEAR(barBox().top(), 297, 0.01);
  // The track is 300 - 2 * 3 = 294 long, and 30 % of it is 88.2.
  EXPECT_NEAR(barBox().height, 88.2, 0.01);
  list.jumpToPercent(50);
  EXPECT_NEAR(barBox().centre().y, 150, 0.01);
  list.jumpToEnd();
  EXPECT_NEAR(barBox().y, 3, 0.01);

  drag(middleOf(list), {0, 150}, kHold);
  // Pulled past its end, the bar gets shorter but keeps its distance from the edge.
  EXPECT_LT(barBox().height, 88);
  EXPECT_NEAR(barBox().y, 3, 0.01);
  run(2);

  const auto copy = list.cloneAs<ListView>();
  copy->jumpToStart();
  // The copy must have one bar of its own, not a copied one and a new one.
  EXPECT_EQ(copy->children().size(), list.children().size());
  EXPECT_NEAR(copy->scrollBarThumb()->top(), 297, 0.01);

  list.setScrollBarEnabled(false);
  EXPECT_EQ(list.scrollBarThumb(), std::nullopt);
  EXPECT_EQ(addView<PageView>(3).scrollBarThumb(), std::nullopt);

  ListView& across = scene().add<ListView>(kView, ScrollView::Direction::horizontal);
  for (int i = 0; i < 6; ++i) across.pushItem(makeButton(std::to_string(i)));
  EXPECT_EQ(across.scrollBarThumb().value(), (Rect{3, 3, 147, 8}));
}

TEST_F(ScrollTest, AGridGrowsTheContentToFit) {
  auto& view = scene().add<ScrollView>(kView);
  ScrollViewEx::create(view, 7, {.columns = 2, .start = {60, 60}, .spacing = {120, 110}},
                       [&](std::size_t index) { return makeButton(std::to_string(index)); });
  // Seven items in two columns make four rows: three steps of 110 and a height of 100. Item 3 is
  // in the second column and row, at 60 + 120 across and 300 - 50 - 110 up.
  EXPECT_EQ(view.content().size().height, 430);
  EXPECT_EQ(middleOf(view.findNode("3")), (Vec2{180, 140}));
}

}  // namespace
}  // namespace pemo
