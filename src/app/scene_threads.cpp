#include "app/scene_threads.h"

#include "engine/analysis.h"
#include "ui/audio_cues.h"
#include "ui/scene.h"

namespace vellara {

SceneThreads::~SceneThreads() {
  Stop();
}

void SceneThreads::Adopt(std::unique_ptr<GameAudio> audio) {
  std::lock_guard<std::mutex> hold(stopping_);
  audio_ = std::move(audio);
  SetGameAudio(audio_.get());
}

void SceneThreads::Watch(GroupPreparation* preparation) {
  std::lock_guard<std::mutex> hold(stopping_);
  preparation_ = preparation;
}

void SceneThreads::Stop() {
  std::lock_guard<std::mutex> hold(stopping_);
  if (preparation_) preparation_->Cancel();
  // The music first, then the game's analysis; the engine's own thread is stopped as well
  // in case the game analyses through something else.
  SceneClose();
  Analysis::Instance().StopAnalysis();
  SetGameAudio(nullptr);
  audio_.reset();
}

}  // namespace vellara
