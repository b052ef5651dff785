#pragma once

#include "engine/random.h"
#include "engine/run_record.h"
#include "engine/scheduler.h"

#include <array>
#include <cassert>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vendaro {

class Component;
class Scene;
class Stage;

enum class SceneId { Splash, InitialScene, GameScene };

/// One running application: its clock, its chance, its scene, and everything that the rest of the
/// program reaches by type. Nothing is shared between two engines.
class Engine {
public:
    /// No frame is longer than this, however slow the machine.
    static constexpr double longestFrame = 1.0 / 30;

    explicit Engine(std::unique_ptr<Random> random);
    ~Engine();

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Lets `seconds` of real time pass, in as many equal frames as that takes. A frame loads the
    /// scene asked for, starts new components, updates all of them, and runs the steps that are
    /// due.
    void tick(double seconds);

    /// Game time, which follows real time by `timeScale`.
    double time() const { return time_; }
    double deltaTime() const { return unscaledDeltaTime_ * timeScale; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }

    /// The delayed steps and routines that are waiting.
    std::size_t pendingSteps() const { return steps_.pendingCount() + endOfFrame_.pendingCount(); }

    Random& random() { return *random_; }
    Stage& stage() { return *stage_; }

    /// The one `T` of this application, which must exist.
    template <class T>
    T& instance() const
    {
        assert(find<T>());
        return *find<T>();
    }

    /// The one `T` of this application, if there is one at the moment.
    template <class T>
    T* find() const
    {
        const std::size_t slot = slotOf<T>();
        return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
    }

    /// Makes an object that lasts for the whole run and is reached as `instance<Interface>()`.
    template <class Interface, class Object = Interface, class... Arguments>
    Object& provide(Arguments&&... arguments)
    {
        auto object = std::make_shared<Object>(std::forward<Arguments>(arguments)...);
        setSlot(slotOf<Interface>(), static_cast<Interface*>(object.get()));
        lasting_.push_back({slotOf<Interface>(), object});
        return *object;
    }

    using SceneFactory = std::function<std::unique_ptr<Scene>(Engine&)>;
    void defineScene(SceneId id, SceneFactory factory);

    /// Replaces the scene, even by a fresh one of its own kind, at the start of the next frame.
    void loadScene(SceneId id) { nextScene_ = id; }

    Scene* scene() const { return scene_.get(); }
    bool isActiveScene(SceneId id) const { return scene_ && sceneId_ == id; }

    void pressBackKey() { pendingInput_.backKey = true; }
    void touch() { pendingInput_.touch = true; }

    /// Whether the back key went down, or the screen was touched, just before this frame.
    bool backKeyDown() const { return input_.backKey; }
    bool touched() const { return input_.touch; }

    void setPaused(bool paused);
    void setFocused(bool focused);

    /// The platform is ending the application, whatever the player is doing: every component that
    /// has started may keep what must outlast it.
    void endRun();

    void quit() { hasQuit_ = true; }
    bool hasQuit() const { return hasQuit_; }

    /// Told of a new scene, and of no scene just before the old one is destroyed.
    std::function<void(Scene*)> onSceneChanged;

    RunRecord record;
    double timeScale = 1;
    int targetFrameRate = 60;

private:
    friend class Component;
    friend struct Timer;
    template <class T>
    friend class Slot;

    struct Input {
        bool backKey = false;
        bool touch = false;
    };

    struct Lasting {
        std::size_t slot;
        std::shared_ptr<void> object;
    };

    /// Numbers the types as they are first asked for; the numbers are the same in every engine.
    static std::size_t nextSlotNumber();

    template <class T>
    static std::size_t slotOf()
    {
        static const std::size_t number = nextSlotNumber();
        return number;
    }

    void setSlot(std::size_t slot, void* object);
    void attach(Component& component);
    void detach(Component& component);
    void runFrame(double seconds);
    void unloadScene();
    void switchScene(SceneId id);

    template <class Call>
    void forEachStarted(Call call);

    std::unique_ptr<Random> random_;
    std::unique_ptr<Stage> stage_;
    Scheduler steps_;
    Scheduler endOfFrame_;
    std::vector<void*> slots_;
    std::vector<Component*> components_; ///< a destroyed one leaves a gap until the frame ends
    std::size_t startedCount_ = 0;
    bool hasGaps_ = false;
    std::vector<Lasting> lasting_;
    std::array<SceneFactory, 3> factories_;
    std::unique_ptr<Scene> scene_;
    SceneId sceneId_ = SceneId::Splash;
    std::optional<SceneId> nextScene_;
    Input input_;
    Input pendingInput_;
    double time_ = 0;
    double unscaledDeltaTime_ = 0;
    bool isPaused_ = false;
    bool isFocused_ = true;
    bool hasQuit_ = false;
};

/// As a member, makes its owner the engine's `instance<T>()` for as long as it lives:
/// `Slot<Landing> slot_{engine(), *this};`. A second copy leaves the first in the slot.
template <class T>
class Slot {
public:
    Slot(Engine& engine, T& object) : engine_(engine), holdsSlot_(!engine.find<T>())
    {
        if (holdsSlot_)
            engine_.setSlot(Engine::slotOf<T>(), &object);
    }

    ~Slot()
    {
        if (holdsSlot_)
            engine_.setSlot(Engine::slotOf<T>(), nullptr);
    }

    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

private:
    Engine& engine_;
    bool holdsSlot_;
};

} // namespace vendaro
