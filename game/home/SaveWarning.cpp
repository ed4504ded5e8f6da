/*
 * Polls the store every frame and rewrites the label from its current problem, so the warning
 * comes and goes without any event.
 */
#include "game/home/SaveWarning.h"

#include "engine/data/Schema.h"
#include "engine/store/Store.h"
#include "engine/ui/Language.h"
#include "engine/ui/Text.h"

namespace onet {

ONET_TYPE_TABLE(SaveWarning)

void SaveWarning::Describe(engine::Schema<SaveWarning>& s) {
    s.Field("line", &SaveWarning::line);
}

void SaveWarning::Update(float) {
    engine::Store& store = engine::StoreOf(*GetWorld());
    // Stands before the label check, so the store gets its retry even where no label is set.
    store.Retry();
    auto* text = line ? line->GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    const std::string& problem = store.SaveProblem();
    text->text = problem.empty() ? "" : engine::Translate("home.saveProblem") + problem;
}

}  // namespace onet
