// The server sends every record that it has, with random and extreme fields and cut short, most
// often those that the place listens for, while the player taps about. The client may log errors;
// it must not crash, hang or touch bad memory, and once the place is closed it must hold no more
// nodes or textures than before.

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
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
