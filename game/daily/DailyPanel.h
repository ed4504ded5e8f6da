#pragma once
// The daily challenge's result panel: the date, the stars, score and time of this board,
// whether it was the day's scored attempt or an unscored replay, the streak, and SHARE.
#include "engine/core/Component.h"
#include "engine/data/TypeTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace onet {

class DailyPanel : public engine::Component {
    ONET_COMPONENT(DailyPanel)
public:
    engine::Text* dateLabel = nullptr;
    engine::Text* resultLabel = nullptr;
    engine::Text* scoredLabel = nullptr;
    engine::Text* streakLabel = nullptr;
    // Says the text went to the clipboard or share sheet, once SHARE was pressed.
    engine::Text* sharedLabel = nullptr;
    engine::Image* Star1 = nullptr;
    engine::Image* Star2 = nullptr;
    engine::Image* Star3 = nullptr;
    engine::Color colorEnable;
    engine::Color colorDisable;

    // Hands the day's scored result (date, stars, score, time) to the clipboard or share sheet.
    void Share();

protected:
    void OnEnable() override;
};

}  // namespace onet
