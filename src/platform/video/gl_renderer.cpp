// GL renderer.
#include "platform/video/gl_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <optional>

namespace vellara {
namespace {

// With uScale = (2/w, -2/h), scene pixel (0, 0) lands at clip (-1, 1), the top left, and (w, h) at
// (1, -1): y is flipped because the scene counts rows downward.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uScale;
out vec2 vUv;
out vec4 vColour;
void main() {
  vUv = aUv;
  vColour = aColour;
  gl_Position = vec4(aPos * uScale + vec2(-1.0, 1.0), 0.0, 1.0);
}
)";

// Untextured draws use the vertex colour alone; textured ones multiply it by the texel. The alpha
// test threshold of half an 8-bit step discards only fragments whose alpha byte is 0.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
uniform bool uTextured;
uniform bool uAlphaTest;
out vec4 fragColour;
void main() {
  vec4 c = uTextured ? vColour * texture(uTexture, vUv) : vColour;
  if (uAlphaTest && c.a < 0.5 / 255.0) discard;
  fragColour = c;
}
)";

// Returns 0 and deletes the shader when compilation fails, so callers test only for 0.
GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Indexed by the effect code's source and destination bytes: the order of entries is the code's
// numbering, so reordering changes what every effect means.
constexpr GLenum kFactors[] = {
    GL_ZERO,
    GL_ONE,
    GL_SRC_COLOR,
    GL_ONE_MINUS_SRC_COLOR,
    GL_SRC_ALPHA,
    GL_ONE_MINUS_SRC_ALPHA,
    GL_DST_ALPHA,
    GL_ONE_MINUS_DST_ALPHA,
    GL_DST_COLOR,
    GL_ONE_MINUS_DST_COLOR,
    GL_SRC_ALPHA_SATURATE,
};
constexpr GLenum kEquations[] = {GL_FUNC_ADD, GL_FUNC_REVERSE_SUBTRACT, GL_FUNC_SUBTRACT, GL_MIN,
                                 GL_MAX};

}  // namespace

BlendSetting EffectBlend(std::uint32_t effect) {
  // Source factor in bits 0-7, destination in 8-15, equation in 16-23. For example, 0x000504 gives
  // src 4 (GL_SRC_ALPHA), dst 5 (GL_ONE_MINUS_SRC_ALPHA) and op 0 (add); bits 24-31 are ignored.
  const unsigned src = effect & 0xFF, dst = (effect >> 8) & 0xFF, op = (effect >> 16) & 0xFF;
  BlendSetting b;
  // One, zero and add is a plain copy (effect 0x000001), so blending is switched off rather than
  // set.
  if (src == 1 && dst == 0 && op == 0) return b;  // blending off
  b.enabled = true;
  // Indexes beyond the tables mean nothing: they count as one (source), zero
  // (destination) and add.
  b.source = src < std::size(kFactors) ? kFactors[src] : GL_ONE;
  b.destination = dst < std::size(kFactors) ? kFactors[dst] : GL_ZERO;
  b.equation = op < std::size(kEquations) ? kEquations[op] : GL_FUNC_ADD;
  return b;
}

// Holds the GL objects the renderer owns plus a cache of the blending and texture last set, which
// lets Draw skip repeated state changes.
struct GlRenderer::State {
  int sceneWidth = 0, sceneHeight = 0;
  GLuint program = 0, vao = 0, vbo = 0, ebo = 0, sampler = 0, white = 0;
  GLint uScale = -1, uTextured = -1, uAlphaTest = -1, uTexture = -1;
  GLint maxTextureSize = 0;
  // Cleared by every call that may change GL behind the cache, so the next Draw sets blending and
  // texture again.
  bool known = false;  // the fields below reflect GL
  std::uint32_t effect = 0;
  TextureId texture = 0;
  CanvasState canvas;
  std::optional<ClipRect> clip;
};

