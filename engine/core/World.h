#pragma once
// The world: the top-level objects of the running scene, the frame clock, and
// the frame loop's phases. One frame runs, in order: pending starts →
// per-frame work in hierarchy order → routines whose wait is over → delayed
// calls that are due → destruction of what was marked. Drawing reads the
// world afterwards. Scene loads requested during a frame happen before the next.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/platform/PlayArea.h"

namespace engine {

class AudioBackend;
struct ColliderSet;
struct KeyFocus;
class MobileAds;
class Store;
class VideoAds;

// What the world's components talk to outside the world, chosen at start-up and handed to
// the world; the world does not own them, and they must outlive it.
struct WorldServices {
    Store* store = nullptr;
    AudioBackend* audio = nullptr;
    MobileAds* mobileAds = nullptr;
    VideoAds* videoAds = nullptr;
};

// Builds the top-level objects of a scene; returns an error text (empty on success).
using SceneSource = std::function<std::string(const std::string& sceneName,
                                              std::vector<std::unique_ptr<Object>>& out)>;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The colliders this world's ray queries see, kept by engine/physics; made on first use.
    ColliderSet& Colliders() const;
    // Which button the keys are on, kept by engine/ui; made on first use.
    KeyFocus& Focus() const;

    // The services handed to this world; each one's own header says what serves without it.
    WorldServices& Services() { return services_; }
    const WorldServices& Services() const { return services_; }

    // Takes ownership of a top-level object and starts its lifecycle.
    Object* AddRoot(std::unique_ptr<Object> object);
    // Takes ownership of an object under a parent (null: top level).
    Object* Adopt(std::unique_ptr<Object> object, Object* parent);
    // The same, placed at a world position before its lifecycle starts.
    Object* Adopt(std::unique_ptr<Object> object, Object* parent, Vec3 worldPosition);
    const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }

    // Runs one frame of the given duration in seconds.
    void Step(double dt);
    // Runs frames of dt seconds until at least `seconds` more of frame time have passed.
    void RunFor(double seconds, double dt);
    // Seconds of frame time since the world began: the sum of frame durations.
    double Time() const { return time_; }
    long FrameCount() const { return frame_; }

    // Marks an object for destruction at the end of this frame (or after a delay).
    void Destroy(Object* object, double delaySeconds = 0);
    // Destroys what is marked now; the script driver uses it between frames.
    void FlushDestroyed();

    // Scenes: loaded in the background; the request is honoured between frames.
    void SetSceneSource(SceneSource source) { sceneSource_ = std::move(source); }
    void SetSceneList(std::vector<std::string> names) { sceneList_ = std::move(names); }
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    // Loads a scene right away (start-up and tests); false with an error-log line on failure.
    bool LoadSceneNow(const std::string& name);
    const std::string& ActiveSceneName() const { return activeScene_; }
    int ActiveSceneIndex() const;
    bool HasPendingLoad() const { return !pendingScene_.empty(); }

    // Finding objects, in hierarchy order, among active objects.
    Object* Find(const std::string& nameOrPath) const;
    template <class T>
    T* FindObjectOfType() const {
        for (auto& r : roots_)
            if (T* t = r->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& r : roots_) r->GetComponentsInChildren(out, includeInactive);
        return out;
    }

    // The window in pixels, and the play area inside it. The game's screen
    // is the play area: the canvas, and the board's fit to the screen, follow it.
    void SetWindowSize(int windowW, int windowH) {
        windowW_ = windowW;
        windowH_ = windowH;
        playArea_ = PlayAreaIn(windowW, windowH);
    }
    int WindowWidth() const { return windowW_; }
    int WindowHeight() const { return windowH_; }
    const PixelBox& PlayArea() const { return playArea_; }
    int PlayAreaWidth() const { return playArea_.w; }
    int PlayAreaHeight() const { return playArea_.h; }
    // Frame pacing: the window loop honours these, never faster than the
    // display refreshes. Every scene load goes back to the engine's default,
    // so a scene that does not ask for a rate does not inherit the last one's.
    static constexpr int kDefaultFrameRate = 60;
    static constexpr bool kDefaultVSync = true;
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetVSync(bool on) { vsync_ = on; }
    bool VSync() const { return vsync_; }

    // Used by Component.
    void StartRoutine(Component* owner, Routine routine);
    void Invoke(Component* owner, const std::string& method, double delaySeconds);
    void QueueStart(Component* c);
    void StopRoutinesOf(Component* owner);
    // Something changed which components get per-frame work: gather them again.
    void MarkUpdateListDirty() { updateListDirty_ = true; }

private:
    friend class Object;
    struct RoutineEntry {
        Component* owner;
        Routine::Handle handle;
        double resumeAt;
        long startFrame;
        bool running = false;
        bool cancelled = false;
    };
    struct InvokeEntry {
        Handle<Component> owner;
        std::string method;
        double dueAt;
        long startFrame;
    };
    struct DelayedDestroy {
        Handle<Object> object;
        double dueAt;
    };

    void RunStarts();
    void RunUpdates(float dt);
    void RunRoutines();
    void RunInvokes();
    void RunDelayedDestroys();
    void DestroyNow(Object* object);
    void PerformSceneLoad();
    bool ReplaceScene(const std::string& name);
    void ResumeRoutine(RoutineEntry& e);

    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Handle<Component>> pendingStarts_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<InvokeEntry> invokes_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Object*> destroyQueue_;
    std::vector<Component*> updateBuffer_;
    bool updateListDirty_ = true;
    double time_ = 0;
    long frame_ = 0;
    int windowW_ = 1080, windowH_ = 1920;
    PixelBox playArea_{0, 0, 1080, 1920};
    int targetFrameRate_ = kDefaultFrameRate;
    bool vsync_ = kDefaultVSync;
    WorldServices services_;
    // Defined with the physics, which alone knows what it holds.
    struct ColliderSetDeleter {
        void operator()(ColliderSet* set) const;
    };
    mutable std::unique_ptr<ColliderSet, ColliderSetDeleter> colliders_;
    struct KeyFocusDeleter {
        void operator()(KeyFocus* focus) const;
    };
    mutable std::unique_ptr<KeyFocus, KeyFocusDeleter> focus_;
    SceneSource sceneSource_;
    std::vector<std::string> sceneList_;
    std::string activeScene_;
    std::string pendingScene_;
};

}  // namespace engine
