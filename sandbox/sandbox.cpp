/*
 * Joins the game server, the web server and the features, and drives them from `poll`. Each round
 * ticks the features, runs the jobs that web threads have queued, reports web refusals, serves the
 * game clients and, when a second has passed, saves the accounts. Refusals from both servers end
 * up as the same kind of console line, and those of bad requests are also kept in a bounded list.
 */
#include "sandbox/sandbox.h"

#include <cxxabi.h>

#include "base/num_ex.h"
#include "base/time_ex.h"
#include "services/session/request_check.h"

namespace pemo::sandbox {

// Members are built in the order the class declares them, which matters here: `random` needs
// `options`, and `settings` and `tables` need `files`. The parameter is called `given` so that
// `options` means the member, not the moved-from argument.
Sandbox::Sandbox(Options given, const Clock& clock)
    : options(std::move(given)),
      clock(clock),
      random(options.seed),
      files(programDir(), std::filesystem::temp_directory_path()),
      settings(Settings::packaged(Profile::desktop, files)),
      tables(files),
      accounts(options.accountsFile),
      server(options.gamePort, clock, log,
             [this](std::string_view who, std::string_view what, std::string_view why) {
               refusedBadRequest(who, what, why);
             }),
      web(options.webPort) {
  addFeatures();
  // `addFeatures` may leave the last feature's name as owner; handlers set from here on are not
  // credited to it.
  server.setOwner("the sandbox");
}

std::string Sandbox::nameOf(const std::type_info& type) {
  // `__cxa_demangle` allocates with `malloc`, hence `free` as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view full = demangled ? demangled.get() : type.name();
  // "pemo::sandbox::Hall" becomes "Hall". Without a colon `rfind` gives `npos`, and adding 1 wraps
  // it to 0, which keeps the whole name.
  return std::string(full.substr(full.rfind(':') + 1));
}

void Sandbox::poll() {
  constexpr double kSaveSeconds = 1;
  for (const auto& feature : features_) log.guard("sandbox", [&] { feature->tick(); });
  webJobs.run(log);
  for (const HttpServer::Refusal& refusal : web.takeRefusals()) {
    const std::string who = whoSent(refusal);
    if (refusal.isBadRequest) {
      refusedBadRequest(who, refusal.what, refusal.why);
    } else {
      refused(who, refusal.what, refusal.why);
    }
  }
  server.poll();
  // Only saving may follow this return, as most polls end here.
  if (clock.elapsed() < nextSave_) return;
  // Set before the save, so one that fails is tried again a second later and not in every poll.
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
  log.print("{}", refusalLine(who, what, why));
}

void Sandbox::refusedBadRequest(std::string_view who, std::string_view what, std::string_view why) {
  std::string line = refusalLine(who, what, why);
  log.print("{}", line);
  // Makes room first, so the list does not grow past the limit.
  if (badRequests.size() == Log::kHistoryLimit) badRequests.pop_front();
  badRequests.push_back(std::move(line));
}

std::string Sandbox::whoSent(const HttpServer::Refusal& refusal) {
  if (refusal.userId.empty()) return "the web client at " + refusal.from;
  // An id that does not parse is looked up as 0. If no account is found, the text is shown as the
  // client sent it.
  const Account* account =
      accounts.byId(static_cast<std::uint64_t>(NumEx::parseAmount(refusal.userId).value_or(0)));
  return account ? account->who() : "user " + refusal.userId;
}

std::string Sandbox::refusalLine(std::string_view who, std::string_view what,
                                 std::string_view why) {
  return fmt::format("Refused {} for {}: {}", what, who, why);
}

void Sandbox::checkPair(std::string_view aaa, std::string_view bbb) const {
  // An empty nonce is refused before any digest is computed.
  require(!aaa.empty() && bbb == RequestCheck::digest(settings, aaa), "wrong request check pair");
}

}  // namespace pemo::sandbox