// Builds the program, vertex layout, sampler and 1x1 white texture. A compile or link failure
// returns early with program 0, leaving Valid() false.
GlRenderer::GlRenderer(int sceneWidth, int sceneHeight) : s_(std::make_unique<State>()) {
  s_->sceneWidth = sceneWidth;
  s_->sceneHeight = sceneHeight;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &s_->maxTextureSize);
  const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (vs == 0 || fs == 0) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return;
  }
  s_->program = glCreateProgram();
  glAttachShader(s_->program, vs);
  glAttachShader(s_->program, fs);
  glLinkProgram(s_->program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint linked = GL_FALSE;
  glGetProgramiv(s_->program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    glDeleteProgram(s_->program);
    s_->program = 0;
    return;
  }
  s_->uScale = glGetUniformLocation(s_->program, "uScale");
  s_->uTextured = glGetUniformLocation(s_->program, "uTextured");
  s_->uAlphaTest = glGetUniformLocation(s_->program, "uAlphaTest");
  s_->uTexture = glGetUniformLocation(s_->program, "uTexture");

  // The element buffer binding is recorded in the VAO, so rebinding the VAO in Draw brings it
  // back.
  glGenVertexArrays(1, &s_->vao);
  glBindVertexArray(s_->vao);
  glGenBuffers(1, &s_->vbo);
  glGenBuffers(1, &s_->ebo);
  glBindBuffer(GL_ARRAY_BUFFER, s_->vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s_->ebo);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, u)));
  // 0xAABBGGRR is bytes R, G, B, A in memory.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, colour)));
  glGenSamplers(1, &s_->sampler);
  glSamplerParameteri(s_->sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(s_->sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Bound for untextured draws, so unit 0 always holds a texture.
  const std::uint32_t white = 0xFFFFFFFFu;
  s_->white = CreateTexture(1, 1, &white, false);
}

GlRenderer::~GlRenderer() {
  if (s_->white) glDeleteTextures(1, &s_->white);
  if (s_->sampler) glDeleteSamplers(1, &s_->sampler);
  if (s_->vbo) glDeleteBuffers(1, &s_->vbo);
  if (s_->ebo) glDeleteBuffers(1, &s_->ebo);
  if (s_->vao) glDeleteVertexArrays(1, &s_->vao);
  if (s_->program) glDeleteProgram(s_->program);
}

bool GlRenderer::Valid() const {
  return s_->program != 0 && s_->white != 0;
}

TextureId GlRenderer::CreateTexture(int width, int height, const std::uint32_t* pixels,
                                    bool mipmaps) {
  // Sizes outside 1..maxTextureSize are refused with 0, the same id that means no texture.
  if (width <= 0 || height <= 0 || width > s_->maxTextureSize || height > s_->maxTextureSize) {
    return 0;
  }
  // Drains earlier errors so the check after the upload reports only this texture's failure.
  while (glGetError() != GL_NO_ERROR) {
  }
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // The canvas samples level 0 only (its sampler never asks for mipmaps), so requested
  // mipmaps are not built.
  (void)mipmaps;
  // A single level with MAX_LEVEL 0 is complete under any filter the sampler sets.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  // The new texture is now bound on the active unit, behind Draw's cache.
  s_->known = false;
  if (glGetError() != GL_NO_ERROR) {
    glDeleteTextures(1, &id);
    return 0;
  }
  return id;
}

int GlRenderer::MaxTextureSize() const {
  return s_->maxTextureSize;
}

// Id 0 is ignored. Deleting the cached texture forces the next Draw to bind again, since a new
// texture may get the same id.
void GlRenderer::DestroyTexture(TextureId texture) {
  if (texture == 0) return;
  const GLuint id = texture;
  glDeleteTextures(1, &id);
  if (s_->texture == texture) s_->known = false;
}

void GlRenderer::SetSceneSize(int sceneWidth, int sceneHeight) {
  s_->sceneWidth = sceneWidth;
  s_->sceneHeight = sceneHeight;
  s_->known = false;
}

void GlRenderer::Invalidate() {
  s_->known = false;
}

// The rectangle is copied, so the caller's pointer need not outlive the call; null removes the
// clip.
void GlRenderer::SetClip(const ClipRect* clip) {
  s_->clip.reset();
  if (clip != nullptr) s_->clip = *clip;
  ApplyClip();
}

void GlRenderer::ApplyClip() const {
  if (!s_->clip) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  // GL counts rows from the bottom of the buffer.
  const ClipRect& c = *s_->clip;
  glEnable(GL_SCISSOR_TEST);
  // Scene height 768 with clip y 100 and height 50 gives bottom row 768 - 100 - 50 = 618. Negative
  // sizes become 0, which glScissor accepts.
  glScissor(c.x, s_->sceneHeight - c.y - c.height, std::max(c.width, 0), std::max(c.height, 0));
}

void GlRenderer::SetState(const CanvasState& state) {
  s_->canvas = state;
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  ApplyClip();
  if (state.dithering) {
    glEnable(GL_DITHER);
  } else {
    glDisable(GL_DITHER);
  }
  // The filter is set on the one shared sampler, so it holds for every texture drawn afterwards.
  const GLint filter = state.antialias ? GL_LINEAR : GL_NEAREST;
  glSamplerParameteri(s_->sampler, GL_TEXTURE_MIN_FILTER, filter);
  glSamplerParameteri(s_->sampler, GL_TEXTURE_MAG_FILTER, filter);
  glViewport(0, 0, s_->sceneWidth, s_->sceneHeight);
  s_->known = false;  // the next batch sets effect and texture again
}

bool GlRenderer::Draw(PrimitiveKind kind, std::span<const Vertex> vertices,
                      std::span<const std::uint32_t> indices, std::uint32_t effect,
                      TextureId texture) {
  // Nothing is drawn and false is returned when the program or white texture is missing, or the
  // batch is empty.
  if (!Valid() || vertices.empty() || indices.empty()) return false;
  glUseProgram(s_->program);
  glBindVertexArray(s_->vao);
  glUniform2f(s_->uScale, 2.0f / static_cast<float>(s_->sceneWidth),
              -2.0f / static_cast<float>(s_->sceneHeight));
  glUniform1i(s_->uTexture, 0);
  const bool blend = EffectBlend(effect).enabled;
  // Alpha testing applies only to blended draws.
  glUniform1i(s_->uAlphaTest, s_->canvas.alphaTesting && blend ? 1 : 0);

  // Only the three blend bytes are compared: effects differing above bit 23 share GL state.
  if (!s_->known || (effect & 0xFFFFFF) != (s_->effect & 0xFFFFFF)) {
    const BlendSetting b = EffectBlend(effect);
    if (b.enabled) {
      glEnable(GL_BLEND);
      glBlendEquation(b.equation);
      glBlendFunc(b.source, b.destination);
    } else {
      glDisable(GL_BLEND);
    }
    s_->effect = effect;
  }
  if (!s_->known || texture != s_->texture) {
    glActiveTexture(GL_TEXTURE0);
    // Texture 0 binds the white texture, and uTextured 0 makes the shader ignore it.
    glBindTexture(GL_TEXTURE_2D, texture != 0 ? texture : s_->white);
    glBindSampler(0, s_->sampler);
    glUniform1i(s_->uTextured, texture != 0 ? 1 : 0);
    s_->texture = texture;
  }
  s_->known = true;

  // Vertices and indices are uploaded afresh as stream data each draw; the element buffer comes
  // from the VAO bound above.
  glBindBuffer(GL_ARRAY_BUFFER, s_->vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()),
               indices.data(), GL_STREAM_DRAW);
  const GLenum mode = kind == PrimitiveKind::kPoints  ? GL_POINTS
                      : kind == PrimitiveKind::kLines ? GL_LINES
                                                      : GL_TRIANGLES;
  glDrawElements(mode, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
  return true;
}

// GL returns rows bottom-up, so row y of out is GL row height - 1 - y; with height 768, out row 0
// comes from GL row 767.
std::vector<std::uint32_t> ReadFramebuffer(int width, int height) {
  std::vector<std::uint32_t> bottomUp(static_cast<std::size_t>(width) * height);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<std::uint32_t> out(bottomUp.size());
  for (int y = 0; y < height; ++y) {
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(height - 1 - y) * width, width,
                out.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
  return out;
}

}  // namespace vellara
