// The values that outlive the process (stars, best scores, the resources root), kept in the
// engine's key-value store with name and value enciphered. The cipher stops casual editing, no
// more: each byte is XORed with the key and written in decimal, followed by a separating letter.
//
// For the rendering thread only. A save or load before init() throws std::invalid_argument.
#pragma once

#include <string>
#include <string_view>

namespace kobumi {

class RuvoUserData {
 public:
  // Sets the cipher key.
  static void init();
  // Forgets it, as at load.
  static void reset();

  static void SaveStringData(std::string_view key, std::string_view value);
  static void SaveIntData(std::string_view key, int value);
  static void SaveBoolData(std::string_view key, bool value);
  static void SaveFloatData(std::string_view key, float value);

  // The saved value; else the plain value of an earlier version, which is taken over; else the
  // fallback.
  static std::string LoadStringData(std::string_view key, const std::string& fallback);
  static int LoadIntData(std::string_view key, int fallback);
  static bool LoadBoolData(std::string_view key, bool fallback);
  static float LoadFloatData(std::string_view key, float fallback);

  // A key name gets a fixed separator, so that it can be found again; a value gets random ones.
  static std::string _EncryptString(std::string_view text, bool isKeyName);
  static std::string _EncryptInt(int value);
  static std::string _EncryptBool(bool value);
  static std::string _EncryptFloat(float value);

  static std::string _DecryptString(std::string_view stored);
  static int _DecryptInt(std::string_view stored);
  static bool _DecryptBool(std::string_view stored);
  static float _DecryptFloat(std::string_view stored);

  // Sets the fallback key.
  static void _setKey();
  // Sets the key from the key archive, or the fallback key when there is no usable one.
  static void _setSuperKey();
  // True when the key is set; otherwise sets it and throws.
  static bool _checkSuperKey();

  static inline std::string _raw;
  static const std::string_view _alphabets;
};

}  // namespace kobumi
