#pragma once

#include "ui/ui_base.h"

namespace pemo {

/// A page that is all layout, with one button, `closeBtn`. Its layout includes
/// res/common/layout/rules.layout and adds paragraphs to the list `rules`.
///
///     ui.add<RulesPage, WidgetName>("layerYearAwardRule", {"layer_year_award_rule"});
class RulesPage final : public UIBase {
 public:
  RulesPage(Context& context, WidgetName name) : UIBase(context), name_(std::move(name)) {}

  WidgetName getWidgetName() const override { return name_; }
  void updateUI() override {
    regEvent("closeBtn", [this] { dismiss(); });
  }

 private:
  WidgetName name_;
};

}  // namespace pemo
