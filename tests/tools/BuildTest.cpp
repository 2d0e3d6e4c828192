/*
 * Builds small scratch sources and examines what lands in the output folder: packed textures, the
 * archive, the cipher key, and what a rebuild or a bad source leaves. Pack reads a texture
 * together with its frame list, while BuildTest's helpers open the data files as ZIP archives. The
 * last test leaves the build aside and drives JobRunner directly, to look at its cache and its
 * error message.
 */
#include <cstdio>

#include "BuildSettings.h"
#include "assets/BuildError.h"
#include "assets/Drawing.h"
#include "assets/Jobs.h"
#include "assets/Process.h"
#include "engine/io/ZipReader.h"
#include "tools/AssetSources.h"

namespace kobumi::assets {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string filled(int width, int height, const std::string& colour) {
  return svg(width, height, "<rect width='100%' height='100%' fill='" + colour + "'/>");
}

struct Pack {
  explicit Pack(const std::string& base)
      : list(readXml(base + ".plist")), texture(Image::load(base + ".png")) {}

  // A property list puts each value right after its key, as a sibling. The path therefore finds
  // the frame's key, steps to the next element, finds the inner key there and steps once more. A
  // missing frame or key gives an empty string.
  std::string text(const std::string& frame, const std::string& key) const {
    const std::string next = "']/following-sibling::*[1]";
    const std::string path = "//key[.='" + frame + next + "/key[.='" + key + next;
    return list.select_node(path.c_str()).node().child_value();
  }

  Box place(const std::string& frame) const {
    // The text "{{4,8},{8,6}}" gives left 4, top 8, width 8 and height 6. If the frame is missing,
    // nothing is scanned and the box keeps its initial values.
    Box box;
    std::sscanf(text(frame, "frame").c_str(), "{{%d,%d},{%d,%d}}", &box.left, &box.top, &box.width,
                &box.height);
    return box;
  }

  pugi::xml_document list;
  Image texture;
};

class BuildTest : public AssetSources {
 protected:
  std::string data(const std::string& name) {
    return readFile(output / "app-assets/internal/data" / name);
  }

  engine::ZipReader open(const std::string& archive) {
    // The reader takes a path, so the bytes need a file. Its name is fixed, so a second call
    // replaces the archive of the first.
    writeFile(scratch.path() / "archive.zip", archive);
    return engine::ZipReader(scratch.path() / "archive.zip");
  }

