/*
 * Records a frame's clears, state changes and draws as Ops, copying each draw's vertices and
 * indices into one pair of arrays per frame. Commit compares the recording with the last frame
 * shown and replays it into the target only when they differ, clipped where only vertices moved.
 * After a replay of a frame that starts with a clear, the recording is swapped into shown_, which
 * later frames are compared with. stale_ marks the back buffer as untrusted and is set by texture
 * changes, Invalidate, a failed replay and a frame without a leading clear; while set, Commit
 * neither skips nor clips.
 */
#include "gfx/frame_recorder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace vellara {

namespace {

bool SameState(const CanvasState& a, const CanvasState& b) {
  return a.antialias == b.antialias && a.dithering == b.dithering &&
         a.alphaTesting == b.alphaTesting;
}

}  // namespace

// Every field is compared whatever the op kind; unused fields stay at their defaults, so they
// never cause a mismatch. Offsets count too, so the same draws at other offsets do not match.
bool FrameRecorder::Op::operator==(const Op& other) const {
  return op == other.op && kind == other.kind && SameState(state, other.state) &&
         value == other.value && texture == other.texture && firstVertex == other.firstVertex &&
         vertexCount == other.vertexCount && firstIndex == other.firstIndex &&
         indexCount == other.indexCount;
}

// clear() keeps the vectors' capacity, so frames of similar size allocate nothing.
void FrameRecorder::Frame::Reset() {
  ops.clear();
  vertices.clear();
  indices.clear();
}

bool FrameRecorder::Frame::operator==(const Frame& other) const {
  // Vertices are compared bit for bit: a position that moved by any amount is a change.
  return ops == other.ops && indices == other.indices && vertices.size() == other.vertices.size() &&
         (vertices.empty() || std::memcmp(vertices.data(), other.vertices.data(),
                                          vertices.size() * sizeof(Vertex)) == 0);
}

// The target is held by reference and must outlive the recorder; stale_ starts true, so the first
// frame is drawn whole.
FrameRecorder::FrameRecorder(RenderBackend& target, std::function<bool(std::uint32_t)> clear)
    : target_(target), clear_(std::move(clear)) {}

TextureId FrameRecorder::CreateTexture(int width, int height, const std::uint32_t* pixels,
                                       bool mipmaps) {
  // A new texture may take an old id with other pixels, so an identical op list no longer proves
  // an identical picture.
  stale_ = true;
  return target_.CreateTexture(width, height, pixels, mipmaps);
}

void FrameRecorder::DestroyTexture(TextureId texture) {
  stale_ = true;
  target_.DestroyTexture(texture);
}

// Held until Commit, so the target sees the state change in the same order relative to the draws.
void FrameRecorder::SetState(const CanvasState& state) {
  Op op;
  op.op = OpKind::kState;
  op.state = state;
  recording_.ops.push_back(op);
}

bool FrameRecorder::Clear(std::uint32_t colourArgb) {
  Op op;
  op.op = OpKind::kClear;
  op.value = colourArgb;
  recording_.ops.push_back(op);
  return true;
}

bool FrameRecorder::Draw(PrimitiveKind kind, std::span<const Vertex> vertices,
                         std::span<const std::uint32_t> indices, std::uint32_t effect,
                         TextureId texture) {
  Op op;
  op.kind = kind;
  op.value = effect;
  op.texture = texture;
  // Offsets into the frame's shared arrays; indices are stored as given, relative to this draw's
  // own vertices, which ChangedArea relies on.
  op.firstVertex = static_cast<std::uint32_t>(recording_.vertices.size());
  op.vertexCount = static_cast<std::uint32_t>(vertices.size());
  op.firstIndex = static_cast<std::uint32_t>(recording_.indices.size());
  op.indexCount = static_cast<std::uint32_t>(indices.size());
  recording_.vertices.insert(recording_.vertices.end(), vertices.begin(), vertices.end());
  recording_.indices.insert(recording_.indices.end(), indices.begin(), indices.end());
  recording_.ops.push_back(op);
  return true;
}

