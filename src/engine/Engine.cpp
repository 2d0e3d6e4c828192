/*
 * Builds, holds and tears down the one set of services behind the engine's free accessors. The
 * Engine constructor fills a global pointer and the accessors read through it, so they are valid
 * only between that assignment and the reset at the end of the destructor. Opening an address and
 * showing a message are passed on to the Outside object given at construction.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

#include "engine/Log.h"
#include "engine/Outside.h"
#include "engine/Threads.h"
#include "engine/audio/Speaker.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

struct Services {
  Services(const EngineOptions& options, Speaker& speakerBackend, Outside& outsideBackend)
      : speaker(speakerBackend),
        outside(outsideBackend),
        appVersion(options.appVersion),
        files(options.assetsFolder, options.writableFolder),
        view(options.frame) {}

  // Borrowed, like the one below: the caller keeps both alive until the Engine is gone.
  Speaker& speaker;
  Outside& outside;
  std::string appVersion;
  Files files;
  // Built from `files`, which must therefore stay declared above it.
  KeyValueStore store{files};
  View view;
  TextureCache textures;
  FrameCache frames;
  // Made before the global pointer is assigned, so the constructors run here cannot use the
  // accessors.
  std::unique_ptr<Director> director = std::make_unique<Director>();
};

std::unique_ptr<Services> services;

}  // namespace

Engine::Engine(const EngineOptions& options, Speaker& speaker, Outside& outside) {
  forgetLinesLoggedOnce();
  services = std::make_unique<Services>(options, speaker, outside);
}

Engine::~Engine() {
  // Nodes and workers may use the other services to the last.
  services->director.reset();
  // Joins the workers, so none can change the store after the flush below.
  stopWorkers();
  services->store.flush();
  services.reset();
}

const Files& files() { return services->files; }
KeyValueStore& store() { return services->store; }
View& view() { return services->view; }
TextureCache& textures() { return services->textures; }
FrameCache& frames() { return services->frames; }
Director& director() { return *services->director; }
Speaker& speaker() { return services->speaker; }
const std::string& appVersion() { return services->appVersion; }

bool openUrl(const std::string& url) {
  constexpr std::array<std::string_view, 3> kSchemes{"http:", "https:", "mailto:"};
  std::string scheme = url.substr(0, url.find(':') + 1);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (std::ranges::count(kSchemes, scheme) > 0) return services->outside.openUrl(url);
  log("Refusing to open the address ", url);
  return false;
}

void messageBox(const std::string& text, const std::string& title) {
  services->outside.showMessage(text, title);
}

}  // namespace engine
