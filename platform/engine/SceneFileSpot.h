// Where in a scene file a fault lies, so that its message leads the reader there: the file, then the
// object (and the template it comes from) or the part of the file, then the object's group. A spot
// is made for every object read and keeps the names as given; the message is written only on failure.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A name or a value of the file between quotes, as a short printable excerpt: a long or unprintable
// one can neither flood the log nor break its line.
std::string quotedInMessage(std::string_view text);

class SceneFileSpot {
 public:
  // The top of the file, outside any object.
  explicit SceneFileSpot(std::string file);

  // An object of the file; `from` names the template that wrote it, if one did.
  SceneFileSpot object(std::string_view name, std::string_view from = {}) const;
  // A template of the file's section; `inFile` names the template file it is written in, if any.
  SceneFileSpot templateNamed(std::string_view name, std::string_view inFile = {}) const;
  // A placement of a template that gives no name of its own: by its template, and the object it is
  // placed in (none: among the scene's objects), with the template that wrote it, if one did.
  SceneFileSpot placement(std::string_view templateName, std::string_view inObject, std::string_view from = {}) const;
  // A group of the object (image, label, a script), written before what is wrong in it.
  SceneFileSpot group(std::string_view name) const;

  const std::string& file() const { return *file_; }
  std::string message(std::string_view what) const;
  // Throws a SceneFileError with the message.
  [[noreturn]] void fail(std::string_view what) const;
  // Throws a SceneFileError about the file as a whole: it cannot be read, or it is not JSON.
  [[noreturn]] static void failWhole(std::string_view file, std::string_view what);

 private:
  enum class Kind : unsigned char { top, object, templateNamed, placement };

  SceneFileSpot(std::shared_ptr<const std::string> file, Kind kind, std::string_view name, std::string_view in,
                std::string_view from)
      : file_(std::move(file)), kind_(kind), name_(name), in_(in), from_(from) {}
  // "object 'name' (from)", "the scene", ... without the groups.
  std::string part() const;

  // Shared by the spots of one file, which are many.
  std::shared_ptr<const std::string> file_;
  Kind kind_;
  // The object's, the template's or the placed template's name; for a template its file, for a
  // placement the object it is placed in; the template that wrote an object or a placement.
  std::string name_;
  std::string in_;
  std::string from_;
  // ": image", ": root: image": the groups, in the engine's own words.
  std::string groups_;
};

}  // namespace engine
