// The asset builder's command line.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "assets/Build.h"
#include "assets/BuildError.h"
#include "assets/Pictures.h"
#include "assets/Render.h"
#include "assets/Text.h"

namespace {

using namespace kobumi::assets;

constexpr const char* kUsage =
    "Usage: kobumi-assets build BUILD-FOLDER\n"
    "       kobumi-assets preview PICTURE-NAME-OR-SVG-FILE OUT.png [SCALE]\n";

void build(const fs::path& output) {
  // An unset or empty variable means a cache inside the build folder.
  const char* sharedCache = std::getenv("KOBUMI_ASSET_CACHE");
  buildAssets(KOBUMI_ASSET_SOURCES, output,
              sharedCache && *sharedCache != '\0' ? sharedCache : output / "asset-cache");
}

void preview(const std::string& nameOrPath, const fs::path& png, double scale) {
  const Picture picture = findPicture(KOBUMI_ASSET_SOURCES, nameOrPath);
  // Errors in drawing, rendering or saving are blamed on the picture's source; the search above
  // has no source to blame yet.
  blaming(picture.source, [&] {
    render(Drawing(KOBUMI_ASSET_SOURCES, picture.drawing, picture.values).svg(), scale).save(png);
  });
}

}  // namespace

int main(int argc, char** argv) try {
  // The program's name is left out, so arguments[0] is the command. argc still counts it: `build
  // OUT` makes it 3, and `preview NAME OUT.png 2` makes it 5.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (argc == 3 && arguments[0] == "build") {
    build(arguments[1]);
  } else if ((argc == 4 || argc == 5) && arguments[0] == "preview") {
    preview(arguments[1], arguments[2], argc == 5 ? toNumber(arguments[3]) : 1);
  } else {
    std::cerr << kUsage;
    // Wrong usage exits with 2, a failed command with 1.
    return 2;
  }
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
