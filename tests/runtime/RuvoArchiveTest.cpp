/*
 * Packs small archives with zip, lets RuvoArchive extract them and then inspects the files, the
 * progress text, the kind of failure and the log. There are two ways in: unzipFile on an archive
 * placed in the data folder, and unzipResources, which restores that archive from a blob and
 * extracts it on a worker thread. Progress, failure and the refusal hook are static in
 * RuvoArchive, so each check must follow its own extraction, and a planted hook must be cleared
 * before the next case.
 */
#include "runtime/RuvoArchive.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include "BuildSettings.h"
#include "engine/Threads.h"
#include "runtime/StorageTest.h"
#include "support/SmallDisk.h"

namespace kobumi::test {
namespace {

namespace fs = std::filesystem;
using engine::files;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const std::string kMarker(settings::kArchiveMarker);
// The background way finds only the second part, in log_xs.bdc, so it succeeds only when
// RuvoArchive puts the piece from the settings in front of it.
const std::string kPassword = engine::concat(settings::kArchivePasswordPiece, "rahasia");
const Command kLocked{"-P", kPassword};

// Bytes that do not compress.
std::string noise(std::size_t size) {
  std::string bytes(size, '\0');
  // The generator starts from its default seed, so every run gets the same bytes.
  std::ranges::generate(bytes, [random = std::mt19937()]() mutable { return random(); });
  return bytes;
}

// `zip` makes no hostile names, so a harmless one of the same length is overwritten.
std::string renamed(std::string archive, const std::string& from, const std::string& to) {
  // A zip stores each name in the entry's header and again in the central directory, so all
  // occurrences are replaced. The search restarts at the front each time, hence `to` must not
  // contain `from`, or the loop would not end.
  for (std::size_t at; (at = archive.find(from)) != std::string::npos;) {
    archive.replace(at, from.size(), to);
  }
  return archive;
}

class Extraction : public StorageTest {
 protected:
  bool extract(const std::string& archive, const std::string& password = kPassword) {
    put(data("dat.zip"), archive);
    // The second argument asks for the archive to be deleted afterwards; tests that extract the
    // same file repeatedly pass false.
    return RuvoArchive::unzipFile(data("dat.zip"), true, password);
  }

  void expectFailure(const std::string& reason) {
    EXPECT_FALSE(RuvoArchive::getUnzIsDone());
    EXPECT_TRUE(RuvoArchive::hasUnzipFailed());
    // Exactly one line may be logged. It names the reason but must not contain the password.
    EXPECT_THAT(takeLog(), ElementsAre(AllOf(HasSubstr(reason), Not(HasSubstr("rahasia")))));
  }

  void expectRefused(const std::string& archive, const std::string& reason,
                     const std::string& password = kPassword) {
    SCOPED_TRACE(reason);
    EXPECT_FALSE(extract(archive, password));
    expectFailure(reason);
    // It would take the space that the next try needs.
    EXPECT_FALSE(files().exists(data("dat.zip")));
  }

  // As the splash does on a first start.
  static bool extractBlob(const std::string& blob) {
    put("internal/data/ruvo.app", blob);
    put("internal/data/log_xs.bdc", "rahasia");
    return extractInBackground();
  }

