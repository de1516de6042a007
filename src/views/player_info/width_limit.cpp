/*
 * Tests edits against the width and puts the remembered text back when one runs over.
 */
#include "views/player_info/width_limit.h"

#include "base/string_ex.h"

namespace pemo {

bool WidthLimit::check(EditBox& box, EditEvent event) {
  switch (event) {
    case EditEvent::began:
      remember(box.text());
      return true;
    case EditEvent::changed:
      // With a width of 14, seven wide characters pass and an eighth is undone.
      if (StringEx::visibleCharWidth(box.text()) <= width_) {
        remember(box.text());
        return true;
      }
      box.setText(remembered_);
      return false;
    case EditEvent::ended:
    case EditEvent::returned:
      return true;
  }
  return true;
}

}  // namespace pemo
