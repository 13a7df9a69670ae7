// What the scripts of the rating prompt's window share: the window `rat` over its grey backdrop
// `grey`, shown and hidden together, the window first.
#pragma once

#include "platform/engine/Elements.h"
#include "platform/engine/Script.h"

class RatingWindow : public engine::Script {
 public:
  engine::Image* rat{nullptr};
  engine::Image* grey{nullptr};

 protected:
  void setShown(bool shown) const;
  template <class T>
  static engine::ScriptType describe(const char* name) {
    return engine::ScriptTypeBuilder<T>(name).reference("rat", &T::rat).reference("grey", &T::grey).build();
  }
};

// Dismisses the prompt, or opens the app's page in the store and leaves the prompt up.
class RatingActions : public RatingWindow {
 public:
  void CloseRate() { setShown(false); }
  void Open();

 protected:
  template <class T>
  static engine::ScriptType describe(const char* name) {
    return engine::ScriptTypeBuilder<T>(name)
        .handler("CloseRate", &T::CloseRate)
        .handler("Open", &T::Open)
        .reference("rat", &T::rat)
        .reference("grey", &T::grey)
        .build();
  }
};
