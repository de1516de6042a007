#include "sandbox/sandbox.h"

#include <cxxabi.h>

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
  server.setOwner("the sandbox");
}

std::string Sandbox::nameOf(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view full = demangled ? demangled.get() : type.name();
  return std::string(full.substr(full.rfind(':') + 1));
}

void Sandbox::poll() {
  constexpr double kSaveSeconds = 1;
  for (const auto& feature : features_) log.guard("sandbox", [&] { feature->tick(); });
  webJobs.run(log);
  server.poll();
  if (clock.elapsed() < nextSave_) return;
  nextSave_ = clock.elapsed() + kSaveSeconds;
  log.guard("sandbox", [this] { accounts.save(); });
}

stime Sandbox::date(std::int64_t secondsAgo) const {
  const DateTime date = Time::toDate(clock.now() - secondsAgo);
  return {date.year, date.month, date.day, date.hour, date.minute, date.second};
}

void Sandbox::refused(const Account& account, std::string_view what, std::string_view why) {
  refused(account.who(), what, why);
}

void Sandbox::refused(std::string_view who, std::string_view what, std::string_view why) {
  log.print("Refused {} for {}: {}", what, who, why);
}

void Sandbox::checkPair(std::string_view aaa, std::string_view bbb) const {
  require(!aaa.empty() && bbb == RequestCheck::digest(settings, aaa), "wrong request check pair");
}

}  // namespace pemo::sandbox
