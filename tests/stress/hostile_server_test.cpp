// The server sends every record that it has, with random and extreme fields and cut short, most
// often those that the place listens for, while the player taps about. The client may log errors;
// it must not crash, hang or touch bad memory, and once the place is closed it must hold no more
// nodes or textures than before.
//
// Now and then the server answers the player's request in earnest and, while the answer plays out,
// sends the place's own records out of turn, and the player touches again in the wake of each
// message. What a message does to the buttons must be done in its own frame: a button that goes
// off a frame later, with nothing come in between, took touches that it was about to refuse.

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/stage.h"
#include "engine/widgets/widget.h"
#include "protocol/catalogue.h"
#include "services/network/net_mgr.h"
#include "tests/stress/stress.h"
#include "ui/busy_overlay.h"

namespace pemo {
namespace {

/// Makes up field values: mostly small ones, which get past the first checks, and some extremes.
class Forger {
 public:
  explicit Forger(RandomSource& random) : random_(random) {}

  std::string message(const RecordInfo& record) {
    extremeShare_ = random_.pick(std::array{0.0, 0.1, 0.8});
    std::string bytes =
        record.build(fields(record, /*longestList=*/random_.pick(std::array{3, 20, 200})));
    if (random_.chance(0.1)) bytes.resize(random_.between(0, static_cast<int>(bytes.size())));
    return bytes;
  }

 private:
  Json fields(const RecordInfo& record, int longestList) {
    Json values = Json::Object{};
    for (const FieldInfo& field : record.fields) {
      Json::Array list(field.isList ? random_.between(0, longestList) : 1);
      for (Json& element : list) element = value(field);
      values.set(field.name, field.isList ? Json(std::move(list)) : list.front());
    }
    return values;
  }

  Json value(const FieldInfo& field) {
    if (field.type == WireType::kRecord) return fields(*findRecord(field.record), 4);
    const bool extreme = random_.chance(extremeShare_);
    if (field.type == WireType::kString) return text(extreme);
    if (!extreme) return random_.between(0, random_.pick(std::array{2, 14, 255}));
    switch (field.type) {
      case WireType::kInt:
        return random_.pick(
            std::array{INT32_MIN, -1, 1006, 4444, 1'000'000, INT32_MAX - 1, INT32_MAX});
      case WireType::kInt64:
        return random_.pick(std::array<std::int64_t, 4>{INT64_MIN, -1, INT32_MAX, INT64_MAX});
      case WireType::kUint64:
        return random_.pick(std::array<std::uint64_t, 3>{UINT32_MAX, INT64_MAX, UINT64_MAX});
      case WireType::kDouble:
        return random_.pick(std::array{-1e300, 1e-300, 1e300});
      default:
        return field.type == WireType::kUchar ? UINT8_MAX : UINT16_MAX;
    }
  }

  std::string text(bool extreme) {
    if (!extreme) return std::to_string(random_.between(0, 2000));
    return random_.pick(std::array<std::string, 7>{"", "%s%n%d{}{0}", "../../etc/passwd",
                                                   "\xFF\xFE\xE9", "-99999999999999999999",
                                                   "\n\n\n", std::string(3000, 'W')});
  }

  RandomSource& random_;
  double extremeShare_ = 0;
};

// A brief round ends after this many messages, or this many fresh starts, as in a slot, where most
// forged records end the game.
constexpr std::size_t kBriefMessages = 100;
constexpr int kBriefVisits = 3;
/// How long an earnest answer is watched as it plays out: long enough for its animations to start
/// and for most to end.
constexpr int kAnswerFrames = 90;
/// Touches that the player tries, one after another, until one sends a request.
constexpr int kTapsForARequest = 4;
/// Frames without a message after which the answer counts as complete.
constexpr int kAnswerPause = 6;

bool isEnabledUp(const Node& node) {
  for (const Node* at = &node; at; at = at->parent()) {
    const auto* widget = dynamic_cast<const Widget*>(at);
    if (widget && !widget->isEnabled()) return false;
  }
  return true;
}

/// The buttons that take touches now, wherever they are and whether or not they are covered.
std::vector<Weak<Widget>> liveButtons(World& world) {
  std::vector<Weak<Widget>> buttons;
  world.app().stage.scene().visitAll([&](Node& node) {
    auto* widget = dynamic_cast<Widget*>(&node);
    if (widget && widget->isButton() && widget->isTouchable() && widget->isShown() &&
        isEnabledUp(*widget)) {
      buttons.emplace_back(widget);
    }
    return false;
  });
  return buttons;
}

/// A button that was live and, still there, is not.
std::vector<std::string> turnedOff(const std::vector<Weak<Widget>>& before,
                                   const std::vector<Weak<Widget>>& now) {
  std::vector<std::string> names;
  for (const Weak<Widget>& button : before) {
    if (button && std::ranges::count(now, button.get(), &Weak<Widget>::get) == 0) {
      names.push_back(button->name());
    }
  }
  return names;
}

class HostileServer : public testing::TestWithParam<Place> {
 protected:
  bool isInPlace() {
    return visit && !visit->world().app().hasExited() && visit->isThere() &&
           visit->world().context().net.isConnected();
  }

