#pragma once
// An animation state machine per object, driven by named booleans and
// triggers. Each state is a clip over time that scales, fades or turns the
// object's look (never its layout) and may call a method of the object when it ends.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/TypeTable.h"

namespace engine {

struct AnimState {
    std::string name;
    std::string trigger;    // entered when this trigger is set
    std::string whileBool;  // entered while this boolean is true, left when it turns false
    float duration = 0;     // seconds; 0 is an instant pose
    bool loop = false;
    bool pingpong = false;  // a loop that goes there and back
    bool hold = false;      // stays on its last pose instead of returning to the default state
    Vec2 scale{1, 1};       // from → to, applied to both axes
    Vec2 alpha{1, 1};       // from → to
    Vec2 rotate{0, 0};      // degrees from → to
    float shake = 0;        // degrees: a back-and-forth turn that dies away over the clip
    std::string event;      // method called on the object when the clip ends
};

class Animator : public Component {
    ONET_COMPONENT(Animator)
public:
    std::vector<AnimState> states;
    std::string defaultState;  // the resting state clips return to
    std::string initialState;  // where the machine starts; the resting state when empty

    std::string Validate() const override;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    // The state playing now, and how far into it.
    const std::string& CurrentState() const { return current_; }
    float StateTime() const { return stateTime_; }

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    const AnimState* Find(const std::string& name) const;
    int IndexOf(const std::string& name) const;
    const AnimState* Current() const {
        return currentIndex_ < 0 ? nullptr : &states[currentIndex_];
    }
    void Enter(const std::string& name);
    void ApplyPose() const;
    void FinishClip(const AnimState& s);

    std::map<std::string, bool> bools_;
    std::vector<std::string> triggers_;
    std::string current_;
    int currentIndex_ = -1;  // into `states`; -1 when current_ names none
    int defaultIndex_ = -1;
    std::vector<bool> boolUp_;  // per state: its boolean is up
    float stateTime_ = 0;
    bool eventSent_ = false;
};

}  // namespace engine
