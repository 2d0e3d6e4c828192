// What an app tells the engine and hears from it. The handlers run on the rendering thread.
#pragma once

namespace engine {

// Bits per pixel of the surface that is drawn on.
struct GlContextAttributes {
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 0;
  int depth = 0;
  int stencil = 0;
};

class Application {
 public:
  virtual ~Application() = default;

  virtual const char* windowTitle() const = 0;
  // The file of the font in which message boxes are written.
  virtual const char* messageFont() const = 0;
  virtual GlContextAttributes glContextAttributes() const = 0;

  // Called once, when the engine is ready; false ends the app.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