bool FrameRecorder::Commit() {
  // An empty frame commits nothing and leaves the counters and stale_ as they were.
  if (recording_.ops.empty()) return false;
  const bool covers = recording_.ops.front().op == OpKind::kClear;
  // Skipped only when the frame starts with a full clear, the buffer is trusted, and ops, indices
  // and every vertex byte match the frame shown.
  if (covers && !stale_ && recording_ == shown_) {
    ++framesRepeated_;
    recording_.Reset();
    return false;
  }
  // A clip is tried only when the buffer holds the shown frame exactly; ChangedArea returns
  // nullopt unless only vertex bytes differ, and the frame is then replayed whole.
  lastClip_ = covers && !stale_ ? ChangedArea() : std::nullopt;
  if (lastClip_) target_.SetClip(&*lastClip_);
  Replay();
  if (lastClip_) target_.SetClip(nullptr);
  ++framesDrawn_;
  // Only a frame that covers the whole buffer is a picture that can be repeated; after any
  // other the buffer's content depends on what came before.
  if (covers) {
    // The swap hands the old shown_ storage to recording_, which Reset empties while keeping its
    // capacity.
    std::swap(recording_, shown_);
  } else {
    stale_ = true;
  }
  recording_.Reset();
  return true;
}

std::optional<ClipRect> FrameRecorder::ChangedArea() const {
  if (recording_.ops != shown_.ops || recording_.indices != shown_.indices ||
      recording_.vertices.size() != shown_.vertices.size()) {
    return std::nullopt;
  }
  float left = 0, top = 0, right = 0, bottom = 0;
  bool any = false;
  const auto include = [&](const Vertex& v) {
    if (!any) {
      left = right = v.x;
      top = bottom = v.y;
      any = true;
    }
    left = std::min(left, v.x);
    right = std::max(right, v.x);
    top = std::min(top, v.y);
    bottom = std::max(bottom, v.y);
  };
  const auto same = [](const Vertex& a, const Vertex& b) {
    return std::memcmp(&a, &b, sizeof(Vertex)) == 0;
  };
  for (const Op& op : recording_.ops) {
    if (op.op != OpKind::kDraw) continue;
    // Triangles take three indices each, lines two, any other kind one.
    const std::size_t corners = op.kind == PrimitiveKind::kTriangles ? 3
                                : op.kind == PrimitiveKind::kLines   ? 2
                                                                     : 1;
    // A primitive with any vertex changed covers the places of all its vertices, old and
    // new.
    for (std::size_t i = 0; i + corners <= op.indexCount; i += corners) {
      bool changed = false;
      for (std::size_t k = 0; k < corners; ++k) {
        const std::uint32_t relative = recording_.indices[op.firstIndex + i + k];
        // An index outside the draw's own vertices gives up on clipping rather than read another
        // draw's vertices; the frame is then drawn whole.
        if (relative >= op.vertexCount) return std::nullopt;
        const std::size_t index = op.firstVertex + relative;
        changed = changed || !same(recording_.vertices[index], shown_.vertices[index]);
      }
      if (!changed) continue;
      for (std::size_t k = 0; k < corners; ++k) {
        const std::size_t index = op.firstVertex + recording_.indices[op.firstIndex + i + k];
        include(recording_.vertices[index]);
        include(shown_.vertices[index]);
      }
    }
  }
  if (!any) return std::nullopt;  // nothing drawn differs: a change of order or state
  // Filtering and wide points reach a pixel or two past the vertices.
  constexpr int kMargin = 2;
  // Widened to whole pixels plus the margin: left 10.3 and right 20.7 give x 8 and width
  // ceil(20.7) + 2 - 8 = 15.
  const int x = static_cast<int>(std::floor(left)) - kMargin;
  const int y = static_cast<int>(std::floor(top)) - kMargin;
  return ClipRect{x, y, static_cast<int>(std::ceil(right)) + kMargin - x,
                  static_cast<int>(std::ceil(bottom)) + kMargin - y};
}

void FrameRecorder::Replay() {
  bool ok = true;
  std::size_t draws = 0;
  // Every op is sent in order, even after a failure, so one failed draw does not drop the rest.
  for (const Op& op : recording_.ops) {
    switch (op.op) {
      case OpKind::kClear:
        // The call stands first in the expression so it runs even when ok is already false.
        ok = clear_(op.value) && ok;
        break;
      case OpKind::kState:
        target_.SetState(op.state);
        break;
      case OpKind::kDraw:
        ok = target_.Draw(op.kind,
                          std::span(recording_.vertices).subspan(op.firstVertex, op.vertexCount),
                          std::span(recording_.indices).subspan(op.firstIndex, op.indexCount),
                          op.value, op.texture) &&
             ok;
        ++draws;
        break;
    }
  }
  lastDrawCalls_ = draws;
  // A frame the target could not draw whole is drawn again next time.
  stale_ = !ok;
}

}  // namespace vellara
