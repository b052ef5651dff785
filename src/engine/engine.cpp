/*
 * Cuts real time into frames and runs each in a fixed order: input, scene switch, starts, updates,
 * due steps, end-of-frame tasks. Components sit in one list whose first startedCount_ entries have
 * been started, and pause, focus and quit calls reach only those. A destroyed component leaves a
 * null there until the frame ends, so that indices stay valid while calls run.
 */
#include "engine/engine.h"

#include "engine/component.h"
#include "engine/scene.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace vendaro {

Engine::Engine(std::unique_ptr<Random> random)
    : random_(std::move(random)), stage_(std::make_unique<Stage>())
{
}

Engine::~Engine()
{
    unloadScene();
    // Last made, first gone: each may use the ones that were there before it.
    for (; !lasting_.empty(); lasting_.pop_back()) {
        lasting_.back().object.reset();
        setSlot(lasting_.back().slot, nullptr);
    }
}

template <class Call>
void Engine::forEachStarted(Call call)
{
    // By index, because a call may create or destroy components.
    for (std::size_t i = 0; i < startedCount_; ++i)
        if (Component* component = components_[i])
            call(*component);
}

void Engine::tick(double seconds)
{
    constexpr double roundingError = 1e-9;
    // 0.05 s is 1.5 longest frames and gives two of 0.025 s. Without the subtraction, 3 plus a
    // rounding error would give four; zero seconds still gives one.
    const int frames =
        std::max(1, static_cast<int>(std::ceil(seconds / longestFrame - roundingError)));
    for (int frame = 0; frame < frames; ++frame)
        runFrame(seconds / frames);
}

void Engine::runFrame(double seconds)
{
    unscaledDeltaTime_ = seconds;
    time_ += deltaTime();
    input_ = std::exchange(pendingInput_, {});
    // Steps added from here on wait for the next frame, even with no delay.
    steps_.seal();

    if (nextScene_)
        switchScene(*std::exchange(nextScene_, std::nullopt));
    // Counted before start(), and the size is read afresh, so components made by start() are
    // started here too.
    while (startedCount_ < components_.size())
        if (Component* component = components_[startedCount_++])
            component->start();
    forEachStarted([](Component& component) { component.update(); });

    steps_.runDue(time_);
    endOfFrame_.seal();
    endOfFrame_.runDue(time_);

    if (std::exchange(hasGaps_, false)) {
        // Must come before the erase: with 5 started and 2 of them gone, the count becomes 3, the
        // index to which the first unstarted one moves.
        startedCount_ -= std::count(components_.begin(),
                                    components_.begin() + std::ptrdiff_t(startedCount_), nullptr);
        std::erase(components_, nullptr);
    }
}

void Engine::defineScene(SceneId id, SceneFactory factory)
{
    factories_.at(static_cast<std::size_t>(id)) = std::move(factory);
}

void Engine::unloadScene()
{
    if (scene_ && onSceneChanged)
        onSceneChanged(nullptr);
    scene_.reset();
}

void Engine::switchScene(SceneId id)
{
    // The old scene goes first, because a Slot takes its place only while that is empty.
    unloadScene();
    sceneId_ = id;
    scene_ = factories_.at(static_cast<std::size_t>(id))(*this);
    if (onSceneChanged)
        onSceneChanged(scene_.get());
}

void Engine::setPaused(bool paused)
{
    if (std::exchange(isPaused_, paused) != paused)
        forEachStarted([paused](Component& component) { component.onApplicationPause(paused); });
}

void Engine::setFocused(bool focused)
{
    if (std::exchange(isFocused_, focused) != focused)
        forEachStarted([focused](Component& component) { component.onApplicationFocus(focused); });
}

void Engine::endRun()
{
    forEachStarted([](Component& component) { component.onApplicationQuit(); });
}

std::size_t Engine::nextSlotNumber()
{
    static std::atomic<std::size_t> count = 0;
    return count++;
}

void Engine::setSlot(std::size_t slot, void* object)
{
    slots_.resize(std::max(slots_.size(), slot + 1));
    slots_[slot] = object;
}

void Engine::attach(Component& component)
{
    components_.push_back(&component);
}

void Engine::detach(Component& component)
{
    *std::ranges::find(components_, &component) = nullptr;
    hasGaps_ = true;
    // A task left in either queue could run after its owner is gone.
    steps_.drop(&component);
    endOfFrame_.drop(&component);
}

} // namespace vendaro
