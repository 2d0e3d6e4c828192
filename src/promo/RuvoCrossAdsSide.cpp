/*
 * Builds a promotion panel under a screen's layer and finds it again by name. A short-lived
 * PanelBuilder adds the more-games button first, and goes on to the strip, icons and label only
 * when all four unit images are loaded. Later steps read what earlier ones stored: the icons are
 * placed from the more-games button, and the strip's length in a row comes from the icon size. The
 * nodes outlive the builder, so their callbacks hold the layer, a sprite or a unit name, never the
 * builder.
 */
#include "promo/RuvoCrossAdsSide.h"

#include <algorithm>
#include <array>

#include "engine/scene/View.h"
#include "promo/Badges.h"
#include "promo/PromoParts.h"
#include "promo/RuvoCrossAds.h"
#include "runtime/GlobalVar.h"
#include "runtime/Routes.h"
#include "runtime/RuvoAudio.h"
#include "runtime/RuvoRes.h"
#include "runtime/Stage.h"

namespace kobumi {
namespace {

using Position = RuvoCrossAdsSide::Position;

constexpr std::string_view kPanelName = "SIDE_ADS";
constexpr std::array<std::string_view, 4> kIconUnits{"icon_ads1", "icon_ads2", "icon_ads3",
                                                     "icon_ads4"};
constexpr float kIconCount = kIconUnits.size();
constexpr float kThickness = 130;
constexpr float kRowGap = 20;
constexpr Rgb kStripColor{102, 51, 51};
constexpr std::uint8_t kStripOpacity = 155;

std::string moreIconImage(int number) {
  return concat("internal/MoreButton/IconMore", number, ".png");
}

void leaveForMoreGames(Node& layer) {
  // Effects stop first, or the touch sound would be cut off with them.
  RuvoAudio::stopAllEffects();
  playSound(kTouchSound);
  GlobalVar::layerCleanup(layer);
  goTo(Route::MoreApps, 0.25f);
}

// Holds the measures that the steps of building one panel share.
class PanelBuilder {
 public:
  PanelBuilder(Node& layer, Position position, int zOrder)
      : layer_(layer),
        position_(position),
        panel_(layer.addChild(std::make_shared<Layer>(), zOrder)),
        strip_(panel_.addChild(
            std::make_shared<GradientLayer>(Tint::of(kBlack), Tint::of(kStripColor)))),
        menu_(addMenu(panel_, 0)) {
    // With a fixed width the panel loses the vertical margin at both ends, and build raises it by
    // one margin. A height of 800 and a margin of 16 give 768, starting at 16.
    const bool fixedWidth = view().policy() == ResolutionPolicy::FixedWidth;
    if (fixedWidth) height_ -= 2 * GlobalVar::relativeSize.y;
    if ((fixedWidth || isRow()) && GlobalVar::jniIsTablet()) scale_ = 0.7f;
  }

  void build() {
    panel_.setName(kPanelName);
    // The negative x cancels the layer's own horizontal shift, so the panel starts at 0 in the
    // coordinates of the layer's parent.
    panel_.setPosition({-layer_.position().x, GlobalVar::relativeSize.y});
    strip_.setContentSize({kThickness, height_});
    // Stays transparent if the icons are not ready, which leaves the more-games button alone at
    // its resting place.
    strip_.setOpacity(0);
    addMoreButton();
    // All four are asked, so that each image that cannot be shown is found and deleted at once.
    if (std::ranges::count_if(kIconUnits, RuvoCrossAds::isLoaded) != std::ssize(kIconUnits)) {
      return;
    }

    strip_.run(sequence(delay(0.15f), fadeTo(0.26f, kStripOpacity)));
    for (std::size_t i = 0; i < kIconUnits.size(); ++i) addIcon(kIconUnits[i], i);
    // Must follow the icons, whose size it reads, and precede the label, which is centred on the
    // strip's final width.
    if (isRow()) layStripAlongRow();
    addLabel();
    slideIn();
  }

 private:
  bool isRow() const { return position_ != Position::LEFT; }

  void addMoreButton() {
    const Callback leave = [&layer = layer_] { leaveForMoreGames(layer); };
    more_ = &menu_.addChild(RuvoRes::createButton("internal/MoreButton/PanelMoreGamesA.png", leave,
                                                  RuvoRes::TopLeft, true));
    const Vec2 half = more_->contentSize().centre() * scale_;
    more_->setPosition({half.x, position_ == Position::BOTTOM ? half.y : height_ - half.y});
    if (position_ == Position::BOTTOM) {
      RuvoRes::initButton(*more_, "internal/MoreButton/PanelMoreGamesB.png", leave,
                          RuvoRes::BottomLeft, true);
    }
    addCyclingIcon();
    addCornerBadge(*more_, kColourBadge, BadgeSide::Left);
  }

  void addCyclingIcon() {
    const auto icon = makeFileSprite(moreIconImage(1));
    icon->setScale(scaleToSpan(100, icon->contentSize().width));
    GlobalVar::addChildNodeToButton(icon, *more_, false, -2, 23);
    const auto thenShow = [&sprite = *icon](int number) {
      return sequence(delay(1), [&sprite, number] {
        RuvoRes::initSprite(sprite, moreIconImage(number), true);
      });
    };
    icon->run(repeatForever(sequence(thenShow(2), thenShow(3), thenShow(1))));
  }

