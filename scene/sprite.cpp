// Particle copies of a template sprite.
#include "scene/sprite.h"

namespace qs::scene {

// Copies the template's settings field by field into a new last child. Visible is set true
// whatever the template holds, since the template itself is never drawn. Every particle gets a
// copy of the same OnProgress handler.
TSprite* TGLParticles::CreateParticle() {
  TSprite* copy = AddNewChild<TSprite>();
  copy->Name = template_.Name;
  copy->Tag = template_.Tag;
  copy->TagFloat = template_.TagFloat;
  copy->Visible = true;
  copy->RollAngle = template_.RollAngle;
  copy->Position = template_.Position;
  copy->Direction = template_.Direction;
  copy->Up = template_.Up;
  copy->Scale = template_.Scale;
  copy->Material = template_.Material;
  copy->Width = template_.Width;
  copy->Height = template_.Height;
  copy->Rotation = template_.Rotation;
  copy->DepthWrite = template_.DepthWrite;
  copy->OnProgress = template_.OnProgress;
  return copy;
}

// The group's own DoProgress runs first, then the children by index from the last (newest) to the
// first.
void TGLParticles::ProgressTree(double delta_time, double new_time) {
  DoProgress(delta_time, new_time);
  const auto& kids = Children();
  for (size_t i = kids.size(); i > 0; --i) kids[i - 1]->ProgressTree(delta_time, new_time);
}

}  // namespace qs::scene
