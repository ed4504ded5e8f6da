#pragma once
// A prober that counts the probes a search makes, for the worst-case benchmarks.
#include "game/tiles/LinkSearch.h"

class CountingProber : public onet::Prober {
public:
    explicit CountingProber(const onet::Prober& inner) : inner_(inner) {}
    onet::ProbeHit Probe(engine::Vec2 from, engine::Vec2 dir) const override {
        ++count;
        return inner_.Probe(from, dir);
    }
    mutable int count = 0;

private:
    const onet::Prober& inner_;
};