  static bool extractInBackground() {
    // Only starts the worker; the result means something once isUnzipping() has turned false, so
    // it is read after the polling.
    RuvoArchive::unzipResources();
    while (RuvoArchive::isUnzipping()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return RuvoArchive::getUnzIsDone();
  }

  static std::string smallTree() { return zip({{"Resources/a.bin", noise(30'000)}}, kLocked); }

  static std::string contentOf(const std::string& name) {
    return files().read(data(name)).value_or("(missing)");
  }
};

TEST_F(Extraction, UnpacksWhatZipPacked) {
  // The bare folder must stay first, because the content check below skips one entry. The two dots
  // in the font's name are part of a file name, not a step to the parent, and must be accepted.
  const Entries entries{{"Resources/hollow/", ""},
                        {"Resources/sfx/deep/noise.ogg", noise(50'000)},
                        {"Resources/zeros", std::string(8192 * 40, '\0')},
                        {"Resources/empty", ""},
                        {"Resources/fonts/Si Kancil..ttf", "font"}};
  // In turn: compressed and encrypted, stored under a password outside ASCII, not encrypted at
  // all, and not encrypted although a password is given.
  const std::vector<std::pair<Command, std::string>> ways{
      {kLocked, kPassword}, {{"-0", "-P", "é"}, "é"}, {{}, ""}, {{"-fd"}, kPassword}};
  for (const auto& [options, password] : ways) {
    fs::remove_all(data("Resources"));
    // The entry of this name is empty, so the extraction has to replace the old content even
    // though it has no bytes to write.
    put(data("Resources/empty"), "left by an earlier start");
    ASSERT_TRUE(extract(zip(entries, options), password)) << testing::PrintToString(takeLog());
    EXPECT_TRUE(files().isFolder(data("Resources/hollow")));
    for (const auto& [name, content] : std::span(entries).subspan(1)) {
      // Comparing inside EXPECT_TRUE keeps a mismatch from printing tens of thousands of bytes.
      EXPECT_TRUE(files().read(data(name)) == content) << name;
    }
    EXPECT_TRUE(RuvoArchive::getUnzIsDone());
    EXPECT_EQ(RuvoArchive::getUnzipProgress(), "(done)");
    EXPECT_FALSE(files().exists(data("dat.zip")));
  }
}

TEST_F(Extraction, AnArchiveWithoutEntriesIsDoneAndKeptOnRequest) {
  // The smallest valid zip is the end record alone: 4 bytes of signature and 18 zero bytes, which
  // state that there are no entries.
  put(data("none.zip"), "PK\5\6" + std::string(18, '\0'));
  EXPECT_TRUE(RuvoArchive::unzipFile(data("none.zip"), false, ""));
  EXPECT_EQ(RuvoArchive::getUnzipProgress(), "(0/0)");
  EXPECT_TRUE(files().exists(data("none.zip")));
}

TEST_F(Extraction, NoNameLeadsOutOfTheFolder) {
  // The steps to the parent come at the front, behind a folder, with a backslash, as a folder and
  // before a zero byte; the last name is an absolute path. The explicit length 11 keeps the text
  // after the zero byte, where the string would otherwise end.
  for (const std::string& name :
       {std::string("../escaped"), std::string("a/../../escaped"), std::string("..\\escaped"),
        std::string("../escaped/"), std::string("..\0/escaped", 11), pathOf("escaped")}) {
    const std::string harmless(name.size(), 'Q');
    expectRefused(renamed(zip({{harmless, "x"}}, kLocked), harmless, name), "leads out");
    EXPECT_FALSE(fs::exists(pathOf("escaped")));
  }

  const std::string folders = std::string(200, 'a') + "/" + std::string(200, 'b') + "/";
  // The folders take 402 characters, so 109 more make 511, the longest name accepted, and 110 more
  // make 512, which is refused. Splitting the name keeps every part within the usual 255 bytes of
  // a file system.
  EXPECT_TRUE(extract(zip({{folders + std::string(511 - folders.size(), 'c'), "x"}})));
  expectRefused(zip({{folders + std::string(512 - folders.size(), 'c'), "x"}}), "too long");
}

TEST_F(Extraction, DamageIsNeverReportedAsDone) {
  const std::string stored = zip({{"a", noise(5000)}}, {"-0", "-P", kPassword});
  std::string text;
  for (int i = 0; i < 5000; ++i) text += std::to_string(i * i);
  // A repair of a tree that an earlier start extracted.
  put(data("a"), "the old a");
  for (std::string archive : {stored, zip({{"a", text}}, kLocked), zip({{"a", text}})}) {
    // Flips one bit in the middle, which falls into the entry's data because the data makes up
    // nearly the whole archive.
    archive[archive.size() / 2] ^= 1;
    expectRefused(archive, "damaged");
    EXPECT_EQ(contentOf("a"), "the old a");
  }
  // A zip's directory stands at its end, so the first half alone is not recognised as an archive.
  expectRefused(stored.substr(0, stored.size() / 2), "not a zip archive");

  // One wrong password in 256 gets past the cipher's own check, and only the checksum stops it.
  expectRefused(stored, "entry a", "");
  EXPECT_EQ(RuvoArchive::unzipFailure(), UnzipFailure::Damaged);
  put(data("dat.zip"), stored);
  // At one in 256, about 8 of the 2000 guesses pass the cipher's check and have to be stopped by
  // the checksum. The archive is kept between guesses, hence the false.
  for (int guess = 0; guess < 2000; ++guess) {
    ASSERT_FALSE(RuvoArchive::unzipFile(data("dat.zip"), false, std::to_string(guess)));
  }
}

TEST_F(Extraction, AFailedWriteIsNeverReportedAsDoneAndLeavesNothingBehind) {
  // Room for the mount's own folder and four more.
  const SmallDisk disk(data("disk"), 1 << 20, 5);
  const auto fullDiskAt = [](const std::string& name) {
    // Entries are first written under a name ending in .tmp. The link sends those bytes to
    // /dev/full, where every write fails for lack of space.
    return [name] { fs::create_symlink("/dev/full", data(name + ".tmp")); };
  };
  const auto refusedAt = [](const std::string& name, int why) {
    return [name, why] {
      // The hook returns an errno value to make that path fail and 0 to let any other through. It
      // copies name and why, since it outlives the function that plants it.
      RuvoArchive::refusal = [name, why](const std::string& path) {
        return path.ends_with("/" + name) ? why : 0;
      };
    };
  };
  const struct {
    std::string name;
    std::string content;
    std::function<void()> plant;
    std::string reason;
    UnzipFailure kind;
  } kCases[] = {
      // A large file fails as it is written, a small one only as it is closed.
      {"b", noise(100'000), fullDiskAt("b"), "it cannot be written: the disk is full",
       UnzipFailure::NoSpace},
      {"b", noise(10), fullDiskAt("b"), "it cannot be written: the disk is full",
       UnzipFailure::NoSpace},
      {"b", noise(10), refusedAt("b", EDQUOT), "it cannot be written: the disk is full",
       UnzipFailure::NoSpace},
      {"b", noise(10), refusedAt("b", EIO),
       "it cannot be written: the folder cannot be written (Input/output error)",
       UnzipFailure::Unwritable},
      {"b", noise(10), refusedAt("b", EACCES), "the folder cannot be written (Permission denied)",
       UnzipFailure::Unwritable},
      {"b/below-a-file", "1", [] {}, "its folder cannot be created", UnzipFailure::Damaged},
      // Last, since it is skipped where no disk can be mounted.
      {"disk/1/2/3/4/5/6/below-many-folders", "1", [] {},
       "its folder cannot be created: the disk is full", UnzipFailure::NoSpace},
  };
  for (const auto& row : kCases) {
    // Each row rebuilds the old tree first, because the row before has replaced a. The old b also
    // serves the row below a file: no folder can be made where a file of that name stands.
    SCOPED_TRACE(row.name);
    if (row.name.starts_with("disk/") && !disk.isMounted()) {
      GTEST_SKIP() << "A small disk cannot be mounted here";
    }
    // A tree that an earlier start extracted.
    put(data("a"), "the old a");
    put(data("b"), "the old b");
    row.plant();
    expectRefused(
        zip({{"a", "the new a"}, {"x", "new"}, {row.name, row.content}, {"c", "3"}}, kLocked),
        row.reason);
    EXPECT_EQ(RuvoArchive::unzipFailure(), row.kind);
    // The failing entry is the third of four, so a and x were already written and c was never
    // reached.
    EXPECT_EQ(RuvoArchive::getUnzipProgress(), "(3/4)");
    // What it replaced is a whole new copy, what it had not begun is as it was, and what it added
    // is gone.
    EXPECT_EQ(contentOf("a"), "the new a");
    EXPECT_EQ(contentOf("b"), "the old b");
    EXPECT_FALSE(fs::exists(data("x")));
    EXPECT_FALSE(fs::exists(data("c")));
    EXPECT_FALSE(fs::is_symlink(data("b.tmp")));
    // The hook is static and would otherwise make the next row fail for the wrong reason.
    RuvoArchive::refusal = nullptr;
  }
}

TEST_F(Extraction, StopsWhenTheAppCloses) {
  put(data("dat.zip"), smallTree());
  std::stop_source closing;
  closing.request_stop();
  // The stop is requested before the call, so not even the first file may appear.
  EXPECT_FALSE(RuvoArchive::unzipFile(data("dat.zip"), true, kPassword, closing.get_token()));
  EXPECT_FALSE(files().exists(data("Resources/a.bin")));
}

TEST_F(Extraction, AQuitWhileTheArchiveIsRestoredLeavesNoCopyOfIt) {
  std::atomic<bool> restoring = false;
  // A slow disk, which keeps the worker in the middle of restoring it while the app closes.
  RuvoArchive::refusal = [&restoring](const std::string& path) {
    // The hook runs on the worker while the test polls, hence the atomic flag. The exchange makes
    // only the first call for this path sleep.
    if (path == data("dat.zip") && !restoring.exchange(true)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
  };
  put("internal/data/ruvo.app", kMarker + smallTree());
  put("internal/data/log_xs.bdc", "rahasia");
  RuvoArchive::unzipResources();
  while (!restoring) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Called once the worker is known to be inside the hook, so the close falls into its pause. The
  // checks below rely on the worker having finished.
  engine::stopWorkers();

  EXPECT_FALSE(fs::exists(data("dat.zip")));
  EXPECT_FALSE(fs::exists(data("dat.zip.tmp")));
  EXPECT_FALSE(fs::exists(data("Resources/a.bin")));
  expectFailure("the app is closing");
}

TEST_F(Extraction, FindsTheMarkerInTheFirst20000Bytes) {
  // The 30,000 bytes of noise make the archive long enough for a marker to be inserted at 20,000;
  // insert would throw past the end.
  const auto marked = [archive = smallTree()](std::size_t at) {
    return std::string(archive).insert(at, kMarker);
  };
  for (const std::string& blob : {marked(0), marked(777), marked(19'999), "filler" + smallTree()}) {
    // Otherwise the file from the previous blob could satisfy the size check.
    fs::remove_all(data("Resources"));
    EXPECT_TRUE(extractBlob(blob));
    EXPECT_EQ(files().size(RuvoArchive::respath + "a.bin"), 30'000);
  }
  // Offset 19,999 is the last at which the marker may begin, so one byte further it goes
  // unnoticed.
  EXPECT_FALSE(extractBlob(marked(20'000)));
  expectFailure("dat.zip");
}

TEST_F(Extraction, AMissingOrShortBlobFails) {
  put("internal/data/log_xs.bdc", "rahasia");
  EXPECT_FALSE(extractInBackground());
  expectFailure("ruvo.app is missing");
  extractBlob("PK");
  expectFailure("too short");
  extractBlob("long enough, but no archive");
  expectFailure("not a zip archive");

  // The restored archive also passes through a .tmp name, so this fails before any entry is
  // counted and the progress stays at (0/0).
  fs::create_symlink("/dev/full", data("dat.zip.tmp"));
  extractBlob(kMarker + smallTree());
  expectFailure("cannot write");
  EXPECT_EQ(RuvoArchive::unzipFailure(), UnzipFailure::NoSpace);
  EXPECT_EQ(RuvoArchive::getUnzipProgress(), "(0/0)");
}

TEST_F(Extraction, ASavedRootStaysOnlyWhileItsFolderExists) {
  const std::string blob = kMarker + smallTree();
  files().createFolders(pathOf("elsewhere"));
  // Each pair holds the saved root and the one expected in use. An existing folder is kept, a
  // vanished one gives way to the default, and so does "/tmp", which is saved without a closing
  // slash.
  const Entries roots{{pathOf("elsewhere/"), pathOf("elsewhere/")},
                      {pathOf("gone/"), data("Resources/")},
                      {"/tmp", data("Resources/")}};
  for (const auto& [saved, used] : roots) {
    RuvoUserData::SaveStringData("resourcespath", saved);
    extractBlob(blob);
    EXPECT_EQ(RuvoArchive::respath, used);
    // The root in use is also written back, so the replaced value does not return at the next
    // start.
    EXPECT_EQ(RuvoUserData::LoadStringData("resourcespath", ""), used);
  }
}

TEST_F(Extraction, TheRootFollowsADataFolderThatMoved) {
  EXPECT_EQ(RuvoArchive::getResourcesPath(), "");
  extractBlob(kMarker + smallTree());
  restart();
  EXPECT_EQ(RuvoArchive::getResourcesPath(), pathOf("data/Resources/"));

  const std::string moved = "Déwi " + std::string(150, 'x');
  fs::rename(pathOf("data"), pathOf(moved));
  restart(moved);
  // The saved root still names the old place, yet the answer has to follow the new data folder.
  EXPECT_EQ(RuvoArchive::getResourcesPath(), pathOf(moved + "/Resources/"));
}

TEST(Basename, IsTheFolderOfAPath) {
  EXPECT_EQ(RuvoArchive::basename("a/b\\c"), "a/b");
  EXPECT_EQ(RuvoArchive::basename("a/b/"), "a/b");
  // A path without a separator comes back whole instead of as an empty folder.
  EXPECT_EQ(RuvoArchive::basename("alone"), "alone");
}

}  // namespace
}  // namespace kobumi::test