  void addIcon(std::string_view unit, std::size_t index) {
    Button& icon = addFileButton(menu_, "internal/PanelIconAds.png", {}, [unit] {
      playSound(kTouchSound);
      RuvoCrossAds::open(unit);
    });
    // Stored before placing, because the place methods read it.
    iconSize_ = icon.contentSize();
    const auto place = static_cast<float>(index);
    icon.setName(unit);
    icon.setPosition(isRow() ? placeInRow(place) : placeInColumn(place));
    popIn(icon, 0.4f + 0.05f * place, 0.5f, scale_);

    const auto image = RuvoCrossAds::getSprite(unit);
    image->setScale(unitImageScale());
    GlobalVar::addChildNodeToButton(image, icon, false, 0, 0);
  }

  // A column shares its free height among five gaps, one above each icon and one below the last,
  // then takes 3 off each. A panel of 768 with 568 taken leaves 200, so the gap is 40 - 3 = 37.
  float gap() const {
    if (isRow()) return kRowGap;
    const float taken = (more_->contentSize().height + kIconCount * iconSize_.height) * scale_;
    return (height_ - taken) / (kIconCount + 1) - 3;
  }

  // Counts down from the lower edge of the more-games button to the icon's centre. With that edge
  // at 600, a gap of 37 and a side of 100, the first two centres are at 513 and 376.
  Vec2 placeInColumn(float place) const {
    const float top = more_->position().y - more_->contentSize().height * scale_ / 2;
    const float side = iconSize_.height * scale_;
    return {kThickness / 2, top - gap() - side / 2 - place * (side + gap())};
  }

  // Widths are summed unscaled and then scaled once. With a button 140 wide, icons 100 wide and a
  // scale of 0.7, the first two centres lie 98 and 182 to the right of the button's centre.
  Vec2 placeInRow(float place) const {
    const float first = (more_->contentSize().width + iconSize_.width) / 2 + kRowGap;
    const float inset = kThickness * scale_ / 2;
    return {more_->position().x + (first + place * (iconSize_.width + kRowGap)) * scale_,
            position_ == Position::TOP ? height_ - inset : inset};
  }

  // The strip ends after the last icon, in a tail that fades out.
  void layStripAlongRow() {
    // A button of 140 and icons of 100 give 140 + 4 * 120 = 620, or 434 at a scale of 0.7, which
    // is the right edge of the last icon.
    const float length = more_->contentSize().width + kIconCount * (iconSize_.width + kRowGap);
    const Size size = Size{length, kThickness} * scale_;
    strip_.setContentSize(size);
    if (position_ == Position::TOP) strip_.setPosition({0, height_ - size.height});

    Node& tail = strip_.addChild(std::make_shared<GradientLayer>(
        Tint::of(kStripColor, kStripOpacity), Tint::of(kStripColor, 0)));
    tail.setContentSize({2 * kRowGap * scale_, size.height});
    tail.setPosition({size.width, 0});
  }

  // Below the last icon of a column.
  void addLabel() {
    const float top = more_->position().y - more_->contentSize().height / 2;
    addFileSprite(strip_, "internal/PanelGameAd.png",
                  {strip_.contentSize().width / 2, top - gap() - 3 * (gap() + 80) - 207});
  }

  void slideIn() {
    const Vec2 inward = !isRow() ? Vec2{1, 0} : Vec2{0, position_ == Position::TOP ? -1.0f : 1.0f};
    // Starts one thickness outside and moves back by the same amount, so the panel ends where
    // build put it. A top panel starts 130 higher.
    panel_.shift(-inward * kThickness);
    panel_.run(sequence(delay(0.25f), easeSineOut(moveBy(0.15f, inward * kThickness))));
  }

  Node& layer_;
  Position position_;
  // Must stay declared before the strip and the menu, which are created inside it: members
  // initialise in declaration order.
  Layer& panel_;
  Layer& strip_;
  Menu& menu_;
  Button* more_ = nullptr;
  Size iconSize_;
  float height_ = view().visibleSize().height;
  float scale_ = 1;
};

}  // namespace

void RuvoCrossAdsSide::add(Node& layer, Position position, int zOrder) {
  PanelBuilder(layer, position, zOrder).build();
}

void RuvoCrossAdsSide::setVisible(Node& layer, bool visible) {
  if (Node* panel = layer.childByName(kPanelName)) panel->setVisible(visible);
}

bool RuvoCrossAdsSide::isVisible(const Node& layer) {
  const Node* panel = layer.childByName(kPanelName);
  return panel != nullptr && panel->isVisible();
}

void RuvoCrossAdsSide::setZOrder(Node& layer, int zOrder) {
  if (Node* panel = layer.childByName(kPanelName)) panel->setZOrder(zOrder);
}

int RuvoCrossAdsSide::getZOrder(const Node& layer) {
  const Node* panel = layer.childByName(kPanelName);
  // A panel that exists can also have the order 0, so this answer alone does not prove that there
  // is none.
  return panel != nullptr ? panel->zOrder() : 0;
}

}  // namespace kobumi
