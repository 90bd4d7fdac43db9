// Owning handles for OpenGL objects: each deletes its object when it goes, and moves
// but never copies. They need the context that made them to be current when destroyed.
#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace qs::glkit {

// Traits gives a static Create returning a GLuint and a static Destroy taking one; the id 0 stands
// for no object.
template <class Traits>
class GlHandle {
 public:
  // A default-made handle holds 0 and owns nothing; only Create makes an object.
  GlHandle() = default;
  static GlHandle Create() {
    GlHandle h;
    h.id_ = Traits::Create();
    return h;
  }
  ~GlHandle() { Reset(); }
  // The moved-from handle is left at 0, so its destructor deletes nothing and each object has one
  // owner.
  GlHandle(GlHandle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  GlHandle& operator=(GlHandle&& other) noexcept {
    // Without this check a self-move would Reset, deleting the object, and then take back the id
    // 0.
    if (this != &other) {
      Reset();
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  GlHandle(const GlHandle&) = delete;
  GlHandle& operator=(const GlHandle&) = delete;

  GLuint Id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  // Zeroing after the delete makes a second Reset, or the destructor after it, delete nothing.
  void Reset() {
    if (id_ != 0) Traits::Destroy(id_);
    id_ = 0;
  }

 private:
  GLuint id_ = 0;
};

struct BufferTraits {
  static GLuint Create() { GLuint id = 0; glGenBuffers(1, &id); return id; }
  static void Destroy(GLuint id) { glDeleteBuffers(1, &id); }
};
struct VertexArrayTraits {
  static GLuint Create() { GLuint id = 0; glGenVertexArrays(1, &id); return id; }
  static void Destroy(GLuint id) { glDeleteVertexArrays(1, &id); }
};
struct TextureTraits {
  static GLuint Create() { GLuint id = 0; glGenTextures(1, &id); return id; }
  static void Destroy(GLuint id) { glDeleteTextures(1, &id); }
};
struct FramebufferTraits {
  static GLuint Create() { GLuint id = 0; glGenFramebuffers(1, &id); return id; }
  static void Destroy(GLuint id) { glDeleteFramebuffers(1, &id); }
};
struct RenderbufferTraits {
  static GLuint Create() { GLuint id = 0; glGenRenderbuffers(1, &id); return id; }
  static void Destroy(GLuint id) { glDeleteRenderbuffers(1, &id); }
};
struct ProgramTraits {
  // glCreateProgram returns 0 when it fails, so such a handle tests false.
  static GLuint Create() { return glCreateProgram(); }
  static void Destroy(GLuint id) { glDeleteProgram(id); }
};

using GlBuffer = GlHandle<BufferTraits>;
using GlVertexArray = GlHandle<VertexArrayTraits>;
using GlTexture = GlHandle<TextureTraits>;
using GlFramebuffer = GlHandle<FramebufferTraits>;
using GlRenderbuffer = GlHandle<RenderbufferTraits>;
using GlProgram = GlHandle<ProgramTraits>;

// A shader object, deleted once linked into a program.
class GlShader {
 public:
  // The shader is made in the constructor; with copies deleted and no move declared, it stays with
  // the object that made it.
  explicit GlShader(GLenum type) : id_(glCreateShader(type)) {}
  ~GlShader() { if (id_ != 0) glDeleteShader(id_); }
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;
  GLuint Id() const { return id_; }

 private:
  GLuint id_;
};

}  // namespace qs::glkit
