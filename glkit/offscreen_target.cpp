// Offscreen framebuffer and pixel read-back.
#include "glkit/offscreen_target.h"

#include <cstring>
#include <stdexcept>

namespace qs::glkit {

// The members are built in declaration order, so if the constructor body throws, the framebuffer
// and both renderbuffers already made are deleted by their handles.
OffscreenTarget::OffscreenTarget(int width, int height)
    : width_(width),
      height_(height),
      framebuffer_(GlFramebuffer::Create()),
      color_(GlRenderbuffer::Create()),
      depth_stencil_(GlRenderbuffer::Create()) {
  glBindRenderbuffer(GL_RENDERBUFFER, color_.Id());
  // An RGBA8 colour buffer and a combined 24-bit depth and 8-bit stencil buffer, both the target's
  // size.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_stencil_.Id());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_.Id());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_stencil_.Id());
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // The window's framebuffer is bound again before the check can throw, so a failed construction
  // leaves no binding to the target.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) throw std::runtime_error("The offscreen framebuffer is incomplete");
}

void OffscreenTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id()); }

void OffscreenTarget::BindWindow() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

void OffscreenTarget::BlitToWindow(int left, int bottom) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Source and destination rectangles have the same size, so nothing is scaled; the target lands
  // with its lower-left corner at (left, bottom) in window pixels.
  glBlitFramebuffer(0, 0, width_, height_, left, bottom, left + width_, bottom + height_, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  // Binding GL_FRAMEBUFFER to 0 resets both the read and the draw binding.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void OffscreenTarget::BlitPartToWindow(int left, int bottom, int x, int y, int width, int height) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The part keeps its offset inside the target: with left 10 and x 5 it lands at window x 15.
  glBlitFramebuffer(x, y, x + width, y + height, left + x, bottom + y, left + x + width, bottom + y + height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> OffscreenTarget::ReadPixels() const {
  // ReadCurrentPixels reads whatever read framebuffer is bound, so the target is bound for the
  // read and unbound after it.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
  std::vector<uint8_t> pixels = ReadCurrentPixels(width_, height_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return pixels;
}

std::vector<uint8_t> ReadCurrentPixels(int width, int height) {
  // The size is computed in size_t so that width times height times 4 cannot overflow int.
  std::vector<uint8_t> bottom_up(static_cast<size_t>(width) * height * 4);
  // An alignment of 1 makes GL pack rows at exactly width * 4 bytes, matching the buffer; the
  // setting stays changed afterwards.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  std::vector<uint8_t> top_down(bottom_up.size());
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    // GL returns rows bottom first, so output row y takes GL row height - 1 - y; with height 3,
    // output row 0 is GL row 2.
    std::memcpy(top_down.data() + y * row, bottom_up.data() + (height - 1 - y) * row, row);
  }
  return top_down;
}

}  // namespace qs::glkit
