#include "platform/runtime/ResourceFile.h"

#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/Picture.h"
#include "platform/core/Text.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/ListFormat.h"

namespace runtime {

namespace {

using Json = nlohmann::json;

// A failure while reading one part of the file; carries the full message.
struct LoadError {
  std::string message;
};

class ResourceReader {
 public:
  explicit ResourceReader(std::string fileName) : fileName_(std::move(fileName)) {}

  ResourceFile Read(const Json& root) {
    if (!root.is_object()) Fail("the file holds no object");
    CheckKeys(root, {"windows"});
    const Json& windows = Member(root, "windows");
    if (!windows.is_array() || windows.empty()) Fail("\"windows\" is not a list of windows");
    ResourceFile file;
    file.name = ResourceName(fileName_);
    std::set<std::string> labels;
    for (const Json& w : windows) {
      WindowDefinition window = ReadWindow(w, file.name);
      if (!labels.insert(core::Upper(window.label)).second) Fail("the label is used twice");
      file.windows.push_back(std::move(window));
      window_.clear();
    }
    return file;
  }

 private:
  [[noreturn]] void Fail(const std::string& why) const {
    std::string where = fileName_;
    if (!window_.empty()) where += ": window " + window_;
    if (!control_.empty()) where += ", " + control_;
    throw LoadError{where + ": " + why};
  }

  void CheckKeys(const Json& object, std::initializer_list<const char*> allowed) const {
    for (const auto& [key, value] : object.items()) {
      bool known = false;
      for (const char* a : allowed) known = known || key == a;
      if (!known) Fail("unknown property \"" + key + "\"");
    }
  }

  const Json& Member(const Json& object, const char* key) const {
    auto it = object.find(key);
    if (it == object.end()) Fail(std::string("\"") + key + "\" is missing");
    return *it;
  }

  std::string Text(const Json& object, const char* key, bool required = false) const {
    auto it = object.find(key);
    if (it == object.end()) {
      if (required) Fail(std::string("\"") + key + "\" is missing");
      return "";
    }
    if (!it->is_string()) Fail(std::string("\"") + key + "\" is not a text");
    return it->get<std::string>();
  }

  bool Flag(const Json& object, const char* key) const {
    auto it = object.find(key);
    if (it == object.end()) return false;
    if (!it->is_boolean()) Fail(std::string("\"") + key + "\" is not true or false");
    return it->get<bool>();
  }

  std::vector<std::string> Texts(const Json& object, const char* key) const {
    std::vector<std::string> texts;
    auto it = object.find(key);
    if (it == object.end()) return texts;
    if (!it->is_array()) Fail(std::string("\"") + key + "\" is not a list of texts");
    for (const Json& t : *it) {
      if (!t.is_string()) Fail(std::string("\"") + key + "\" is not a list of texts");
      texts.push_back(t.get<std::string>());
    }
    return texts;
  }

  std::vector<int> Keys(const Json& object, const char* key) const {
    std::vector<int> codes;
    for (const std::string& name : Texts(object, key)) {
      auto code = ParseKey(name);
      if (!code) Fail("unknown key \"" + name + "\"");
      codes.push_back(*code);
    }
    return codes;
  }

  WindowDefinition ReadWindow(const Json& w, const std::string& resource) {
    if (!w.is_object()) Fail("a window is not an object");
    window_ = Text(w, "label", true);
    CheckKeys(w, {"label", "caption", "icon", "alerts", "controls"});
    WindowDefinition window;
    window.resource = resource;
    window.label = window_;
    window.caption = Text(w, "caption");
    window.icon = Text(w, "icon");
    window.alerts = Keys(w, "alerts");
    equates_.clear();
    ReadControls(w, -1, window);
    return window;
  }

  void ReadControls(const Json& owner, int parent, WindowDefinition& window) {
    auto it = owner.find("controls");
    if (it == owner.end()) return;
    if (!it->is_array()) Fail("\"controls\" is not a list of controls");
    for (const Json& c : *it) ReadControl(c, parent, window);
  }

