/*
 * Saves and loads small values in the key-value store with both their names and their contents
 * enciphered. A value is turned into text, XORed byte by byte with the repeating key in `_raw`,
 * and written as decimal numbers with a letter after each; loading runs the same way back. An
 * entry found only in plain form is returned and saved again enciphered. init has to set the key
 * before the first save or load, because the cipher methods throw without one.
 */
#include "runtime/RuvoUserData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

#include "BuildSettings.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/ZipReader.h"

namespace kobumi {
namespace {

using engine::files;
using engine::store;

// Fixed, because an entry is found again only if its name enciphers to the same text every time.
// Another letter here would leave the saved entries out of reach.
constexpr char kKeyNameSeparator = 'O';
constexpr int kLastSeparatorIndex = 40;
constexpr int kLettersInBool = 3;
// A key of up to this many bytes counts as not set.
constexpr std::size_t kLongestUnsetKey = 4;
constexpr std::size_t kKeyBytesOfFirstEntry = 100;
constexpr std::size_t kKeyBytesOfSecondEntry = 3;

// The alphabet must hold no digits, since _DecryptString takes the first character that is not a
// digit as the end of a number.
char drawLetter() {
  const auto index = static_cast<std::size_t>(engine::randomInt(0, kLastSeparatorIndex));
  return RuvoUserData::_alphabets[index];
}

// The key repeats for a text that is longer.
std::uint8_t keyByte(std::size_t index) {
  // The size cannot be zero here: both cipher methods call _checkSuperKey before they ask for a
  // byte.
  return static_cast<std::uint8_t>(RuvoUserData::_raw[index % RuvoUserData::_raw.size()]);
}

std::string boolText(bool value) { return value ? "true" : "false"; }

// "%f", but with a decimal point in every locale.
std::string floatText(float value) {
  // Room enough for any finite float: the largest has 39 digits before the point, plus a sign, the
  // point and six decimals.
  std::array<char, 64> text{};
  return {text.begin(),
          std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed, 6).ptr};
}

template <class Number>
Number leadingNumber(std::string_view text) {
  // from_chars does not accept a leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  // from_chars leaves this untouched when it fails, so text without a number, or with one out of
  // range, gives 0. Trailing text is ignored: "12ab" gives 12.
  Number number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

void saveEntry(std::string_view key, const std::string& enciphered) {
  store().setString(RuvoUserData::_EncryptString(key, true), enciphered);
}

std::optional<std::string> loadEntry(std::string_view key, const std::string& fallbackText) {
  std::string stored = store().getString(RuvoUserData::_EncryptString(key, true), fallbackText);
  // The store returns the fallback text for a missing entry, which is how absence is told.
  if (stored == fallbackText) return std::nullopt;
  return stored;
}

// Saves the plain value that an earlier version left, if there is one.
template <class Value, class Save>
Value takeOver(std::string_view key, const Value& plain, const Value& fallback, Save save) {
  // A value equal to the fallback may mean that nothing was stored, so it is not written.
  if (plain != fallback) save(key, plain);
  return plain;
}

std::string keyInArchive(std::string bytes) {
  engine::ZipReader archive = engine::ZipReader::inMemory(std::move(bytes));
  const std::string first = archive.readWholeEntry();
  archive.nextEntry();
  const std::string second = archive.readWholeEntry();
  // Without this test substr would quietly give a shorter key.
  if (first.size() < kKeyBytesOfFirstEntry || second.size() < kKeyBytesOfSecondEntry) {
    throw std::runtime_error("its entries are too short");
  }
  std::string key =
      second.substr(0, kKeyBytesOfSecondEntry) + first.substr(0, kKeyBytesOfFirstEntry);
  if (std::ranges::any_of(key, [](unsigned char byte) { return byte == 0 || byte >= 128; })) {
    throw std::runtime_error("the key is not ASCII text");
  }
  return key;
}

}  // namespace

const std::string_view RuvoUserData::_alphabets = settings::kSeparatorAlphabet;

void RuvoUserData::init() { _setSuperKey(); }

// Until a key is set again, the next save or load throws.
void RuvoUserData::reset() { _raw.clear(); }

void RuvoUserData::SaveStringData(std::string_view key, std::string_view value) {
  saveEntry(key, _EncryptString(value, false));
}

void RuvoUserData::SaveIntData(std::string_view key, int value) {
  saveEntry(key, _EncryptInt(value));
}

void RuvoUserData::SaveBoolData(std::string_view key, bool value) {
  saveEntry(key, _EncryptBool(value));
}

void RuvoUserData::SaveFloatData(std::string_view key, float value) {
  saveEntry(key, _EncryptFloat(value));
}

std::string RuvoUserData::LoadStringData(std::string_view key, const std::string& fallback) {
  if (const auto stored = loadEntry(key, fallback)) return _DecryptString(*stored);
  // Reached when there is no enciphered entry. The name is used in plain form here, as opposed to
  // loadEntry.
  return takeOver(key, store().getString(key, fallback), fallback, SaveStringData);
}

int RuvoUserData::LoadIntData(std::string_view key, int fallback) {
  if (const auto stored = loadEntry(key, std::to_string(fallback))) return _DecryptInt(*stored);
  return takeOver(key, store().getInt(key, fallback), fallback, SaveIntData);
}

bool RuvoUserData::LoadBoolData(std::string_view key, bool fallback) {
  if (const auto stored = loadEntry(key, boolText(fallback))) return _DecryptBool(*stored);
  return takeOver(key, store().getBool(key, fallback), fallback, SaveBoolData);
}

float RuvoUserData::LoadFloatData(std::string_view key, float fallback) {
  if (const auto stored = loadEntry(key, floatText(fallback))) return _DecryptFloat(*stored);
  return takeOver(key, store().getFloat(key, fallback), fallback, SaveFloatData);
}

// With a key byte of 107, "A" (65) becomes 42 and is stored as "42" and a separator. Empty text
// gives an empty result.
std::string RuvoUserData::_EncryptString(std::string_view text, bool isKeyName) {
  _checkSuperKey();
  std::string stored;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast keeps bytes above 127 positive, so the number written lies between 0 and 255.
    stored += std::to_string(static_cast<std::uint8_t>(text[i]) ^ keyByte(i));
    // Values get drawn letters, so the same value can be stored as different text from one save to
    // the next; it must not be compared in stored form.
    stored += isKeyName ? kKeyNameSeparator : drawLetter();
  }
  return stored;
}

