/*
 * Stacks three labels on a white card from the bottom up, then sizes the card to fit and centres
 * it on the dimming layer. The card comes last because its height is the sum of the labels'
 * measured heights and the padding.
 */
#include "engine/scene/MessageBox.h"

#include "engine/scene/Label.h"

namespace engine {
namespace {

constexpr std::uint8_t kDimming = 150;
constexpr float kTextWidth = 560;
constexpr float kPadding = 32;

constexpr Rgb kHeadingInk{40, 40, 40};
constexpr Rgb kTextInk{100, 100, 100};
constexpr Rgb kButtonInk{20, 110, 200};

}  // namespace

MessageBox::MessageBox(const std::string& text, const std::string& title, const std::string& font)
    : ColorLayer(kBlack, kDimming) {
  Node& card = addChild(std::make_shared<ColorLayer>(kWhite));
  float height = kPadding;
  const auto stack = [&](const std::string& words, float size, Rgb ink) {
    Label& label =
        card.addChild(std::make_shared<Label>(words, TextStyle{font, size, {kTextWidth}}));
    label.setColor(ink);
    label.setAnchor({0, 0});
    label.setPosition({kPadding, height});
    // With labels 40 and 60 high, the first starts at 32, the second at 104 and the third at 196.
    height += label.contentSize().height + kPadding;
  };
  // From the bottom up.
  stack("OK", 36, kButtonInk);
  stack(text, 26, kTextInk);
  stack(title, 32, kHeadingInk);

  card.setContentSize({kTextWidth + 2 * kPadding, height});
  card.setPosition(contentSize().centre() - card.contentSize().centre());
}

}  // namespace engine