  std::string cipherKey() {
    // The two files are halves of one archive and have to be joined in this order. The key is 3
    // characters of the second entry followed by 100 of the first, 103 in all; the first must be
    // read before nextEntry moves on.
    engine::ZipReader zip = open(data("aadt.ruvo") + data("abdt.ruvo"));
    const std::string first = zip.readWholeEntry();
    zip.nextEntry();
    return zip.readWholeEntry().substr(0, 3) + first.substr(0, 100);
  }
};

TEST_F(BuildTest, PacksTrimAlignAndExtrudeTheirFrames) {
  write("packs/1/Scene/Back.jpg.svg", filled(30, 22, "red"));
  write("packs/1/Dot.png.svg",
        svg(40, 40, "<rect x='10' y='20' width='6' height='4' fill='blue' opacity='0.2'/>"));
  build();

  const Pack hd(tree / "hd_res/tpack/KobumiTamanSatwa-1");
  // The ink covers 6 by 4 pixels from (10, 20). Trimming keeps one empty pixel around it, so the
  // frame starts at (9, 19) and measures 8 by 6.
  EXPECT_EQ(hd.text("Dot.png", "sourceColorRect"), "{{9,19},{8,6}}");
  EXPECT_EQ(hd.text("Dot.png", "sourceSize"), "{40,40}");
  const Box dot = hd.place("Dot.png");
  const Box back = hd.place("Scene/Back.jpg");
  // The OR of the four numbers has its two lowest bits clear only if each of them is a multiple of
  // 4.
  EXPECT_EQ((dot.left | dot.top | back.left | back.top) % 4, 0);
  // One pixel in from the frame's corner is the first ink, with an alpha of 0.2 * 255 = 51.
  EXPECT_EQ(hd.texture.at(dot.left + 1, dot.top + 1), (Pixel{0, 0, 255, 51}));
  // The crop adds 4 pixels on each side: 4 + 8 + 4 = 16 and 4 + 6 + 4 = 14. The ink starts at 4 +
  // 1 = 5, and nothing else may lie in the border.
  EXPECT_EQ(hd.texture.cropped({dot.left - 4, dot.top - 4, 16, 14}).inkBox(), (Box{5, 5, 6, 4}));
  // The filled picture's edge colour must reach 4 pixels beyond its frame at opposite corners.
  EXPECT_EQ(hd.texture.at(back.left - 4, back.top - 4), kRed);
  EXPECT_EQ(hd.texture.at(back.right() + 3, back.bottom() + 3), kRed);

  const Pack sd(tree / "sd_res/tpack/KobumiTamanSatwa-1");
  EXPECT_EQ(sd.text("Scene/Back.jpg", "sourceSize"), "{15,11}");
  // No source was written for pack 7, yet its files have to exist, with a texture of 4 by 4.
  EXPECT_EQ(Pack(tree / "sd_res/tpack/KobumiTamanSatwa-7").text("metadata", "size"), "{4,4}");
}

TEST_F(BuildTest, ArchiveHoldsTheTreeBehindTheMarkerAndThePassword) {
  write("loose/internal/Ad.png.svg", filled(8, 8, "red"));
  build();

  std::string blob = data("ruvo.app");
  // If the marker is absent, find returns npos and erase throws, which fails the test.
  blob.erase(blob.find(settings::kArchiveMarker), settings::kArchiveMarker.size());
  // Without the password no entry may be readable, even once the marker is gone.
  EXPECT_ANY_THROW(open(blob).readWholeEntry());

  engine::ZipReader zip = open(blob);
  ASSERT_EQ(zip.entryCount(), filesBelow(tree).size());
  for (size_t index = 0; index < zip.entryCount(); ++index) {
    if (index > 0) zip.nextEntry();
    std::string bytes;
    // The password has two parts, one from the settings and one that the build writes into a data
    // file.
    zip.readEntry(std::string(settings::kArchivePasswordPiece) + data("log_xs.bdc"),
                  [&](std::string_view chunk) { bytes += chunk; });
    // Entry names are relative to the folder above the tree, so they begin with "Resources/".
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole files.
    EXPECT_TRUE(bytes == readFile(tree.parent_path() / zip.entryName())) << zip.entryName();
  }
}

TEST_F(BuildTest, CipherKeyIsTheSameInEveryBuild) {
  build();
  const std::string key = cipherKey();
  EXPECT_THAT(key, testing::MatchesRegex("[!-~]{103}"));

  // With cache and output gone and a source added, nothing is left to reuse, so an equal key
  // cannot come from an earlier result.
  fs::remove_all(cache);
  fs::remove_all(output);
  write("loose/New.png.svg", filled(8, 8, "red"));
  build();
  EXPECT_EQ(cipherKey(), key);
}

TEST_F(BuildTest, RebuildTouchesOnlyWhatChanged) {
  write("templates/paint.svg", filled(8, 8, "red"));
  write("loose/Kept.png.svg", svg(8, 8, "<include src='templates/paint.svg'/>"));
  write("loose/old/Gone.png.svg", filled(8, 8, "red"));
  build();
  const fs::path blob = output / "app-assets/internal/data/ruvo.app";
  // Set back by an hour, so that a rewrite shows even where file times are coarse.
  const fs::file_time_type longAgo = fs::last_write_time(blob) - std::chrono::hours(1);
  fs::last_write_time(blob, longAgo);

  build();
  EXPECT_EQ(fs::last_write_time(blob), longAgo);

  // Only the included template changes, not the picture itself, so the rebuild must follow the
  // include to notice it.
  write("templates/paint.svg", filled(8, 8, "blue"));
  fs::remove(assets / "loose/old/Gone.png.svg");
  build();
  EXPECT_NE(fs::last_write_time(blob), longAgo);
  EXPECT_EQ(Image::load(tree / "sd_res/Kept.png").at(3, 3), kBlue);
  // The folder that held nothing but the removed picture has to go too.
  EXPECT_FALSE(fs::exists(tree / "hd_res/old"));
}

TEST_F(BuildTest, BadSourceStopsTheBuildWithItsNameAndTheReason) {
  const auto rig = [](const std::string& content) {
    return svg(9, 9, content, "data-origin='0 0' data-motions='cat'");
  };
  const std::string body = "<g id='body' data-pivot='0 0'><rect width='4' height='4'/></g>";
  struct Case {
    std::string source, text, reason;
  };
  const std::string picture = "packs/0/a.svg", cat = "cast/cat.svg";
  const std::string motion = "cast/motions/cat.motion";
  // A picture of 4000 by 2200 has 8,800,000 pixels and breaks the limit of 8,388,608 by itself.
  // One of 4000 by 2090 has 8,360,000 and passes, so it fails only when its pack is laid out.
  for (const auto& [source, text, reason] : std::vector<Case>{
           {picture, "<svg>\n<g></svg>", "packs/0/a.svg: line 2: "},
           {picture, "<svg/>", "packs/0/a.svg: the drawing has no width and height"},
           {picture, filled(8, 8, "{{fur}}"), "a.svg: nothing fills the gap {{fur}}"},
           {picture, svg(8, 8, "<include src='no.svg'/>"), "a.svg: no.svg: cannot read"},
           {picture, svg(8, 8, "<include src='packs/0/a.svg'/>"), "go round in a circle"},
           {picture, svg(8, 8, "<include src='cast/cat.svg' parts='fin'/>"), "no part \"fin\""},
           {picture, filled(4096, 8, "red"), "packs/0: the pictures do not fit"},
           {picture, filled(4000, 2200, "red"), "a.svg: a picture holds at most 8388608 pixels"},
           {picture, filled(4000, 2090, "red"),
            "packs/0: the pictures do not fit in 4096 pixels a side and 8388608 in all"},
           {"packs/1/b.svg", filled(8, 8, "red"), "1/b.svg: \"b\" also comes from packs/0/b.svg"},
           {"loose/t.xml", "<pictures><picture name='c'/></pictures>", "t.xml: c has no template"},
           {cat, rig(body + "<rect/>"), "cat.svg: a <rect> lies outside the parts"},
           {cat, rig("<g id='body'/>"), "cat.svg: body: data-pivot needs two numbers"},
           {cat, rig("<g id='body' data-pivot='0 0'/>"), "\"body\" draws nothing"},
           {cat, rig("<g id='a' data-parent='a' data-pivot='0 0'/>"), "\"a\" carries itself"},
           {cat, rig("<g id='a' data-parent='b' data-pivot='0 0'/>"), "\"b\" is not a part"},
           {motion, "animation A 1\nfin rotate 0:0", "cat.svg: animation A: no line is about"},
           {motion, "animation A 1\nbody move 0:1", "cat.motion: line 2: \"0:1\" is not a key"},
           {motion, "animation A 1\nbody rotate 2:0", "\"2:0\" lies after the end"},
           {motion, "animation A 1\nbody rotate 1:0 0:0", "\"0:0\" is out of order"},
           {motion, "animation A 1\nroot show 0:0", "the root has no picture"},
       }) {
    // Sound versions of the cat, its motion and b.svg come first, so that the one bad text, which
    // may overwrite one of them, is the only cause of failure. Removing it afterwards gives the
    // next case a fresh start.
    write(cat, rig(body));
    write(motion, "animation Idle 1\nbody rotate 0:0");
    write("packs/0/b.svg", filled(8, 8, "red"));
    write(source, text);
    EXPECT_THAT([&] { build(); }, ThrowsMessage<BuildError>(HasSubstr(reason)));
    EXPECT_FALSE(fs::exists(output));
    fs::remove(assets / source);
  }
}

TEST_F(BuildTest, JobRunsOnceButAFailedOneLeavesNothingBehind) {
  int runs = 0;
  // The file's name has a space and a semicolon, which a shell would split, so it shows that
  // arguments arrive whole. The first run fails after the file was made. "secret" is an argument
  // of the failing program, and the exact message expected below has no room for it.
  const Job job{"tune.abc", {"1"}, [&](const fs::path& folder) {
                  runProgram({"touch", "half; made"}, folder);
                  if (++runs == 1) runProgram({"sh", "-c", "echo no tune >&2; exit 3", "secret"});
                }};
  const JobRunner runner(cache);
  EXPECT_THAT([&] { runner.run({job}); },
              ThrowsMessage<BuildError>(testing::StrEq("tune.abc: sh failed: no tune\n")));
  EXPECT_TRUE(fs::is_empty(cache));

  runner.run({job});
  // The same job for the third time, answered from the cache, so the count stays at 2.
  EXPECT_TRUE(fs::exists(runner.run({job})[0] / "half; made"));
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace kobumi::assets