std::string RuvoUserData::_EncryptInt(int value) {
  return _EncryptString(std::to_string(value), false);
}

// The plain text is the word, three drawn letters and the word again, such as "trueabctrue".
// _DecryptBool looks at its start alone.
std::string RuvoUserData::_EncryptBool(bool value) {
  std::string text = boolText(value);
  for (int i = 0; i < kLettersInBool; ++i) text += drawLetter();
  return _EncryptString(text + boolText(value), false);
}

std::string RuvoUserData::_EncryptFloat(float value) {
  return _EncryptString(floatText(value), false);
}

std::string RuvoUserData::_DecryptString(std::string_view stored) {
  _checkSuperKey();
  std::string text;
  std::uint8_t group = 0;  // Only a number's low eight bits matter, however long it is.
  for (const char character : stored) {
    if (character >= '0' && character <= '9') {
      // The cast wraps at 256: "298" ends as 42, the same as "42".
      group = static_cast<std::uint8_t>(group * 10 + (character - '0'));
    } else {
      // The length of the text so far is the index of the byte being read, which picks the key
      // byte it was enciphered with. Digits with no separator after them are dropped.
      text += static_cast<char>(group ^ keyByte(text.size()));
      group = 0;
    }
  }
  return text;
}

int RuvoUserData::_DecryptInt(std::string_view stored) {
  return leadingNumber<int>(_DecryptString(stored));
}

bool RuvoUserData::_DecryptBool(std::string_view stored) {
  // Anything that does not start with "true" is false, damaged text included.
  return _DecryptString(stored).starts_with(boolText(true));
}

float RuvoUserData::_DecryptFloat(std::string_view stored) {
  return leadingNumber<float>(_DecryptString(stored));
}

void RuvoUserData::_setKey() { _raw = settings::kFallbackKey; }

void RuvoUserData::_setSuperKey() {
  // Earlier versions wrote the key archive out, and a kill could leave it, with the key in the
  // clear. It is read in memory now, so that a full disk cannot make the key another.
  const std::string leftover = files().writablePath() + "zavu.zip";
  files().remove(leftover);
  files().removeUnfinished(leftover);
  // The fallback key is set first and stays in place if a half is missing or the archive cannot be
  // used. Values saved under one key cannot be read under the other.
  _setKey();
  const auto firstHalf = files().read("internal/data/aadt.ruvo");
  const auto secondHalf = files().read("internal/data/abdt.ruvo");
  if (!firstHalf || !secondHalf) return;
  try {
    // The halves form one archive only when joined in this order. The assignment happens after
    // keyInArchive has returned, so an exception leaves the fallback key whole.
    _raw = keyInArchive(*firstHalf + *secondHalf);
  } catch (const std::runtime_error& error) {
    engine::log("The key archive is unusable: ", error.what());
  }
}

// Returns true or throws. A call that finds no key sets one but still throws, so a forgotten init
// shows at once, and that call neither saves nor loads anything.
bool RuvoUserData::_checkSuperKey() {
  if (_raw.size() > kLongestUnsetKey) return true;
  _setSuperKey();
  engine::log("WARNING : Key Belum di set di awal");
  // "Belum di init" is "not yet initialised".
  throw std::invalid_argument("Belum di init");
}

}  // namespace kobumi
