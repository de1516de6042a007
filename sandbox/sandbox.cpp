#include "sandbox/sandbox.h"

#include "base/time_ex.h"
#include "services/session/request_check.h"

namespace pemo::sandbox {

Sandbox::Sandbox(Options given, const Clock& clock)
    : options(std::move(given)),
      clock(clock),
      random(options.seed),
      files(programDir(), std::filesystem::temp_directory_path()),
      settings(Settings::packaged(Profile::desktop, files)),
      tables(files),
      accounts(options.accountsFile),
      server(options.gamePort, clock, log),
      web(options.webPort) {
  addFeatures();
}

void Sandbox::poll() {
  constexpr double kSaveSeconds = 1;
  for (const auto& feature : features_) log.guard("sandbox", [&] { feature->tick(); });
  server.poll();
  if (clock.elapsed() < nextSave_) return;
  nextSave_ = clock.elapsed() + kSaveSeconds;
  log.guard("sandbox", [this] { accounts.save(); });
}

stime Sandbox::date(std::int64_t secondsAgo) const {
  const DateTime date = Time::toDate(clock.now() - secondsAgo);
  return {date.year, date.month, date.day, date.hour, date.minute, date.second};
}

void Sandbox::checkPair(std::string_view aaa, std::string_view bbb) const {
  require(!aaa.empty() && bbb == RequestCheck::digest(settings, aaa), "wrong request check pair");
}

}  // namespace pemo::sandbox
