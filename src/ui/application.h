// Ending the application, as the quit confirmation asks for it. The window implements it
// and hands it to the scene.
#pragma once

namespace vellara {

class ApplicationControl {
 public:
  virtual ~ApplicationControl() = default;
  virtual void EndApplication() = 0;
};

}  // namespace vellara
