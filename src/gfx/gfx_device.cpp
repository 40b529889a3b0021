// Display device and its notices.
#include "gfx/gfx_device.h"

#include <algorithm>

namespace vellara {

GfxSubscriber::~GfxSubscriber() {
  // Detaching here leaves the publisher no pointer to a destroyed subscriber.
  SetPublisher(nullptr);
}

void GfxSubscriber::SetPublisher(GfxPublisher* publisher) {
  // Setting the same publisher again does nothing, which keeps a subscriber from being listed
  // twice.
  if (publisher_ == publisher) return;
  if (publisher_) std::erase(publisher_->subscribers_, this);
  publisher_ = publisher;
  if (publisher_) publisher_->subscribers_.push_back(this);
}

GfxPublisher::~GfxPublisher() {
  // Subscribers that outlive the publisher forget it, so their later SetPublisher or destructor
  // does not touch its list.
  for (GfxSubscriber* s : subscribers_) s->publisher_ = nullptr;
}

bool GfxPublisher::Notify(vellara::DeviceNotice notice) {
  // A copy, so a subscriber that detaches while answering does not upset the walk.
  const std::vector<GfxSubscriber*> list = subscribers_;
  for (GfxSubscriber* s : list) {
    // The first refusal stops the walk, and later subscribers miss the notice.
    if (!s->DeviceNotice(*this, notice)) return false;
  }
  return true;
}

GfxDevice::~GfxDevice() {
  Finalize();
}

bool GfxDevice::Initialize() {
  if (exists_) return false;
  DisplayParams params = params_;
  bool created = false;
  // Hardware TL is tried first and software after a failure; only the local copy changes, so
  // params_ keeps the request.
  if (params.hardwareTL) created = display_.Create(params);
  if (!created) {
    params.hardwareTL = false;
    created = display_.Create(params);
  }
  if (!created) return false;
  exists_ = true;
  lost_ = false;
  if (!Notify(dnInitialize)) {
    // A refused initialize destroys the display without OnFinalize or a finalize notice.
    DestroyDisplay();
    return false;
  }
  bool success = true;
  if (OnInitialize) OnInitialize(*this, success);
  if (!success) Finalize();
  return success;
}

void GfxDevice::DestroyDisplay() {
  display_.Destroy();
  exists_ = false;
  lost_ = false;
}

void GfxDevice::Finalize() {
  if (!exists_) return;
  if (OnFinalize) OnFinalize(*this);
  Notify(dnFinalize);
  DestroyDisplay();
}

bool GfxDevice::Clear(std::uint32_t colour) {
  return exists_ && display_.Clear(SwapRedBlue(colour));
}

bool GfxDevice::Render(std::uint32_t clearColour, bool clear) {
  if (!exists_ || !OnRender) return false;
  if (clear && !Clear(clearColour)) return false;
  // This order matters to subscribers: the canvas sends its last batch on dnEndScene, before the
  // display ends the scene.
  if (!display_.BeginScene()) return false;
  Notify(dnBeginScene);
  OnRender(*this);
  Notify(dnEndScene);
  display_.EndScene();
  return true;
}

bool GfxDevice::Flip() {
  if (!exists_) return false;
  const PresentResult result = display_.Present();
  // lost_ persists across calls: dnLost is sent once, and each later Flip retries the reset until
  // it succeeds.
  if (result == PresentResult::kLost || lost_) {
    if (!lost_) {
      Notify(dnLost);
      lost_ = true;
    }
    if (display_.CanReset() && display_.Reset(params_)) {
      Notify(dnReset);
      lost_ = false;
      return true;
    }
    return false;
  }
  if (result == PresentResult::kDriverError) {
    // A driver error is reset without notices, and a failed reset finalizes the device.
    if (display_.Reset(params_)) return true;
    Finalize();
    return false;
  }
  return true;
}

bool GfxDevice::ChangeParams(const DisplayParams& next) {
  if (!exists_) {
    params_ = next;
    return true;
  }
  const DisplayParams previous = params_;
  // Subscribers release their resources before the reset and get them back on dnReset; no second
  // dnLost is sent when the device is already lost.
  if (!lost_) Notify(dnLost);
  lost_ = true;
  params_ = next;
  if (display_.Reset(params_)) {
    lost_ = false;
    Notify(dnReset);
    return true;
  }
  // The new mode cannot be had: go back to the one that worked rather than leave the
  // scene drawing into nothing.
  params_ = previous;
  if (display_.Reset(params_)) {
    lost_ = false;
    Notify(dnReset);
  }
  return false;
}

bool GfxDevice::SetWidth(int v) {
  DisplayParams p = params_;
  p.width = v;
  return ChangeParams(p);
}
bool GfxDevice::SetHeight(int v) {
  DisplayParams p = params_;
  p.height = v;
  return ChangeParams(p);
}
bool GfxDevice::SetWindowed(bool v) {
  // Only windowed mode skips an unchanged value; the other setters always reset the display.
  if (v == params_.windowed) return true;
  DisplayParams p = params_;
  p.windowed = v;
  return ChangeParams(p);
}
bool GfxDevice::SetVSync(bool v) {
  DisplayParams p = params_;
  p.vsync = v;
  return ChangeParams(p);
}
bool GfxDevice::SetHardwareTL(bool v) {
  DisplayParams p = params_;
  p.hardwareTL = v;
  return ChangeParams(p);
}

void GfxDevice::SetDepthBuffer(bool v) {
  // Changes nothing once the device exists.
  if (!exists_) params_.depthBuffer = v;
}

}  // namespace vellara
