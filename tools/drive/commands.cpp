#include "tools/drive/commands.h"

#include "base/error.h"
#include "base/num_ex.h"
#include "base/string_ex.h"
#include "tools/drive/driver.h"

namespace pemo {
namespace {

/// A command line, read from the left.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}

  std::string_view next(std::string_view what) {
    rest_ = StringEx::ltrim(rest_);
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    require(!word.empty(), "{} is missing", what);
    rest_.remove_prefix(std::min(word.size() + 1, rest_.size()));
    return word;
  }

  float number(std::string_view what) {
    const auto value = NumEx::parseNumber(next(what));
    require(value.has_value(), "{} is no number", what);
    return static_cast<float>(*value);
  }

  std::string_view rest() const { return rest_; }

 private:
  std::string_view rest_;
};

void get(const Driver& driver, std::string_view path, Json& answer) {
  const bool found = driver.find(path) != nullptr;
  answer.set("found", found)
      .set("visible", driver.isVisible(path))
      .set("enabled", driver.isEnabled(path));
  answer.set("text", found ? driver.text(path) : "");
}

void stats(const App& app, Json& answer) {
  answer.set("nodes", app.stage.nodeCount()).set("errors", app.log.errorCount());
  answer.set("missing", app.log.missingResources().size()).set("exited", app.hasExited());
}

void run(Driver& driver, Words words, Json& answer) {
  const std::string_view command = words.next("the command");
  if (command == "step") {
    const float seconds = words.number("SECONDS");
    require(seconds >= 0, "time cannot go back");
    driver.step(seconds);
  } else if (command == "tap") {
    driver.tap(words.next("PATH"));
  } else if (command == "press") {
    driver.press(words.next("PATH"));
  } else if (command == "release") {
    driver.release();
  } else if (command == "drag") {
    const std::string_view path = words.next("PATH");
    driver.drag(path, {words.number("DX"), words.number("DY")});
  } else if (command == "type") {
    const std::string_view path = words.next("PATH");
    driver.type(path, words.rest());
  } else if (command == "key") {
    require(words.next("the key") == "back", "the only key is back");
    driver.key(input::Key::back);
  } else if (command == "host") {
    const std::string_view callback = words.next("CALLBACK");
    driver.host(callback, StringEx::split(words.rest(), " \t"));
  } else if (command == "get") {
    get(driver, words.next("PATH"), answer);
  } else if (command == "tree") {
    answer.set("tree", driver.tree());
  } else if (command == "shot") {
    driver.shot(StringEx::trim(words.rest()));
  } else if (command == "stats") {
    stats(driver.app(), answer);
  } else {
    fail("unknown command {}", command);
  }
}

}  // namespace

Json runCommand(Driver& driver, std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  try {
    Json answer = Json::Object{{"ok", true}};
    run(driver, Words(line), answer);
    return answer;
  } catch (const std::exception& failure) {
    return Json::Object{{"ok", false}, {"error", failure.what()}};
  }
}

}  // namespace pemo
