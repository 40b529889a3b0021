/*
 * Forwards the game's audio to the scene through a port that can be cut off, and owns the audio
 * object behind it. Adopt stores the audio and points the port at it, Watch records the reading
 * ahead, and Stop undoes both. All three run under the stopping_ mutex, so a Stop from another
 * thread waits for an Adopt or Watch in progress. The port's calls take the port's own lock, so a
 * call that comes in while Stop detaches the port finishes first or finds no audio.
 */
#include "app/scene_threads.h"

namespace vellara {

void SceneThreads::AudioPort::Attach(GameAudio* audio) {
  std::lock_guard<std::mutex> hold(lock_);
  audio_ = audio;
}

void SceneThreads::AudioPort::PlayEffect(int effect) {
  std::lock_guard<std::mutex> hold(lock_);
  if (audio_ != nullptr) audio_->PlayEffect(effect);
}

void SceneThreads::AudioPort::PlayMusic(int track) {
  std::lock_guard<std::mutex> hold(lock_);
  if (audio_ != nullptr) audio_->PlayMusic(track);
}

void SceneThreads::AudioPort::StopMusic() {
  std::lock_guard<std::mutex> hold(lock_);
  if (audio_ != nullptr) audio_->StopMusic();
}

bool SceneThreads::AudioPort::MusicPlaying() const {
  std::lock_guard<std::mutex> hold(lock_);
  return audio_ != nullptr && audio_->MusicPlaying();
}

SceneThreads::~SceneThreads() {
  Stop();
}

void SceneThreads::Adopt(std::unique_ptr<GameAudio> audio) {
  std::lock_guard<std::mutex> hold(stopping_);
  audio_ = std::move(audio);
  port_.Attach(audio_.get());
}

void SceneThreads::Watch(GroupPreparation* preparation) {
  std::lock_guard<std::mutex> hold(stopping_);
  preparation_ = preparation;
}

void SceneThreads::Stop() {
  std::lock_guard<std::mutex> hold(stopping_);
  if (preparation_) preparation_->Cancel();
  // The music first, then the analysis.
  if (port_.MusicPlaying()) port_.StopMusic();
  analysis_.StopAnalysis();
  // Detaching before the reset means a call through Audio() that arrives during or after the
  // destruction is dropped, not forwarded to a destroyed object.
  port_.Attach(nullptr);
  audio_.reset();
}

}  // namespace vellara
