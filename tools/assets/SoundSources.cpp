/*
 * Reads line-based descriptions of sounds into one common form, and works out how long a score
 * lasts. The parsers share one loop, which splits the lines, skips the idle ones and puts the line
 * number on errors, while each supplies a reader that takes words by position and appends to the
 * list. A sound also keeps the text it was made from, and that text must cover whatever shapes it.
 * The score functions stand apart and look only at header fields and bar lines.
 */
#include "assets/SoundSources.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <sstream>

#include "assets/BuildError.h"
#include "assets/Text.h"

namespace kobumi::assets {
namespace {

using Origin = SoundLayer::Origin;

constexpr double kLongestSeconds = 120;

// A line as written and as words. Access by position goes through word, so a line that is too
// short ends in a BuildError instead of a read past the end.
struct Line {
  std::string text;
  Words words;

  const std::string& word(size_t index) const {
    if (index >= words.size()) throw BuildError("the line ends too soon");
    return words[index];
  }
  double number(size_t index) const { return toNumber(word(index)); }
  // The words from this one on, of which there must be at least one.
  Words from(size_t index) const {
    // Called only for its check, which also ensures that the result is not empty.
    word(index);
    return {words.begin() + static_cast<std::ptrdiff_t>(index), words.end()};
  }
  // The words before this one, which must be there.
  Words before(size_t index) const {
    word(index);
    return {words.begin(), words.begin() + static_cast<std::ptrdiff_t>(index)};
  }
};

// Hands every line but blank ones and comments to the reader, which adds to the sounds.
std::vector<Sound> parseLines(std::string_view text,
                              const std::function<void(const Line&, std::vector<Sound>&)>& read) {
  std::vector<Sound> sounds;
  std::istringstream stream{std::string(text)};
  Line line;
  // Counts skipped lines too, so that the number in an error matches the file.
  for (int number = 1; std::getline(stream, line.text); ++number) {
    line.words = split(line.text);
    if (line.words.empty() || line.words[0].starts_with('#')) continue;
    blaming("line " + std::to_string(number), [&] { read(line, sounds); });
  }
  return sounds;
}

std::string joined(const Words& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

double toSeconds(std::string_view text) {
  const double seconds = toNumber(text);
  if (seconds < 0 || seconds > kLongestSeconds) throw BuildError(inQuotes(text) + " is no time");
  return seconds;
}

double toDuration(std::string_view text) {
  const double seconds = toSeconds(text);
  // The lower bound also matters to toStarts, whose loop would not end with a step of zero.
  if (seconds < 0.001) throw BuildError(inQuotes(text) + " is too short");
  return seconds;
}

// "0,0.5" lists times, and "1..2/0.25" runs from one time up to another in steps.
std::vector<double> toStarts(std::string_view text) {
  std::vector<double> starts;
  for (const std::string& item : split(text, ",")) {
    const size_t dots = item.find("..");
    // Without dots the position is npos, and substr then takes the whole item.
    starts.push_back(toSeconds(item.substr(0, dots)));
    if (dots == std::string::npos) continue;

    const Words endAndStep = split(item.substr(dots + 2), "/");
    if (endAndStep.size() != 2) throw BuildError(inQuotes(item) + " is not first..last/step");
    // In "1..2/0.25" the first time is already in the list, and the loop adds 1.25, 1.5, 1.75 and
    // 2, the end included. An end before the first time adds nothing.
    const double end = toSeconds(endAndStep[0]);
    const double step = toDuration(endAndStep[1]);
    while (starts.back() + step <= end) starts.push_back(starts.back() + step);
  }
  return starts;
}

// Extends the sound that was begun last. An "at" line holds times, decibels and at least one
// effect; its layer names no origin and so stays Silence, with the sound left to the effects.
void addStep(const Line& line, Sound& sound) {
  const std::string& keyword = line.word(0);
  if (keyword == "at") {
    sound.layers.push_back(
        {.effects = line.from(3), .starts = toStarts(line.word(1)), .decibels = line.number(2)});
  } else if (keyword == "then") {
    std::ranges::copy(line.from(1), std::back_inserter(sound.finish));
  } else if (keyword == "loop") {
    sound.loopSeconds = toDuration(line.word(1));
  } else {
    throw BuildError(inQuotes(keyword) + " is none of sound, at, then and loop");
  }
  // Each step becomes part of the spelling, so that a change to any of them shows.
  sound.spelling += '\n' + line.text;
}

// The numbers of a header field such as "M:3/4" or "Q:1/4=120".
std::vector<double> scoreField(const Words& lines, std::string_view field, size_t count) {
  const auto line =
      std::ranges::find_if(lines, [&](auto& text) { return text.starts_with(field); });
  std::vector<double> numbers;
  if (line != lines.end()) {
    // Splits at slashes, equals signs and spaces: "Q:1/4=120" gives 1, 4 and 120.
    std::ranges::transform(split(line->substr(field.size()), "/= "), std::back_inserter(numbers),
                           toNumber);
  }
  // The count is compared first, because min needs at least one number. Refusing zero and less
  // keeps scoreSeconds from dividing by zero.
  if (numbers.size() != count || std::ranges::min(numbers) <= 0) {
    throw BuildError("the score has no usable " + inQuotes(field) + " line");
  }
  return numbers;
}

// The bars of the first voice; abc2midi sees to it that the others are as long.
int countBars(const Words& lines) {
  int bars = 0;
  for (const std::string& line : lines) {
    // Voice lines ahead of the first bar are passed over. One that comes after some bars starts
    // another stretch of music, which must not be added to the time.
    if (line.starts_with("V:") && bars > 0) break;
    // A field has its colon in second place, as in "M:3/4". The music line "|:" has one there too,
    // so a leading bar line is ruled out and the line goes on to the check for repeats.
    const bool isField = line.find(':') == 1 && line[0] != '|';
    if (isField || line.starts_with('%')) continue;
    if (line.find(':') != std::string::npos) throw BuildError("repeats must be written out");
    // Bars are counted by their bar lines: "CDEF|GABc|" has 2.
    bars += static_cast<int>(std::ranges::count(line, '|'));
  }
  if (bars == 0) throw BuildError("the score has no bars");
  return bars;
}

// The languages of speech.txt, in the order of their sides: "Indonesian words / English words".
struct Language {
  const char* name;
  const char* folder;
};
// The position in this array ties a language to its side of a line, its voice options and its
// folder, so reordering it changes how speech.txt is read.
constexpr std::array kLanguages{Language{"Indonesian", "sfx/voices_id/"},
                                Language{"English", "sfx/voices_en/"}};
constexpr std::string_view kSideBreak = "/";

// A line of every language's words, split into its sides, none of which may be empty.
std::array<Words, kLanguages.size()> inEachLanguage(const Words& words) {
  // "halo / hello" gives one word to each side. The break has to stand alone between spaces, so a
  // slash inside a word stays part of it.
  std::array<Words, kLanguages.size()> sides;
  size_t side = 0;
  for (const std::string& word : words) {
    if (word != kSideBreak) {
      sides[side].push_back(word);
    } else if (++side == sides.size()) {
      throw BuildError("there are more sides than languages");
    }
  }
  // This also catches a line without any break, as its last side stays empty.
  for (size_t language = 0; language < sides.size(); ++language) {
    if (sides[language].empty()) {
      throw BuildError(std::string("the line has nothing in ") + kLanguages[language].name +
                       ": write it as Indonesian " + inQuotes(kSideBreak) + " English");
    }
  }
  return sides;
}

}  // namespace

// Makes one sound per language from each spoken line. The effects strip silence from the start
// only, so the recording is reversed, treated the same way and turned back; the fade between the
// two reversals thus becomes a fade-out.
std::vector<Sound> parseSpeech(std::string_view text) {
  // Takes the rumble out, lifts the consonants and cuts the silence off both ends.
  const Words polish = split(
      "highpass 110 equalizer 3000 1o 2 norm -3 silence 1 0.001 -55d reverse "
      "silence 1 0.001 -55d fade t 0.02 reverse fade t 0.003");
  // The spelling holds only the words before the options, which both languages share. The options
  // are added to it later, for one language at a time.
  struct Voice {
    double loudness;
    std::array<Words, kLanguages.size()> options;
    std::string spelling;
  };
  std::map<std::string, Voice> voices;
  return parseLines(text, [&](const Line& line, std::vector<Sound>& sounds) {
    if (line.word(0) == "voice") {
      // A voice must stand above the lines that use it. Naming it again replaces it for the lines
      // below, while sounds already made keep the old one.
      voices[line.word(1)] = {line.number(2), inEachLanguage(line.from(3)), joined(line.before(3))};
      return;
    }
    if (!voices.contains(line.word(1))) throw BuildError("no voice " + inQuotes(line.word(1)));
    const Voice& voice = voices.at(line.word(1));
    const double limit = toDuration(line.word(2));
    const auto texts = inEachLanguage(line.from(3));
    for (size_t language = 0; language < kLanguages.size(); ++language) {
      // Only what this language's file is made from, so that editing one side leaves the other.
      const std::string spelling = voice.spelling + ' ' + joined(voice.options[language]) + '\n' +
                                   joined(line.before(3)) + ' ' + joined(texts[language]);
      sounds.push_back({.name = kLanguages[language].folder + line.word(0),
                        .spelling = spelling,
                        .loudness = voice.loudness,
                        .layers = {{.origin = Origin::Speech,
                                    .input = joined(texts[language]),
                                    .voice = voice.options[language],
                                    .effects = polish}},
                        .limitSeconds = limit});
    }
  });
}

std::vector<Sound> parseRecordings(std::string_view text) {
  return parseLines(text, [](const Line& line, std::vector<Sound>& sounds) {
    // The words are name, loudness, path and then at least one effect.
    sounds.push_back(
        {.name = line.word(0),
         .spelling = line.text,
         .loudness = line.number(1),
         .layers = {
             {.origin = Origin::Recording, .input = line.word(2), .effects = line.from(3)}}});
  });
}

std::vector<Sound> parseMusic(std::string_view text) {
  return parseLines(text, [](const Line& line, std::vector<Sound>& sounds) {
    const std::string& plays = line.word(2);
    if (plays != "loop" && plays != "once") {
      throw BuildError(inQuotes(plays) + " is neither loop nor once");
    }
    // Only notes that the sound loops, not for how long: the length has to come from the score,
    // which is not read here.
    sounds.push_back({.name = line.word(0),
                      .spelling = line.text,
                      .loudness = line.number(1),
                      .layers = {{.origin = Origin::Score, .input = line.word(3)}},
                      .loopsWithScore = plays == "loop"});
  });
}

// A "sound" line opens a sound, and the lines below it belong to that sound until the next one
// opens.
std::vector<Sound> parseRecipes(std::string_view text) {
  return parseLines(text, [](const Line& line, std::vector<Sound>& sounds) {
    if (line.word(0) == "sound") {
      sounds.push_back({.name = line.word(1), .spelling = line.text, .loudness = line.number(2)});
    } else if (sounds.empty()) {
      throw BuildError("a recipe starts with \"sound\"");
    } else {
      // The reference to the last sound is used only within this call, since a later push_back may
      // move the whole list.
      addStep(line, sounds.back());
    }
  });
}

double scoreSeconds(std::string_view score) {
  const Words lines = split(score, "\r\n");
  const std::vector<double> metre = scoreField(lines, "M:", 2);
  const std::vector<double> tempo = scoreField(lines, "Q:", 3);
  // The tempo's note is the beat: with M:3/4 and Q:1/4=120 a bar has 0.75 / 0.25 = 3 beats, so 8
  // bars last 8 * 3 * 60 / 120 = 12 seconds.
  const double beatsPerBar = (metre[0] / metre[1]) / (tempo[0] / tempo[1]);
  return countBars(lines) * beatsPerBar * 60 / tempo[2];
}

}  // namespace kobumi::assets
