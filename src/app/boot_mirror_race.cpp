/*
 * Gives the first mirror a head start of nothing but a timer, probes the others for their version
 * file, and hands the winner to the callback.
 */
#include "app/boot_mirror_race.h"

#include "platform/update/manifest.h"

namespace pemo {
namespace {

constexpr float kRaceSeconds = 8;
constexpr double kProbeSeconds = 2;

}  // namespace

MirrorRace::MirrorRace(Stage& stage, HttpClient& http, std::span<const std::string> mirrors,
                       Done done)
    : Node(stage), http_(http), done_(std::move(done)) {
  // The fallback needs a copy of the first mirror, as the span may be gone when the timer fires.
  after(kRaceSeconds, [this, first = mirrors.front()] { choose(first); });
  for (const std::string& mirror : mirrors.subspan(1)) {
    const HttpRequest probe{.url = mirror + std::string(Manifest::kVersionFile),
                            .timeout = kProbeSeconds};
    requests_.push_back(http_.send(probe, [this, mirror](const HttpResponse& response) {
      // An empty body counts as no answer, even with a good status.
      if (response.ok() && !response.body.empty()) choose(mirror);
    }));
  }
}

void MirrorRace::choose(const std::string& mirror) {
  // Leaving the tree leads to onCleanup, which cancels the probes still under way.
  removeFromParent();
  done_(mirror);
}

void MirrorRace::onCleanup() {
  for (const auto request : requests_) http_.cancel(request);
}

}  // namespace pemo
