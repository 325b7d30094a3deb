#include "torva/frame/ModuleObjects.h"

#include <memory>

#include "platform/access/Access.h"
#include "platform/classlib/ErrorStatusClass.h"
#include "platform/classlib/FileManager.h"
#include "torva/frame/ModuleFiles.h"

namespace torva {
namespace {

struct Objects {
  std::unique_ptr<classlib::TranslatorClass> translator;
  std::unique_ptr<classlib::FuzzyClass> fuzzy;
  std::unique_ptr<classlib::ErrorClass> errors;
  std::unique_ptr<classlib::INIClass> ini;
  classlib::ErrorClass* errorReference = nullptr;
  classlib::INIClass* iniReference = nullptr;
};

Objects& TheObjects() {
  static Objects objects;
  return objects;
}

// Builds the objects while the library loads and releases them when it unloads, in the
// orders the suite's modules keep.
struct LoadAndUnload {
  LoadAndUnload() {
    Objects& o = TheObjects();
    o.translator = std::make_unique<classlib::TranslatorClass>();
    o.fuzzy = std::make_unique<classlib::FuzzyClass>();
    o.errors = std::make_unique<classlib::ErrorClass>();
    o.ini = std::make_unique<classlib::INIClass>();
    o.errors->Init(classlib::ErrorStatusClass::ForThisThread());
    o.ini->Init("torva.INI", 0, 0);
    o.iniReference = o.ini.get();
    if (o.errorReference == nullptr) o.errorReference = o.errors.get();
    o.translator->Init();
    o.fuzzy->Init();
    o.fuzzy->SetOption(classlib::FuzzyClass::kIgnoreCase, 1);
    o.fuzzy->SetOption(classlib::FuzzyClass::kWordOnly, 0);
    accesslib::ds_SetPath("SEC", "", "", 0, 1, 1);
    accesslib::ds_SetDefaultFont("Ms Sans Serif", 0, 8, 0, 0, 0, 400, 0);
  }

  ~LoadAndUnload() {
    Objects& o = TheObjects();
    accesslib::ds_CloseTables();
    // The file managers outlive the module: none may keep the manager destroyed here.
    for (std::string_view label : ModuleFiles()) {
      if (classlib::FileManager::ErrorsFor(label) == o.errorReference) {
        classlib::FileManager::SetErrorsFor(label, nullptr);
      }
    }
    o.fuzzy->Kill();
    o.translator->Kill();
    o.ini->Kill();
    o.iniReference = nullptr;
    o.errorReference = nullptr;
    o.ini.reset();
    o.errors.reset();
    o.translator.reset();
    o.fuzzy.reset();
  }
};

const LoadAndUnload kLoadAndUnload;

}  // namespace

classlib::TranslatorClass& Translator() { return *TheObjects().translator; }
classlib::FuzzyClass& Fuzzy() { return *TheObjects().fuzzy; }
classlib::ErrorClass& ModuleErrors() { return *TheObjects().errors; }
classlib::INIClass& ModuleIni() { return *TheObjects().ini; }
classlib::ErrorClass* ErrorReference() { return TheObjects().errorReference; }
classlib::INIClass* IniReference() { return TheObjects().iniReference; }
void SetErrorReference(classlib::ErrorClass* errors) { TheObjects().errorReference = errors; }
void SetIniReference(classlib::INIClass* ini) { TheObjects().iniReference = ini; }

}  // namespace torva
