// Desktop programs that the app hands its packages and addresses to, as a test's window needs them:
// an opener that only succeeds, first on the PATH while the object lives, so that a test opens no
// browser and no file manager.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/ScratchDirectory.h"

namespace testing_support {

class QuietDesktop {
 public:
  QuietDesktop() {
    const std::string opener = folder_.path() + "/xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nexit 0\n";
    ::chmod(opener.c_str(), 0755);
    if (const char* path = std::getenv("PATH")) savedPath_ = path;
    ::setenv("PATH", folder_.path().c_str(), 1);
  }
  QuietDesktop(const QuietDesktop&) = delete;
  QuietDesktop& operator=(const QuietDesktop&) = delete;
  ~QuietDesktop() { ::setenv("PATH", savedPath_.c_str(), 1); }

 private:
  ScratchDirectory folder_;
  std::string savedPath_;
};

}  // namespace testing_support
