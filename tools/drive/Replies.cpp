/*
 * Turns events and replies into JSON text, one object for each call. Both toJson functions hand
 * Json::line a function that fills the object field by field, and the type of each value picks the
 * write overload, which calls itself again for lists, variants and sights. For events, a table
 * indexed by the kind gives the event's name and the keys for its subject and detail.
 */
#include "drive/Replies.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace kobumi::harness {
namespace {

class Json {
 public:
  // The plain Writer adds no line breaks and escapes those inside strings, so the result is one
  // line. The caller ends it.
  template <class Fill>
  static std::string line(Fill fill) {
    Json json;
    json.object(fill);
    return json.buffer_.GetString();
  }

  template <class Value>
  void field(const char* key, const Value& value) {
    writer_.Key(key);
    write(value);
  }

 private:
  template <class Fill>
  void object(Fill fill) {
    writer_.StartObject();
    fill(*this);
    writer_.EndObject();
  }

  void write(std::monostate /*nothing*/) { writer_.Null(); }
  void write(bool value) { writer_.Bool(value); }
  void write(int value) { writer_.Int(value); }
  // Floats come here too, by promotion. Four decimals drop the noise of the conversion: 0.1f is
  // 0.10000000149 as a double and is written as 0.1.
  void write(double value) { writer_.Double(std::round(value * 1e4) / 1e4); }
  void write(const std::string& text) { writer_.String(text.c_str()); }
  // The type held at the moment picks the overload, so an empty value becomes null.
  void write(const engine::JavaValue& value) {
    std::visit([this](const auto& held) { write(held); }, value);
  }

  template <class Element>
  void write(const std::vector<Element>& elements) {
    writer_.StartArray();
    for (const Element& element : elements) write(element);
    writer_.EndArray();
  }

  void write(const Sight& sight) {
    object([&sight](Json& json) {
      json.field("type", std::string(sight.type));
      json.field("x", sight.position.x);
      json.field("y", sight.position.y);
      json.field("box", std::vector{sight.box.x, sight.box.y, sight.box.width, sight.box.height});
      json.field("visible", sight.visible);
      json.field("opacity", sight.opacity);
      json.field("color", std::vector<int>{sight.color.r, sight.color.g, sight.color.b});
      json.field("tag", sight.tag);
      json.field("name", sight.name);
      // Fields that mean something for certain types only are left out for the rest, not written
      // empty.
      if (sight.type == "sprite" || sight.type == "progress") json.field("image", sight.image);
      if (sight.type == "label") json.field("text", sight.text);
      if (sight.type == "skeleton") {
        json.field("skeleton", sight.skeleton);
        json.field("animation", sight.animation);
      }
    });
  }

  // Must stay ahead of writer_, which is built on it.
  rapidjson::StringBuffer buffer_;
  rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
};

// What an event and its fields are called.
struct Wording {
  const char* event;
  const char* subject = nullptr;
  const char* detail = nullptr;
};

// In the order of Event::Kind.
constexpr auto kWordings = std::to_array<Wording>({
    {"screen", "name"},
    {"effect", "file"},
    {"music", "file"},
    {"stop-effects"},
    {"stop-music"},
    {"java", "class", "method"},
    {"url", "url"},
    {"message", "text", "title"},
    {"log", "text"},
    {"exit"},
});

}  // namespace

std::string toJson(const Event& event) {
  using Kind = Event::Kind;
  return Json::line([&event](Json& json) {
    // The kind is the index, so a new kind needs its row at the same place in the table; at()
    // throws if the table is too short.
    const Wording& wording = kWordings.at(static_cast<std::size_t>(event.kind));
    json.field("t", event.time);
    // The std::string matters: a bare const char* would convert to bool and be written as true.
    json.field("event", std::string(wording.event));
    if (wording.subject != nullptr) json.field(wording.subject, event.subject);
    if (wording.detail != nullptr) json.field(wording.detail, event.detail);
    if (event.kind == Kind::Effect || event.kind == Kind::Music) json.field("loop", event.loop);
    if (event.kind == Kind::Java) json.field("args", event.arguments);
  });
}

std::string toJson(const Reply& reply, double time, const std::string& screen) {
  return Json::line([&](Json& json) {
    json.field("ok", reply.error.empty());
    json.field("t", time);
    json.field("screen", screen);
    if (!reply.error.empty()) json.field("error", reply.error);
    // Absent unless the command looked at the scene; a scene with nothing in it still gives an
    // empty list.
    if (reply.nodes) json.field("nodes", *reply.nodes);
  });
}

}  // namespace kobumi::harness
