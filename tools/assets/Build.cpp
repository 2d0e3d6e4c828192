#include "assets/Build.h"

#include "assets/Archives.h"
#include "assets/BuildError.h"
#include "assets/PictureJobs.h"
#include "assets/Sound.h"
#include "assets/Text.h"

namespace kobumi::assets {
namespace {

struct Font {
  const char* shipped;
  const char* installed;
};

constexpr std::array kFonts{
    Font{"Resources/fonts/Dimbo.ttf", "opentype/comic-neue/ComicNeue-Bold.otf"},
    Font{"Resources/fonts/Memphis-Bold.ttf", "opentype/roboto/slab/RobotoSlab-Bold.otf"},
    Font{"Resources/fonts/Si Kancil.ttf", "truetype/andika/Andika-Regular.ttf"},
    Font{"splash/fonts/glenbold.ttf", "truetype/andika/Andika-Bold.ttf"},
};

Job fontJob(const Font& font) {
  const std::string bytes = readFile(fs::path("/usr/share/fonts") / font.installed);
  return {font.shipped, {"font 1", font.shipped, bytes}, [=](const fs::path& folder) {
            writeFile(folder / font.shipped, bytes);
          }};
}

std::string treeFolder(Resolution resolution) {
  return "Resources/" + std::string(resolution.name) + "_res/";
}

// Makes the folder hold these files and no others.
void mirror(const Shipment& files, const fs::path& folder) {
  for (const fs::path& name : filesBelow(folder)) {
    if (files.contains(name)) continue;
    fs::remove(folder / name);
    for (fs::path parent = name.parent_path(); !parent.empty() && fs::is_empty(folder / parent);
         parent = parent.parent_path()) {
      fs::remove(folder / parent);
    }
  }
  for (const auto& [name, cached] : files) writeFile(folder / name, readFile(cached));
}

// Three rounds of jobs, each of which needs the one before: what comes straight from the sources,
// the packs, and the archive.
class Build {
 public:
  Build(fs::path assets, const fs::path& cache) : assets_(std::move(assets)), runner_(cache) {}

  void run(const fs::path& output) {
    jobs_ = soundJobs(assets_);
    addRigs();
    for (const fs::path& folder : pictureFolders()) addPictures(folder);
    for (const Font& font : kFonts) jobs_.push_back(fontJob(font));
    jobs_.push_back(keyArchiveJob());
    runJobs();

    addPacks();
    shipLoosePictures();
    runJobs();
    mirror(tree_, output / "asset-tree");

    jobs_.push_back(treeArchiveJob(tree_, output / "asset-tree"));
    runJobs();
    mirror(besideTree_, output / "app-assets");
    runner_.forgetUnused();
  }

 private:
  void addRigs() {
    for (const fs::path& file : filesBelow(assets_ / "cast")) {
      if (file.extension() != ".svg") continue;
      const fs::path source = "cast" / file;
      const auto rig = blaming(source, [&] { return std::make_shared<Rig>(assets_, source); });
      jobs_.push_back(skeletonJob(rig));
      if (const auto& silhouette = rig->silhouette) {
        addPicture(packFolder(silhouette->pack), silhouette->frame,
                   silhouetteJob(assets_, *rig, silhouette->centre));
      }
    }
  }

  void addPictures(const fs::path& folder) {
    for (const Picture& picture : picturesIn(assets_, folder)) {
      addPicture(folder, picture.name, pictureJob(assets_, picture));
    }
  }

  // The app finds a frame by its name alone, whichever pack it is in.
  void addPicture(const fs::path& folder, const std::string& name, Job job) {
    if (const auto [first, isNew] = pictureSources_.emplace(name, job.source); !isNew) {
      throw BuildError(job.source + ": " + inQuotes(name) + " also comes from " + first->second);
    }
    pictures_[folder][name] = runner_.folderOf(job);
    jobs_.push_back(std::move(job));
  }

  void addPacks() {
    for (const Resolution resolution : kResolutions) {
      const auto add = [&](const fs::path& folder, const std::string& base) {
        jobs_.push_back(packJob(folder, pictures_[folder], resolution, base));
      };
      for (int pack = 0; pack < kPackCount; ++pack) {
        add(packFolder(pack),
            treeFolder(resolution) + "tpack/KobumiTamanSatwa-" + std::to_string(pack));
      }
      add(kSplashFolder, "splash/tpack/" + std::string(resolution.name) + "_SceneSplash");
    }
  }

  void shipLoosePictures() {
    for (const auto& [name, rendered] : pictures_[kLooseFolder]) {
      for (const Resolution resolution : kResolutions) {
        ship(treeFolder(resolution) + name, rendered / resolution.file(), pictureSources_.at(name));
      }
    }
  }

  void runJobs() {
    const std::vector<fs::path> folders = runner_.run(jobs_);
    for (size_t index = 0; index < jobs_.size(); ++index) {
      for (const fs::path& name : filesBelow(folders[index])) {
        ship(name, folders[index] / name, jobs_[index].source);
      }
    }
    jobs_.clear();
  }

  void ship(const fs::path& name, const fs::path& cached, const std::string& source) {
    const fs::path top = *name.begin();
    if (top != "Resources" && top != "splash" && top != "internal") return;
    if (!(top == "Resources" ? tree_ : besideTree_).emplace(name, cached).second) {
      throw BuildError(source + ": another source makes " + name.string() + " too");
    }
  }

  fs::path assets_;
  JobRunner runner_;
  std::vector<Job> jobs_;
  std::map<fs::path, RenderedPictures> pictures_;  // by source folder
  std::map<std::string, std::string> pictureSources_;
  Shipment tree_;
  Shipment besideTree_;
};

}  // namespace

void buildAssets(const fs::path& assets, const fs::path& output, const fs::path& cache) {
  Build(assets, cache).run(output);
}

}  // namespace kobumi::assets
