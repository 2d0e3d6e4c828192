// RuvoRes's skeletons, and the pool of preloaded ones.
#include <algorithm>

#include "engine/skeleton/Skeleton.h"
#include "runtime/RuvoRes.h"

namespace kobumi {
namespace {

using Record = RuvoRes::preloadedSkeletonData;

constexpr std::string_view kFolder = "spine/";
constexpr std::string_view kJson = ".json";
constexpr std::string_view kAtlas = ".atlas";

// Brings the spellings of one skeleton to a single form: "hero", "hero.json" and
// "spine/hero.atlas" all become "spine/hero". The pool is keyed by this form.
std::string normalised(std::string_view name) {
  return RuvoRes::_removeSpExtensionIfExist(RuvoRes::_setSpineDirIfNotExist(name));
}

// Skeletons lie directly under respath, without a resolution folder.
std::string rooted(std::string_view name) { return RuvoRes::respath + normalised(name); }

// For "hero" with kSameAsJson this reads "spine/hero.json" and "spine/hero.atlas" under respath.
// Another atlas name lets several skeletons share one atlas.
std::shared_ptr<const SkeletonData> read(std::string_view name, std::string_view atlas,
                                         float scale) {
  return SkeletonData::read(concat(rooted(name), kJson),
                            concat(rooted(atlas == kSameAsJson ? name : atlas), kAtlas), scale);
}

// Drops the first record whose field equals the value, and does nothing if there is none. A
// skeleton preloaded twice has two records and needs two calls.
template <class Value, class Field>
void unloadFirst(const Value& value, Field field) {
  const auto found = std::ranges::find(RuvoRes::preloadPool, value, field);
  if (found != RuvoRes::preloadPool.end()) RuvoRes::preloadPool.erase(found);
}

}  // namespace

std::shared_ptr<Skeleton> RuvoRes::createSkeletonByDataName(std::string_view name, float scale,
                                                            std::string_view atlas) {
  auto skeleton = std::make_shared<Skeleton>();
  initSkeletonByDataName(*skeleton, name, scale, atlas);
  // The lookup is repeated just for the log. The skeleton is returned either way, so the result is
  // not null even when its data could not be read.
  if (!getPreloadedSkeletonDataByName(name)) {
    log("Info : RuvoRes::createSkeletonByDataName : ", rooted(name), " created without preload");
  }
  return skeleton;
}

void RuvoRes::initSkeletonByDataName(Skeleton& skeleton, std::string_view name, float scale,
                                     std::string_view atlas) {
  const auto preloaded = getPreloadedSkeletonDataByName(name);
  // Preloaded data win, and then `scale` and `atlas` have no effect. Data read here do not enter
  // the pool, so the next skeleton of that name reads the files again.
  skeleton.setData(preloaded ? preloaded : read(name, atlas, scale));
}

std::shared_ptr<const SkeletonData> RuvoRes::preloadSkeletonData(std::string_view name,
                                                                 std::string_view atlas,
                                                                 float scale) {
  auto data = read(name, atlas, scale);
  // A failed read leaves no record, so a later lookup does not take it for preloaded. Duplicates
  // are not looked for; of two records the older one is found.
  if (data) preloadPool.push_back({normalised(name), data});
  return data;
}

std::shared_ptr<const SkeletonData> RuvoRes::preloadSkeletonData(std::string_view name,
                                                                 float scale) {
  return preloadSkeletonData(name, name, scale);
}

std::shared_ptr<const SkeletonData> RuvoRes::getPreloadedSkeletonDataByName(std::string_view name) {
  const auto found = std::ranges::find(preloadPool, normalised(name), &Record::name);
  return found == preloadPool.end() ? nullptr : found->data;
}

// Compares pointers, not contents, so it takes the very object that preloading returned.
void RuvoRes::unloadSkeletonData(const std::shared_ptr<const SkeletonData>& data) {
  unloadFirst(data, &Record::data);
}

void RuvoRes::unloadSkeletonDataByName(std::string_view name) {
  unloadFirst(_setSpineDirIfNotExist(name), &Record::name);
}

std::string RuvoRes::_setSpineDirIfNotExist(std::string_view name) {
  // The slash is part of the test: "spineboy" still gets the folder and becomes "spine/spineboy".
  return concat(name.starts_with(kFolder) ? "" : kFolder, name);
}

std::string RuvoRes::_removeSpExtensionIfExist(std::string_view name) {
  for (const std::string_view extension : {kJson, kAtlas}) {
    // Removes one extension at most, and leaves a name that is nothing but an extension as it is,
    // so the result is not empty unless the name was.
    if (name != extension && name.ends_with(extension)) {
      return std::string(name.substr(0, name.size() - extension.size()));
    }
  }
  return std::string(name);
}

}  // namespace kobumi
