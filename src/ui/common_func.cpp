/*
 * Loads layouts, finds nodes by name, checks the length of words, and turns a head id or a role id
 * into a picture or an address.
 */
#include "ui/common_func.h"

#include "base/num_ex.h"
#include "engine/layout/layout_loader.h"
#include "engine/stage.h"
#include "engine/widgets/sprite.h"
#include "platform/files.h"
#include "rules/game_def.h"
#include "services/config/settings.h"

namespace pemo::CommonFunc {

std::unique_ptr<Node> loadWidgetByName(Stage& stage, std::string_view path, Adapt adapt) {
  constexpr std::string_view kExtension = ".layout";
  auto root =
      stage.layouts().load(fmt::format("{}{}", path, path.ends_with(kExtension) ? "" : kExtension));
  if (adapt == Adapt::yes) root->fillScreen();
  return root;
}

Node* seekNodeByName(Node& root, std::string_view name) {
  return root.name() == name ? &root : root.getNode(name);
}

// Bytes are counted, not characters: in UTF-8, two Chinese characters already make 6.
bool getWordIsFix(std::string_view text) { return text.size() >= 6 && text.size() <= 25; }

std::string headPicture(const Stage& stage, std::string_view headId) {
  constexpr std::int64_t kFirstHead = 1001;
  // Text that is no number falls back here to the first head; a number without a picture file does
  // so in the next step.
  const std::string picture = GameDef::headPathOf(NumEx::parseAmount(headId).value_or(kFirstHead));
  return stage.files().exists(picture) ? picture : GameDef::headPathOf(kFirstHead);
}

std::unique_ptr<Node> createHeadIcon(Stage& stage, std::string_view headId) {
  constexpr int kHeadTag = 10;
  auto icon = std::make_unique<Node>(stage);
  icon->add<Sprite>("res/hall/common/head_kuang.png");
  icon->add<Sprite>(headPicture(stage, headId)).setTag(kHeadTag);
  return icon;
}

std::string customerServiceUrl(const Settings& settings, std::optional<std::uint64_t> roleId) {
  const std::string& page = settings.CUSTOMER_SERVICE_URL;
  if (!roleId) return page;
  // A page that already has a query gets "&role_id=7", any other "?role_id=7". An id of 0 is
  // appended as well, since only an absent one is left out.
  return fmt::format("{}{}role_id={}", page, page.find('?') == page.npos ? '?' : '&', *roleId);
}

}  // namespace pemo::CommonFunc
