// Reads the tables, recipes and scores below assets/sound/. Whatever its source, a sound comes out
// in one form: layers that are mixed, finished and brought to a loudness.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobumi::assets {

using Words = std::vector<std::string>;

struct SoundLayer {
  enum class Origin { Silence, Recording, Speech, Score };

  Origin origin = Origin::Silence;
  std::string input;  // The recording's path, the text to speak or the score's path.
  Words voice;        // Options of espeak-ng.
  Words effects;      // Effects of sox.
  std::vector<double> starts{0};
  double decibels = 0;  // The layer's peak, relative to the other layers'.
};

struct Sound {
  std::string name;      // As the app asks for it: "sfx/pop".
  std::string spelling;  // The lines that describe it, which tell when it must be made again.
  double loudness = 0;
  std::vector<SoundLayer> layers;
  Words finish;  // Effects of sox for the whole mix.
  std::optional<double> limitSeconds;
  std::optional<double> loopSeconds;
  bool loopsWithScore = false;
};

// Each takes a file's text, and throws with the number of the first bad line.
std::vector<Sound> parseSpeech(std::string_view text);
std::vector<Sound> parseRecordings(std::string_view text);
std::vector<Sound> parseMusic(std::string_view text);
std::vector<Sound> parseRecipes(std::string_view text);

// How long the bars of an ABC score last.
double scoreSeconds(std::string_view score);

}  // namespace kobumi::assets
