// What the two star scripts of the rating prompt share: the five plain stars, the five highlighted
// stars over them, and the two action buttons, close for one to three stars and market for four or
// five. `highlight` shows the first k highlighted stars and, where it clears, hides the rest.
#pragma once

#include "platform/engine/Elements.h"
#include "platform/engine/Script.h"

class StarButtons : public engine::Script {
 public:
  engine::Button* button1{nullptr};
  engine::Button* button2{nullptr};
  engine::Button* button3{nullptr};
  engine::Button* button4{nullptr};
  engine::Button* button5{nullptr};
  engine::Button* button11{nullptr};
  engine::Button* button22{nullptr};
  engine::Button* button33{nullptr};
  engine::Button* button44{nullptr};
  engine::Button* button55{nullptr};
  engine::Button* close{nullptr};
  engine::Button* market{nullptr};

 protected:
  enum class Others { Stay, Hidden };
  void highlight(int stars, Others others) const;
  void hideHighlightsAndActions() const;
  template <class T>
  static engine::ScriptTypeBuilder<T>& withButtons(engine::ScriptTypeBuilder<T>& builder) {
    return builder.reference("button1", &T::button1)
        .reference("button2", &T::button2)
        .reference("button3", &T::button3)
        .reference("button4", &T::button4)
        .reference("button5", &T::button5)
        .reference("button11", &T::button11)
        .reference("button22", &T::button22)
        .reference("button33", &T::button33)
        .reference("button44", &T::button44)
        .reference("button55", &T::button55)
        .reference("close", &T::close)
        .reference("market", &T::market);
  }
};
