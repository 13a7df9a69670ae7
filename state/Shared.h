// A process-wide field that scripts share by name. Declaring one is what lists it: every shared field
// joins one list as the process starts, which the reset between runs, the trace's state line and the
// tests read, so a field cannot be forgotten by any of them. Writing a new value tells its watches
// (state::FlagWatch) in that moment; reading and writing it is otherwise that of a plain value.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace state {

class SharedField {
 public:
  SharedField(const SharedField&) = delete;
  SharedField& operator=(const SharedField&) = delete;

  // Owner and field, as the scene files and the trace name them: "AdsDemo.isDown".
  std::string_view name() const { return name_; }
  // The field alone: "isDown".
  std::string_view fieldName() const;
  // Whether the trace's state line shows it.
  bool traced() const { return traced_; }
  virtual std::string text() const = 0;
  virtual void reset() = 0;

  // Every shared field of the program, in the order the process made them.
  template <std::invocable<SharedField&> Visit>
  static void forEach(Visit&& visit) {
    for (SharedField* field = first_; field != nullptr; field = field->next_) visit(*field);
  }
  // Puts every shared field back to its value at process start.
  static void resetAll();

 protected:
  enum class Trace { no, inStateLine };
  SharedField(std::string_view name, Trace trace);
  // A field made for a while, as a test makes one, leaves the list as it ends.
  ~SharedField();
  // Tells the watches of this field that it changed.
  void changed() const;

 private:
  static constinit inline SharedField* first_{nullptr};
  std::string_view name_;
  bool traced_;
  SharedField* next_{nullptr};
};

template <class T>
class Shared final : public SharedField {
 public:
  Shared(std::string_view name, T atStart, Trace trace = Trace::no)
      : SharedField(name, trace), atStart_(atStart), value_(atStart) {}

  operator T() const { return value_; }
  Shared& operator=(T value) {
    if (value_ == value) return *this;
    value_ = value;
    changed();
    return *this;
  }
  T atStart() const { return atStart_; }

  std::string text() const override {
    if constexpr (std::same_as<T, bool>) {
      return value_ ? "1" : "0";
    } else if constexpr (std::integral<T>) {
      return std::to_string(value_);
    } else {
      return std::string(value_);
    }
  }
  void reset() override { *this = atStart_; }

  using SharedField::Trace;

 private:
  const T atStart_;
  T value_;
};

using Flag = Shared<bool>;
using Number = Shared<std::int32_t>;

}  // namespace state
