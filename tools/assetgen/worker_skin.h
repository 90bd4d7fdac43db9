// The worker's skin: where each body part lies on the 256 x 256 picture, and the
// painter for the two looks (the plain worker, and the worker in a bright safety vest
// who stands on a place in the editor).
#pragma once

#include "image.h"
#include "mesh_builder.h"

namespace assetgen {

inline constexpr int kWorkerSkinSize = 256;

namespace worker_skin {
inline constexpr SkinRect kTorso{0, 0, 128, 96};      // shirt and overall bib, front in the middle
inline constexpr SkinRect kHead{128, 0, 256, 96};     // face in the middle, +Z pole at the top
inline constexpr SkinRect kLegs{0, 96, 128, 192};     // trousers
inline constexpr SkinRect kSleeves{128, 96, 192, 160};
inline constexpr SkinRect kSkin{192, 96, 256, 160};   // hands, neck, forearms
inline constexpr SkinRect kHat{128, 160, 192, 224};
inline constexpr SkinRect kBoots{192, 160, 256, 224};
inline constexpr SkinRect kBelt{0, 192, 128, 224};
inline constexpr SkinRect kLeather{0, 224, 64, 256};   // work gloves and the tool pouch
inline constexpr SkinRect kLamp{64, 224, 96, 256};     // the lamp on the front of the hat
inline constexpr SkinRect kPack{96, 224, 160, 256};    // the canvas pack on the back
}  // namespace worker_skin

enum class WorkerLook { Plain, SafetyVest };

Image PaintWorkerSkin(WorkerLook look);

}  // namespace assetgen
