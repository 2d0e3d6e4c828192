/*
 * Each job made here lists as inputs the texts that decide its result. Pictures and silhouettes
 * are expanded to SVG text before the job exists, and that text is both hashed and rendered. A
 * pack reads the files that picture and silhouette jobs wrote, so it belongs in a later call of
 * `JobRunner::run`, which keeps no order among the jobs of one call. A skeleton job renders a
 * rig's parts one by one into a sheet of its own.
 */
#include "assets/PictureJobs.h"

#include <algorithm>
#include <cmath>

#include "assets/BuildError.h"
#include "assets/Render.h"
#include "assets/Sheet.h"
#include "assets/SkeletonJson.h"
#include "assets/Text.h"

namespace kobumi::assets {
namespace {

// How far a rig may reach outside its drawing's width and height, in points.
constexpr int kOverhang = 128;

// Half of a silhouette's side is an even number of points, so that it halves exactly.
int evenAtLeast(double points) { return 2 * static_cast<int>(std::ceil(points / 2)); }

// The rig's shadow, with the silhouette's centre in the middle of a canvas that has room to spare.
std::string centredShadow(const fs::path& assets, const Rig& rig, Point centre) {
  // Half the canvas is the distance from the centre to the farther edge, plus the overhang. A
  // width of 200 with the centre at 80 gives 120 + 128 = 248, so the canvas is 496 wide and the
  // rig moves right by 168.
  const auto reach = [&](double middle, const char* side) {
    const double length = rig.drawing.root().attribute(side).as_double();
    return evenAtLeast(std::max(middle, length - middle) + kOverhang);
  };
  const auto [x, y] = centre;
  const int across = reach(x, "width");
  const int down = reach(y, "height");
  return Drawing(assets, "templates/silhouette.svg",
                 {{"rig", rig.source},
                  {"width", std::to_string(2 * across)},
                  {"height", std::to_string(2 * down)},
                  {"x", std::to_string(across - x)},
                  {"y", std::to_string(down - y)}})
      .svg();
}

// A silhouette's box is where a tap counts, so it is the smallest with the same middle.
void writeSilhouette(const std::string& svg, const fs::path& folder) {
  const Image full = render(svg);
  const Box ink = full.inkBox();
  const int x = full.width() / 2;
  const int y = full.height() / 2;
  // The farther ink edge sets both sides. With the middle at 248 and ink from 200 to 280, `across`
  // is 48 and the crop runs from 200 to 296. The middle and `across` are both even, so at two
  // points per pixel the crop is exactly 100 to 148.
  const int across = evenAtLeast(std::max(x - ink.left, ink.right() - x));
  const int down = evenAtLeast(std::max(y - ink.top, ink.bottom() - y));
  for (const Resolution resolution : kResolutions) {
    const int step = resolution.pointsPerPixel;
    (step == 1 ? full : render(svg, 1.0 / step))
        .cropped({(x - across) / step, (y - down) / step, 2 * across / step, 2 * down / step})
        .save(folder / resolution.file());
  }
}

void writeSkeleton(const Rig& rig, const fs::path& folder) {
  Sheet sheet;
  std::map<std::string, Box> boxes;
  for (const Part& part : rig.parts) {
    const Image picture = render(rig.drawing.svgOfPart(part.name), 1, kOverhang);
    if (picture.inkBox().empty()) throw BuildError(inQuotes(part.name) + " draws nothing");
    const Box kept = sheet.add(part.name, picture);
    // The picture was rendered with a margin of kOverhang. Taking it off gives places in the
    // drawing, which may be negative: a left of 100 becomes -28.
    boxes[part.name] = {kept.left - kOverhang, kept.top - kOverhang, kept.width, kept.height};
  }

  const std::string base = folder / "Resources/spine" / rig.skeleton;
  const fs::path page = base + ".png";
  sheet.pack().save(page);
  writeFile(base + ".atlas", sheet.atlas(page.filename()));
  writeFile(base + ".json", skeletonJson(rig, boxes));
}

}  // namespace

Job pictureJob(const fs::path& assets, const Picture& picture) {
  const std::string svg = blaming(
      picture.source, [&] { return Drawing(assets, picture.drawing, picture.values).svg(); });
  return {picture.source, {"picture 1", svg}, [svg](const fs::path& folder) {
            for (const Resolution resolution : kResolutions) {
              render(svg, 1.0 / resolution.pointsPerPixel).save(folder / resolution.file());
            }
          }};
}

Job silhouetteJob(const fs::path& assets, const Rig& rig, Point centre) {
  const std::string svg = blaming(rig.source, [&] { return centredShadow(assets, rig, centre); });
  return {rig.source, {"silhouette 1", svg}, std::bind_front(writeSilhouette, svg)};
}

Job packJob(const fs::path& source, const RenderedPictures& frames, Resolution resolution,
            const std::string& base) {
  Job job{.source = source, .inputs = {"pack 1", base, resolution.file()}};
  for (const auto& [name, rendered] : frames) {
    // The folder's name is the hash of the picture's own inputs, so a changed picture changes the
    // pack's hash too, while a moved cache does not.
    job.inputs.insert(job.inputs.end(), {name, rendered.filename()});
  }
  job.make = [=](const fs::path& folder) {
    Sheet sheet;
    for (const auto& [name, rendered] : frames) {
      sheet.add(name, Image::load(rendered / resolution.file()));
    }
    sheet.pack().save(folder / (base + ".png"));
    writeFile(folder / (base + ".plist"), sheet.frameList());
  };
  return job;
}

// The job shares ownership of the rig, because it may run after the caller has let go of it.
Job skeletonJob(const std::shared_ptr<const Rig>& rig) {
  Job job{.source = rig->source,
          .inputs = {"skeleton 1", rig->skeleton, rig->drawing.svg()},
          .make = [rig](const fs::path& folder) { writeSkeleton(*rig, folder); }};
  std::ranges::copy(rig->motionTexts, std::back_inserter(job.inputs));
  return job;
}

}  // namespace kobumi::assets
