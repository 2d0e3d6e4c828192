/*
 * Saves and loads values through RuvoUserData and looks at what ends up in the store beneath it.
 * Names and values are XORed with the key in _raw and written as decimal numbers with separators
 * between them, so a different key neither finds nor reads earlier entries. A restart goes through
 * start-up again, where the key is taken from a key archive or, failing that, from a fallback.
 * Several tests set _raw themselves to make the stored text predictable.
 */
#include "runtime/RuvoUserData.h"

#include <limits>
#include <set>

#include "BuildSettings.h"
#include "engine/Random.h"
#include "engine/io/KeyValueStore.h"
#include "runtime/StorageTest.h"
#include "support/SmallDisk.h"

namespace kobumi::test {
namespace {

using engine::files;
using engine::store;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using Data = RuvoUserData;

class SavedData : public StorageTest {
 protected:
  void restartWithKeyArchive(const std::string& archive, const std::string& dataFolder = "data") {
    // The key archive lies on disk as two halves, which start-up has to join in this order before
    // it can open them.
    put("internal/data/aadt.ruvo", archive.substr(0, archive.size() / 2));
    put("internal/data/abdt.ruvo", archive.substr(archive.size() / 2));
    restart(dataFolder);
  }

  static std::string keyArchive() {
    // The key is the first 3 bytes of the second entry followed by the first 100 of the first, 103
    // in all. The D and the \xff lie beyond those lengths and are ignored. The names z and a show
    // that the order in the archive counts, not the alphabet.
    return zip({{"z", std::string(100, 'k') + "\xff"}, {"a", "ABCD"}});
  }
  static inline const std::string kArchiveKey = "ABC" + std::string(100, 'k');
};

TEST_F(SavedData, IsStoredAsXoredNumbersBetweenLetters) {
  Data::_raw = "abcde";
  Data::SaveIntData("a1", -5);
  // With the key "abcde", '-' is 45 ^ 97 = 76 and '5' is 53 ^ 98 = 87. The name "a1" gives 0 and
  // 83 in the same way, but always with O as separator, because a lookup needs the same text each
  // time.
  EXPECT_THAT(store().getString("0O83O", ""), MatchesRegex("76[A-Za-z]87[A-Za-z]"));

  EXPECT_EQ(Data::_DecryptString(Data::_EncryptFloat(0.1f)), "0.100000");
  EXPECT_THAT(Data::_DecryptString(Data::_EncryptBool(true)), MatchesRegex("true[A-Za-z]{3}true"));
  EXPECT_THAT(Data::_DecryptString(Data::_EncryptBool(false)),
              MatchesRegex("false[A-Za-z]{3}false"));

  engine::seedRandom(1);
  std::set<char> separators;
  // Digits sort up to '9', so anything above is a separator. 2000 draws from a fixed seed are
  // enough for each of the 41 possible letters to turn up.
  for (const char c : Data::_EncryptString(std::string(2000, 'x'), false)) {
    if (c > '9') separators.insert(c);
  }
  EXPECT_EQ(separators, std::set(Data::_alphabets.begin(), Data::_alphabets.begin() + 41));
}

TEST_F(SavedData, ComesBackAfterARestart) {
  const std::string beyondTheKey = "/home/Déwi 🐘/" + std::string(300, 'x') + '\0' + "\xff";
  Data::SaveStringData("path", "replaced");
  Data::SaveStringData("path", beyondTheKey);
  Data::SaveStringData("empty", "");
  Data::SaveIntData("int", std::numeric_limits<int>::min());
  Data::SaveFloatData("float", -1.5f);
  Data::SaveBoolData("yes", true);
  Data::SaveBoolData("no", false);

  restart();
  EXPECT_EQ(Data::LoadStringData("path", ""), beyondTheKey);
  // An empty text that was saved is a value of its own and must not be taken for a missing one.
  EXPECT_EQ(Data::LoadStringData("empty", "fallback"), "");
  EXPECT_EQ(Data::LoadIntData("int", 0), std::numeric_limits<int>::min());
  EXPECT_EQ(Data::LoadFloatData("float", 0), -1.5f);
  EXPECT_TRUE(Data::LoadBoolData("yes", false));
  EXPECT_FALSE(Data::LoadBoolData("no", true));
}

TEST_F(SavedData, TakesOverThePlainValuesOfEarlierVersions) {
  EXPECT_EQ(Data::LoadIntData("stars", 3), 3);
  EXPECT_FALSE(files().exists(data("values.xml")));

  const auto expectEarlierValues = [] {
    EXPECT_EQ(Data::LoadIntData("stars", 0), 7);
    EXPECT_EQ(Data::LoadFloatData("volume", 1), 0.25f);
    EXPECT_EQ(Data::LoadStringData("name", ""), "Ayu");
    EXPECT_TRUE(Data::LoadBoolData("seen", false));
  };
  const Entries plain{{"stars", "7"}, {"volume", "0.25"}, {"name", "Ayu"}, {"seen", "true"}};
  for (const auto& [key, value] : plain) store().setString(key, value);
  expectEarlierValues();
  for (const auto& [key, value] : plain) {
    EXPECT_EQ(store().getString(key, ""), value);
    // Loading has made an encrypted copy and left the plain entry alone. Changing the plain entry
    // now must have no effect, which proves that the copy is the one being read.
    store().setString(key, "1");
  }
  expectEarlierValues();
}

TEST_F(SavedData, ReadsAnAlteredEntryAsFarAsItMakesSense) {
  const auto stored = [](std::string_view text) { return Data::_EncryptString(text, false); };
  // A number is read as far as its leading characters form one, and is 0 when there are none.
  EXPECT_EQ(Data::_DecryptInt(stored("+12abc")), 12);
  EXPECT_EQ(Data::_DecryptInt(stored("abc")), 0);
  EXPECT_EQ(Data::_DecryptFloat(stored("2.5.1")), 2.5f);
  EXPECT_TRUE(Data::_DecryptBool(stored("true")));
  EXPECT_FALSE(Data::_DecryptBool(stored("tr")));

  // An empty group, a number far too large, and digits that nothing closes.
  Data::_raw = "abcde";
  // The empty group counts as 0, and 0 ^ 'a' gives 'a'. The huge number keeps only its lowest
  // byte, 1, and 1 ^ 'b' gives 'c'. The final 77 has no separator after it and is dropped.
  EXPECT_EQ(Data::_DecryptString("?25600000000000000000001 77"), "ac");
}

TEST_F(SavedData, UseBeforeInitFailsOnceAndWritesNothing) {
  Data::reset();
  EXPECT_THAT([] { Data::SaveIntData("stars", 1); },
              testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Belum di init")));
  EXPECT_THAT(takeLog(), ElementsAre("WARNING : Key Belum di set di awal"));
  // The second use no longer throws, and the default shows that the failed save left nothing.
  EXPECT_EQ(Data::LoadIntData("stars", 0), 0);
}

TEST_F(SavedData, TakesItsKeyFromTheKeyArchiveAndLeavesNoCopyOfIt) {
  EXPECT_EQ(Data::_raw, settings::kFallbackKey);
  // As earlier versions could leave them.
  put(data("zavu.zip"), keyArchive());
  put(data("zavu.zip.tmp"), keyArchive());
  restartWithKeyArchive(keyArchive());
  EXPECT_EQ(Data::_raw, kArchiveKey);
  EXPECT_FALSE(files().exists(data("zavu.zip")));
  EXPECT_FALSE(files().exists(data("zavu.zip.tmp")));
  EXPECT_THAT(takeLog(), ElementsAre());
}

TEST_F(SavedData, AFullDiskLosesNothingThatWasSaved) {
  const test::SmallDisk disk(pathOf("disk"), 1 << 20);
  if (!disk.isMounted()) GTEST_SKIP() << "A small disk cannot be mounted here";
  restartWithKeyArchive(keyArchive(), "disk");
  Data::SaveIntData("jumlahBintang", 12);
  Data::SaveStringData("resourcespath", pathOf("disk/Resources/"));

  // The disk is filled before the restart, so the key has to be recovered without room to write.
  // With the fallback key instead, both saved values would seem to be missing.
  disk.fill();
  restart("disk");
  EXPECT_EQ(Data::_raw, kArchiveKey);
  EXPECT_EQ(Data::LoadIntData("jumlahBintang", 0), 12);
  EXPECT_EQ(Data::LoadStringData("resourcespath", ""), pathOf("disk/Resources/"));
}

TEST_F(SavedData, AnUnusableKeyArchiveGivesTheFallbackKey) {
  const std::string hundred(100, 'k');
  // After the text that is no zip come a missing second entry, a first entry of 99 bytes, a second
  // of 2, a byte above ASCII and a zero byte within the used part, and an encrypted archive. Each
  // falls short in one respect only, so each check is needed.
  for (const std::string& archive : {
           std::string("not a zip"),
           zip({{"one", hundred}}),
           zip({{"one", hundred.substr(1)}, {"two", "ABC"}}),
           zip({{"one", hundred}, {"two", "AB"}}),
           zip({{"one", hundred}, {"two", "AB\x80"}}),
           zip({{"one", '\0' + hundred}, {"two", "ABC"}}),
           zip({{"one", hundred}, {"two", "ABC"}}, {"-P", "locked"}),
       }) {
    restartWithKeyArchive(archive);
    EXPECT_EQ(Data::_raw, settings::kFallbackKey);
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("key archive")));
    EXPECT_FALSE(files().exists(data("zavu.zip")));
  }
}

}  // namespace
}  // namespace kobumi::test
