// A notice on a card over the dimmed screen. A tap anywhere, or the back key, dismisses it. It is
// drawn by the engine because a system's own box would hold up the frame loop until it is answered.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {

class MessageBox : public ColorLayer {
 public:
  MessageBox(const std::string& text, const std::string& title, const std::string& font);

  bool onTouchBegan(const Touch& /*touch*/) override { return true; }
  void onTouchEnded(const Touch& /*touch*/) override { removeFromParent(); }
  void onKeyPressed(Key /*key*/) override { removeFromParent(); }
};

}  // namespace engine
