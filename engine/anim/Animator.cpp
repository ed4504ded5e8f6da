/*
 * Reads animation states from JSON and plays them on an object by writing its visual scale, alpha
 * and rotation. Triggers and booleans set by the game take effect in Update(), which picks the
 * state, advances its time and then poses the object or ends the clip. Enter() is the one way into
 * a state and resets its time and event flag together. Awake() must run before Update(), since it
 * finds the default state and sizes boolUp_; the list of states must keep its size and order
 * afterwards, because indices point into it.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Motion.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/ui/Button.h"

namespace engine {

namespace codec {
template <>
struct Codec<AnimState> {
    static constexpr const char* kind = "an animation state";
    static bool Read(AnimState& out, const Json& j, ReadContext& ctx, std::string& e);
    static Json Dump(const AnimState& s) { return s.name; }
};

// Keys left out keep what `out` already holds. An unknown key is an error, so a misspelt one does
// not pass unnoticed.
bool Codec<AnimState>::Read(AnimState& out, const Json& j, ReadContext& ctx, std::string& e) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
        e = "an animation state needs a \"name\"";
        return false;
    }
    // Read before the loop so that error messages can name the state wherever "name" stands among
    // the keys.
    out.name = j["name"].get<std::string>();
    for (auto& [k, v] : j.items()) {
        bool ok = true;
        if (k == "name")
            continue;
        else if (k == "trigger")
            ok = Codec<std::string>::Read(out.trigger, v, ctx, e);
        else if (k == "bool")
            ok = Codec<std::string>::Read(out.whileBool, v, ctx, e);
        else if (k == "duration")
            ok = Codec<float>::Read(out.duration, v, ctx, e);
        else if (k == "loop")
            ok = Codec<bool>::Read(out.loop, v, ctx, e);
        else if (k == "pingpong")
            ok = Codec<bool>::Read(out.pingpong, v, ctx, e);
        else if (k == "hold")
            ok = Codec<bool>::Read(out.hold, v, ctx, e);
        else if (k == "scale")
            ok = Codec<Vec2>::Read(out.scale, v, ctx, e);
        else if (k == "alpha")
            ok = Codec<Vec2>::Read(out.alpha, v, ctx, e);
        else if (k == "rotate")
            ok = Codec<Vec2>::Read(out.rotate, v, ctx, e);
        else if (k == "shake")
            ok = Codec<float>::Read(out.shake, v, ctx, e);
        else if (k == "event")
            ok = Codec<std::string>::Read(out.event, v, ctx, e);
        else {
            e = "state \"" + out.name + "\": unknown key \"" + k + "\"";
            return false;
        }
        if (!ok) {
            e = "state \"" + out.name + "\", " + k + ": " + e;
            return false;
        }
    }
    return true;
}
}  // namespace codec

// Returns the first problem found, or an empty string if there is none. Leaving defaultState or
// initialState empty is allowed.
std::string Animator::Validate() const {
    if (!defaultState.empty() && !Find(defaultState))
        return "defaultState \"" + defaultState + "\" is not a state";
    if (!initialState.empty() && !Find(initialState))
        return "initialState \"" + initialState + "\" is not a state";
    for (auto& s : states)
        if (s.duration < 0) return "state \"" + s.name + "\" has a negative duration";
    return {};
}

const AnimState* Animator::Find(const std::string& name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

// With duplicate names the first state wins. An unknown name gives -1, which Current() turns into
// null.
int Animator::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

// Names are looked up once here, not every frame.
void Animator::Awake() {
    defaultIndex_ = IndexOf(defaultState);
    boolUp_.assign(states.size(), false);
    // SetBool() may have run earlier, while boolUp_ was still empty and only bools_ took the
    // value; those flags are picked up here.
    for (std::size_t i = 0; i < states.size(); ++i)
        boolUp_[i] = !states[i].whileBool.empty() && GetBool(states[i].whileBool);
    if (current_.empty()) Enter(initialState.empty() ? defaultState : initialState);
}

void Animator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
    for (std::size_t i = 0; i < states.size() && i < boolUp_.size(); ++i)
        if (states[i].whileBool == name) boolUp_[i] = value;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

// Setting the same trigger twice before the next Update() counts once.
void Animator::SetTrigger(const std::string& name) {
    if (!IsTriggerSet(name)) triggers_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) {
    triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), name), triggers_.end());
}

bool Animator::IsTriggerSet(const std::string& name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

// Entering the state already playing restarts it. The first pose is applied at once rather than on
// the next Update().
void Animator::Enter(const std::string& name) {
    current_ = name;
    currentIndex_ = IndexOf(name);
    stateTime_ = 0;
    eventSent_ = false;
    ApplyPose();
}

void Animator::Update(float dt) {
    // Triggers are taken in the order they were set; one with no state waiting for it is dropped.
    if (!triggers_.empty()) {
        // A trigger can interrupt whichever state is playing. If two triggers match, both states
        // are entered in turn and the later one is left playing.
        auto pending = std::exchange(triggers_, {});
        for (auto& t : pending)
            for (auto& s : states)
                if (s.trigger == t) Enter(s.name);
    }

    const AnimState* s = Current();
    // This comes after the triggers, so a state with both a trigger and a boolean is left again in
    // the same call if its flag is down. A non-null s means currentIndex_ is a valid index.
    if (s && !s->whileBool.empty() && !boolUp_[currentIndex_]) {
        Enter(defaultState);
        s = Current();
    }
    // A boolean state playing while its flag is up keeps playing: another raised flag waits.
    bool boolStatePlaying = s && !s->whileBool.empty() && currentIndex_ != defaultIndex_;
    // A triggered state other than the default is not interrupted by a raised flag; a flag still
    // up when the clip returns to rest is picked up then. If several are up, the first state in
    // the list wins.
    if (!s || (!boolStatePlaying && (s->trigger.empty() || currentIndex_ == defaultIndex_))) {
        // From the resting state, a boolean state starts as soon as its flag is up.
        for (std::size_t i = 0; i < states.size(); ++i)
            if (boolUp_[i] && currentIndex_ != int(i)) {
                Enter(states[i].name);
                s = Current();
                break;
            }
    }
    if (!s) return;
    stateTime_ += dt;
    if (s->duration > 0 && stateTime_ >= s->duration) {
        if (s->loop) {
            // Keeping the overshoot stops the loop from drifting: with duration 1, time 0.9 and dt
            // 0.3 give 0.2. A looping clip does not reach FinishClip(), so its event is not
            // called.
            stateTime_ = std::fmod(stateTime_, s->duration);
        } else {
            // Time is clamped and the last pose applied before the event, so the called method
            // sees the finished look. A held clip passes here every frame, and eventSent_ keeps
            // its event from repeating.
            stateTime_ = s->duration;
            ApplyPose();
            FinishClip(*s);
            return;
        }
    } else if (s->duration == 0 && !s->event.empty() && !eventSent_) {
        // A zero-length state ends on its first Update() only if it has an event; otherwise it
        // stays until a trigger or flag moves it.
        FinishClip(*s);
        return;
    }
    ApplyPose();
}

void Animator::FinishClip(const AnimState& s) {
    std::string name = s.name;
    bool hold = s.hold;
    std::string event = s.event;
    if (!event.empty() && !eventSent_) {
        // Set before the call, so a missing method is logged once and not on each frame of a held
        // clip.
        eventSent_ = true;
        if (!CallOnObject(*GetObject(), event, nullptr))
            LogError("Animator " + GetObject()->Path() + ": no method \"" + event +
                     "\" for the end of \"" + name + "\"");
    }
    // The event may have switched us off or started another state.
    if (!IsEnabled() || current_ != name) return;
    // A boolean state rests on its last pose until its flag drops, as if hold were set.
    if (!hold && s.whileBool.empty()) Enter(defaultState);
}

void Animator::ApplyPose() const {
    const AnimState* s = Current();
    Object* o = GetObject();
    if (!s) {
        o->visualScale = {1, 1};
        o->visualAlpha = 1;
        o->visualRotation = 0;
        return;
    }
    // A zero duration goes straight to the end pose and avoids a division by zero.
    float t = s->duration > 0 ? stateTime_ / s->duration : 1;
    // Folds time in half: 0.25 and 0.75 both become 0.5, 0.5 becomes 1, and the end returns to 0.
    if (s->pingpong) t = t < 0.5f ? t * 2 : (1 - t) * 2;
    // Ease out: quick start, soft landing.
    float e = 1 - (1 - t) * (1 - t);
    if (ReducedMotion()) {
        // Sizes and turns jump to where the clip ends; only a fade that ends plays on.
        o->visualScale = {s->scale.y, s->scale.y};
        o->visualAlpha = s->loop ? s->alpha.y : s->alpha.x + (s->alpha.y - s->alpha.x) * e;
        o->visualRotation = std::fmod(s->rotate.y, 360.f);
        return;
    }
    // Halfway through a one-way clip e is 0.75, so a scale from 1 to 1.2 has already reached 1.15.
    float k = s->scale.x + (s->scale.y - s->scale.x) * e;
    o->visualScale = {k, k};
    o->visualAlpha = s->alpha.x + (s->alpha.y - s->alpha.x) * e;
    float rot = s->rotate.x + (s->rotate.y - s->rotate.x) * e;
    // Three swings each way, smaller each time, at rest when the clip ends.
    constexpr float kSwings = 3;
    // Added on top of the eased turn. With shake 12, at t = 1/12 the sine is 1 and the swing is 12
    // × 11/12 = 11 degrees.
    if (s->shake != 0) rot += s->shake * (1 - t) * std::sin(2 * 3.14159265f * kSwings * t);
    // fmod keeps the sign: 450 becomes 90 and -450 becomes -90.
    o->visualRotation = std::fmod(rot, 360.f);
}

ONET_TYPE_TABLE(Animator)

void Animator::Describe(Schema<Animator>& s) {
    s.Field("states", &Animator::states)
        .Field("defaultState", &Animator::defaultState)
        .Field("initialState", &Animator::initialState);
}

}  // namespace engine