  void ReadControl(const Json& c, int parent, WindowDefinition& window) {
    int index = static_cast<int>(window.controls.size());
    control_ = "control " + std::to_string(index + 1);
    if (!c.is_object()) Fail("is not an object");
    ControlDefinition d;
    d.equate = Text(c, "equate");
    if (!d.equate.empty()) control_ += " (" + d.equate + ")";
    std::string kindName = Text(c, "kind", true);
    auto kind = ParseControlKind(kindName);
    if (!kind) Fail("unknown control kind \"" + kindName + "\"");
    d.kind = *kind;
    CheckKeys(c, {"kind",     "equate", "text",    "picture",  "use",     "tip",
                  "icon",     "format", "from",    "keys",     "alerts",  "values",
                  "value",    "range",  "step",    "disabled", "hidden",  "readonly",
                  "required", "skip",   "default", "password", "controls"});
    if (!d.equate.empty()) {
      if (d.equate[0] != '?') Fail("an equate starts with '?'");
      if (!equates_.insert(core::Upper(d.equate)).second) Fail("duplicate equate " + d.equate);
    }
    d.text = Text(c, "text");
    d.picture = Text(c, "picture");
    if (!d.picture.empty()) {
      auto p = core::Picture::Parse(d.picture);
      if (!p) Fail(p.Error());
    }
    d.use = Text(c, "use");
    d.tip = Text(c, "tip");
    d.icon = Text(c, "icon");
    d.keys = Keys(c, "keys");
    d.alerts = Keys(c, "alerts");
    d.disabled = Flag(c, "disabled");
    d.hidden = Flag(c, "hidden");
    d.readOnly = Flag(c, "readonly");
    d.required = Flag(c, "required");
    d.skip = Flag(c, "skip");
    d.isDefault = Flag(c, "default");
    d.password = Flag(c, "password");
    if (d.password && d.kind != ControlKind::Entry) Fail("only entries are password entries");
    d.parent = parent;
    ReadKindAttributes(c, d, parent, window);
    window.controls.push_back(d);

    bool container = d.kind == ControlKind::Sheet || d.kind == ControlKind::Tab ||
                     d.kind == ControlKind::Group || d.kind == ControlKind::Option ||
                     d.kind == ControlKind::Region;
    if (c.contains("controls")) {
      if (!container) Fail("a " + std::string(ControlKindName(d.kind)) + " holds no controls");
      ReadControls(c, index, window);
    }
  }

  void ReadKindAttributes(const Json& c, ControlDefinition& d, int parent,
                          const WindowDefinition& window) {
    bool listLike = d.kind == ControlKind::List || d.kind == ControlKind::DropList ||
                    d.kind == ControlKind::Combo;
    d.format = Text(c, "format");
    if (!d.format.empty()) {
      if (!listLike) Fail("only lists have a format");
      auto f = ListFormat::Parse(d.format);
      if (!f) Fail(f.Error());
      for (const ListColumn& column : f->Columns()) {
        if (column.picture.empty()) continue;
        auto p = core::Picture::Parse(column.picture);
        if (!p) Fail("column " + column.header + ": " + p.Error());
      }
    }
    d.from = Texts(c, "from");
    if (!d.from.empty() && !listLike) Fail("only lists have fixed entries");

    if (c.contains("values")) {
      if (d.kind != ControlKind::Check) Fail("only check boxes have \"values\"");
      std::vector<std::string> values = Texts(c, "values");
      if (values.size() != 2) Fail("\"values\" gives the checked and the unchecked value");
      d.trueValue = values[0];
      d.falseValue = values[1];
    }
    d.value = Text(c, "value");
    if (c.contains("value") && d.kind != ControlKind::Radio) Fail("only radios have a \"value\"");
    if (c.contains("range")) {
      if (d.kind != ControlKind::Spin && d.kind != ControlKind::Progress) {
        Fail("only spins and progress bars have a range");
      }
      const Json& r = c["range"];
      if (!r.is_array() || r.size() != 2 || !r[0].is_number_integer() ||
          !r[1].is_number_integer() || r[0].get<int>() > r[1].get<int>()) {
        Fail("\"range\" is two whole numbers, the lower first");
      }
      d.low = r[0].get<int>();
      d.high = r[1].get<int>();
    }
    if (c.contains("step")) {
      if (!c["step"].is_number_integer() || c["step"].get<int>() < 1) {
        Fail("\"step\" is a whole number above 0");
      }
      d.step = c["step"].get<int>();
    }

    ControlKind parentKind =
        parent < 0 ? ControlKind::Region : window.controls[static_cast<size_t>(parent)].kind;
    if (d.kind == ControlKind::Tab && (parent < 0 || parentKind != ControlKind::Sheet)) {
      Fail("a tab lies inside a sheet");
    }
    if (parent >= 0 && parentKind == ControlKind::Sheet && d.kind != ControlKind::Tab) {
      Fail("a sheet holds only tabs");
    }
    if (d.kind == ControlKind::Radio && (parent < 0 || parentKind != ControlKind::Option)) {
      Fail("a radio lies inside an option");
    }
  }

  std::string fileName_;
  std::string window_;
  std::string control_;
  std::set<std::string> equates_;
};

}  // namespace

std::string ResourceName(std::string_view fileName) {
  size_t slash = fileName.find_last_of("/\\");
  if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
  if (fileName.size() > 5 &&
      core::EqualsIgnoreCase(fileName.substr(fileName.size() - 5), ".json")) {
    fileName.remove_suffix(5);
  }
  return std::string(fileName);
}

const WindowDefinition* ResourceFile::Find(std::string_view label) const {
  for (const auto& w : windows) {
    if (core::EqualsIgnoreCase(w.label, label)) return &w;
  }
  return nullptr;
}

core::Result<ResourceFile> ResourceFile::Load(std::string_view fileName, std::string_view json) {
  std::string name(fileName);
  Json root;
  try {
    root = Json::parse(json);
  } catch (const Json::parse_error& e) {
    return core::Result<ResourceFile>::Failure(name + ": not valid JSON: " + e.what());
  }
  try {
    return ResourceReader(name).Read(root);
  } catch (const LoadError& e) {
    return core::Result<ResourceFile>::Failure(e.message);
  }
}

}  // namespace runtime