  /// A ban or a fatal message ends the app and other messages lead elsewhere, so start afresh.
  void startAfresh(RandomSource& random) {
    if (visit) visit->expectNothingLeft(Visit::Server::forging);
    visit.emplace(GetParam(), random.bits());
    ++visits;
    visit->world().context().net.checkConnectStatus();
    visit->world().settle();
  }

  /// The player's request is answered in earnest; while the answer plays out, the place's own
  /// records come out of turn, and the player touches again in the wake of messages.
  void crossAnswer(RandomSource& random, Forger& forger) {
    World& world = visit->world();
    const NetMgr& net = world.context().net;
    RandomPlayer player(world, random);
    // Touches until a touch sends a request, or a few times.
    Weak<Widget> tapped;
    for (int tries = 0; tries < kTapsForARequest && isInPlace(); ++tries) {
      const std::size_t sent = net.sentCount();
      tapped = player.flick();
      if (net.sentCount() > sent) break;
      world.step(0.1);
    }
    // The server's answer comes first; a frame with no message after one of them is watched.
    // Then come the records out of turn, and a touch in the wake of each.
    bool earnest = true;
    bool heard = false;  // In the frame before.
    for (int frame = 0, quiet = 0; frame < kAnswerFrames && isInPlace(); ++frame) {
      const std::size_t messages = net.receivedCount();
      const std::vector<Weak<Widget>> live = liveButtons(world);
      const bool watched = earnest && heard;
      if (!earnest && heard) {
        player.flick(tapped);
      } else if (!earnest && random.chance(0.1)) {
        world.server().pushBytes(serverPacket(forger.message(*random.pick(visit->ownRecords()))));
      }
      world.driver().frame();
      heard = net.receivedCount() > messages;
      if (watched && !heard) {
        const std::vector<std::string> off = turnedOff(live, liveButtons(world));
        EXPECT_TRUE(off.empty()) << fmt::format("{} went off a frame after a message",
                                                fmt::join(off, ", "));
      }
      quiet = heard ? 0 : quiet + 1;
      if (quiet == kAnswerPause) earnest = false;
    }
    world.context().busy.LoadingUIMgr.closeAll();
  }

  std::optional<Visit> visit;
  int visits = 0;
};

TEST_P(HostileServer, BreaksNothing) {
  std::vector<const RecordInfo*> everything;
  for (const RecordInfo& record : allRecords()) {
    if (record.sender == Sender::server) everything.push_back(&record);
  }

  forEachSeed([&](std::uint64_t seed, Round round) {
    RandomSource random(seed);
    Forger forger(random);
    visit.reset();
    visits = 0;
    // A full round sends every record in a random order, each followed by a record of the place's
    // own or any other; a brief one sends a sample of those.
    std::vector<const RecordInfo*> order = everything;
    random.shuffle(order);
    const std::size_t count = round == Round::full ? 2 * order.size() : kBriefMessages;
    for (std::size_t sent = 0; sent < count; ++sent) {
      if (!isInPlace()) {
        if (round == Round::brief && visits == kBriefVisits) break;
        startAfresh(random);
      }
      World& world = visit->world();
      const auto send = [&](const RecordInfo& record) {
        world.server().pushBytes(serverPacket(forger.message(record)));
        world.driver().frame();
      };
      const auto ownOrAny = [&] {
        return random.pick(random.chance(0.5) ? visit->ownRecords() : everything);
      };
      if (random.chance(0.3)) crossAnswer(random, forger);
      if (!isInPlace()) continue;
      if (random.chance(0.15)) {
        // Half of the player's requests get a forged answer only, most often one of those that
        // the place listens for.
        world.server().faults.muted = random.chance(0.5);
        RandomPlayer(world, random).tapSomething();
        world.step(0.1);
        world.server().faults.muted = false;
        send(*(random.chance(0.8) ? random.pick(visit->ownRecords()) : random.pick(everything)));
        world.context().busy.LoadingUIMgr.closeAll();
        world.step(random.real(0, 2));
        world.app().stage.renderer().buildFrame();
      }
      const bool inOrder = round == Round::full && sent % 2 == 0;
      send(*(inOrder ? order[sent / 2] : ownOrAny()));
    }
    visit->expectNothingLeft(Visit::Server::forging);
  });
}

INSTANTIATE_TEST_SUITE_P(, HostileServer, testing::ValuesIn(places()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pemo
