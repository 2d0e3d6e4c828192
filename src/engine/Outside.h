// What the app may ask of the system around it: opening an address and showing a message.
#pragma once

#include <string>

namespace engine {

class Outside {
 public:
  virtual ~Outside() = default;

  virtual bool openUrl(const std::string& url) = 0;
  virtual void showMessage(const std::string& text, const std::string& title) = 0;
};

// Opens an http, https or mailto address outside the app; any other is logged and refused.
bool openUrl(const std::string& url);

// Returns at once; the app runs on behind the box.
void messageBox(const std::string& text, const std::string& title);

// The app's version, for showing.
const std::string& appVersion();

}  // namespace engine
