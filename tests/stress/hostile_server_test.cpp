// The server sends every record that it has, with random and extreme fields and cut short, while
// the player taps about. The client may log errors; it must not crash, hang or touch bad memory.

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

class HostileServer : public testing::TestWithParam<Place> {
 protected:
  /// A ban or a fatal message ends the app and other messages lead elsewhere, so start afresh.
  void stayInPlace(std::uint64_t seed) {
    if (world && !world->app().hasExited() && GetParam().isThere(*world) &&
        world->context().net.isConnected())
      return;
    world.emplace(WorldOptions{.seed = seed});
    GetParam().reach(*world);
    world->context().net.checkConnectStatus();
    world->settle();
  }

  std::optional<World> world;
};

TEST_P(HostileServer, BreaksNothing) {
  constexpr int kPasses = 4;
  std::vector<const RecordInfo*> everything;
  std::vector<const RecordInfo*> local;  // Those that are named after the place.
  for (const RecordInfo& record : allRecords()) {
    if (record.sender != Sender::server) continue;
    everything.push_back(&record);
    if (record.name.find(GetParam().name) != record.name.npos) local.push_back(&record);
  }

  forEachSeed([&](std::uint64_t seed) {
    RandomSource random(seed);
    Forger forger(random);
    const auto send = [&](const RecordInfo* record) {
      world->server().pushBytes(serverPacket(forger.message(*record)));
      world->driver().frame();
    };
    world.reset();
    for (int pass = 0; pass < kPasses; ++pass) {
      for (const RecordInfo* record : everything) {
        stayInPlace(seed);
        if (random.chance(0.15)) {
          // Half of the player's requests get a forged answer only.
          world->server().faults.muted = random.chance(0.5);
          RandomPlayer(*world, random).tapSomething();
          world->step(0.1);
          world->server().faults.muted = false;
          send(random.pick(local.empty() ? everything : local));
          world->context().busy.LoadingUIMgr.closeAll();
          world->step(random.real(0, 2));
          world->app().stage.renderer().buildFrame();
        }
        send(record);
      }
    }
  });
}

INSTANTIATE_TEST_SUITE_P(, HostileServer, testing::ValuesIn(places()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pemo
