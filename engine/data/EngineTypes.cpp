/*
 * Registers nine engine component classes, one call per class, so that a scene or template file
 * can name them as component types; this has to happen before the first such file is read.
 */
#include "engine/data/EngineTypes.h"

#include "engine/anim/Animator.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterEngineTypes() {
    RegisterType<Canvas>();
    RegisterType<CanvasGroup>();
    RegisterType<Image>();
    RegisterType<Text>();
    RegisterType<Button>();
    RegisterType<GridLayout>();
    RegisterType<BoxCollider>();
    RegisterType<Animator>();
    RegisterType<LineRenderer>();
}

}  // namespace engine
