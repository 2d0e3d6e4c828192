/*
 * Works out from the recorded sounds which birds are still to be tapped, and taps one a turn. The
 * list is built afresh from the recorder each time, so events must not be taken out of it while
 * this plays.
 */
#include "harness/MelodyPlayer.h"

#include <filesystem>

#include "harness/Sight.h"

namespace kobumi::harness {

void MelodyPlayer::takeTurn() {
  app_.wait(0.25);
  if (const auto badge = find("ANGKA0") ? find("ANGKA0") : find("ANGKA1")) {
    app_.tap(badge->position);
  } else if (const auto birds = birdsToTap(); !birds.empty()) {
    tapBird(birds.front());
  }
}

// Sounds a, b, "bersiap", a leave just b: before "bersiap" a bird's sound adds it, afterwards it
// crosses it off.
std::vector<std::string> MelodyPlayer::birdsToTap() const {
  std::vector<std::string> birds;
  bool childsTurn = false;
  for (const Event& event : app_.recorder().events()) {
    if (event.kind != Event::Kind::Effect) continue;
    const std::filesystem::path file = event.subject;
    const std::string sound = file.stem();
    if (sound == "quest_bermain_musik" || sound == "perhatikan") {
      birds.clear();
      childsTurn = false;
    } else if (sound == "bersiap") {
      childsTurn = true;
    } else if (file.parent_path().filename() == "hewan") {
      if (childsTurn) {
        std::erase(birds, sound);
      } else {
        birds.push_back(sound);
      }
    }
  }
  return childsTurn ? birds : std::vector<std::string>();
}

void MelodyPlayer::tapBird(const std::string& bird) {
  if (const auto sight = find("udara/" + bird + "/")) app_.tap(sight->box.centre());
}

}  // namespace kobumi::harness
