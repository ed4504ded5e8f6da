/*
 * Lifecycle calls reach the probe through its protected overrides, most of which hand their name
 * to Note; tests read the journal they supplied, or the update and ping counters. Describe
 * registers the fields and Ping by name, so engine code can reach them from strings.
 */
#pragma once
// A component that writes down every lifecycle call it gets, for the engine tests.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Schema.h"

namespace enginetest {

class Probe : public engine::Component {
    ONET_COMPONENT(Probe)
public:
    std::vector<std::string>* journal = nullptr;
    int value = 0;
    float speed = 0;
    std::string label;
    engine::Object* other = nullptr;
    int updates = 0;
    int pings = 0;

    void Ping() {
        ++pings;
        Note("Ping");
    }
    // The journal belongs to the test and must outlive the probe's calls; while it is null nothing
    // is recorded. On an object named Tile, Awake adds "Tile.Awake".
    void Note(const std::string& what) {
        if (journal) journal->push_back(GetObject()->Name() + "." + what);
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update(float) override { ++updates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

inline ONET_TYPE_TABLE(Probe)

    inline void Probe::Describe(engine::Schema<Probe>& s) {
    s.Field("value", &Probe::value)
        .Field("speed", &Probe::speed)
        .Field("label", &Probe::label)
        .Field("other", &Probe::other)
        .Method("Ping", &Probe::Ping);
}

}  // namespace enginetest
