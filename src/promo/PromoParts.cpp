#include "promo/PromoParts.h"

#include "runtime/GlobalVar.h"
#include "runtime/RuvoRes.h"

namespace kobumi {
namespace {

bool isEnglish() { return GlobalVar::language == GlobalVar::English; }

}  // namespace

std::string_view exitAdUnit() { return isEnglish() ? "exit_ads_en" : "exit_ads_id"; }

std::string localisedImage(std::string_view folder, std::string_view name) {
  return concat("internal/", folder, isEnglish() ? "/EN_" : "/ID_", name, ".png");
}

float unitImageScale() { return RuvoRes::usesLowResolution() ? 0.5f : 1; }

float scaleToSpan(float wanted, float actual) { return actual > 0 ? wanted / actual : 1; }

Button& addFileButton(Menu& menu, std::string_view file, Vec2 position, Callback callback) {
  Button& button =
      menu.addChild(RuvoRes::createButton(file, std::move(callback), RuvoRes::Centre, true));
  button.setPosition(position);
  return button;
}

void popIn(Node& node, float wait, float seconds, float scale) {
  node.setScale(0);
  node.run(sequence(delay(wait), easeBackOut(scaleTo(seconds, scale))));
}

Action pulse() { return repeatForever(sequence(scaleTo(1, 1), scaleTo(1, 0.8f))); }

}  // namespace kobumi
