/*
 * Drives an engine by hand through tick() and checks when delayed steps, routines and guarded
 * callbacks run, what stops a button from being pressed, and in which order a label reports its
 * changes. The timed work belongs to one component and writes marks into a shared list, which the
 * tests compare after each stretch of time.
 */
#include "engine/component.h"
#include "engine/scene.h"
#include "engine/widgets.h"

#include <gmock/gmock.h>

namespace vendaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct EngineTest : testing::Test {
    auto note(int mark)
    {
        return [this, mark] { notes.push_back(mark); };
    }

    // Has no end of its own; it stops when the component that runs it goes.
    Routine countSeconds()
    {
        for (int second = 0;; ++second) {
            notes.push_back(second);
            co_await Wait{1};
        }
    }

    // Has to precede owner, which is built from it and is so destroyed before it.
    Engine engine{std::make_unique<SeededRandom>(1)};
    std::optional<Component> owner{engine};
    std::vector<int> notes;
};

TEST_F(EngineTest, StepsRunOnALaterFrameInOrderOfTheirDelays)
{
    owner->after(1.5, note(3));
    owner->after(0.9, note(2));
    owner->after(0, [this] {
        notes.push_back(0);
        owner->after(0, note(1));
    });
    EXPECT_THAT(notes, IsEmpty());
    engine.tick(0.01);
    EXPECT_THAT(notes, ElementsAre(0));
    // The clock reaches 1.49, so the step for 1.5 still waits. The nested step had no delay, yet
    // could not run in the frame that scheduled it.
    engine.tick(1.48);
    EXPECT_THAT(notes, ElementsAre(0, 1, 2));
    engine.tick(0.01);
    EXPECT_THAT(notes, ElementsAre(0, 1, 2, 3));
}

TEST_F(EngineTest, StepsWaitWhileGameTimeStandsStill)
{
    owner->after(0.5, note(1));
    engine.tick(0.25);
    engine.timeScale = 0;
    engine.tick(10);
    EXPECT_THAT(notes, IsEmpty());
    engine.timeScale = 1;
    engine.tick(0.25);
    EXPECT_THAT(notes, ElementsAre(1));
}

TEST_F(EngineTest, StepsRoutinesAndCallbacksEndWithTheirOwner)
{
    owner->after(3, note(-1));
    const auto callback = owner->guarded(note(-2));
    owner->run(countSeconds());
    engine.tick(2.5); // one long frame is many short ones
    EXPECT_THAT(notes, ElementsAre(0, 1, 2));

    // The ticks add up to 7.5 seconds, past the 3 of the first step, so -1 would show up had that
    // step outlived its owner.
    owner.reset();
    callback();
    engine.tick(5);
    EXPECT_THAT(notes, ElementsAre(0, 1, 2));
    EXPECT_EQ(engine.pendingSteps(), 0U);
}

TEST_F(EngineTest, OnlyWhatAPlayerCouldPressCanBePressed)
{
    Panel bar({&engine.stage(), "bar"});
    Button button({&bar, "button"});
    Panel cover({&engine.stage(), "cover", hidden});
    Panel dialog({&engine.stage(), "dialog", modal(Layer::Dialog)});
    Button ok({&dialog, "ok"});
    bar.setCover(cover);

    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { bar.setShown(!on); },         [&](bool on) { button.setInteractable(!on); },
        [&](bool on) { button.setTransparent(on); }, [&](bool on) { cover.setShown(on); },
        [&](bool on) { dialog.setShown(on); },
    };
    // Each obstacle is lifted before the next, so a refusal has one cause. The dialog's own button
    // works just in the round that shows the dialog.
    for (const auto& obstacle : obstacles) {
        obstacle(true);
        EXPECT_FALSE(button.press());
        EXPECT_EQ(ok.press(), dialog.shown());
        obstacle(false);
        EXPECT_TRUE(button.press());
    }
}

TEST_F(EngineTest, ALabelTellsTheScriptOfItsLettersBeforeItShowsThem)
{
    Label label({&engine.stage(), "label"});
    std::vector<std::string> heard;
    QObject::connect(&label, &Label::scriptChanged,
                     [&] { heard.push_back("script " + label.script().toStdString()); });
    QObject::connect(&label, &Label::textChanged,
                     [&] { heard.push_back("text " + label.text().toStdString()); });

    // The script starts out empty, so this text is reported alone.
    label.setText("Searching…");
    label.setText("हर्षिता");
    label.setText("হর্ষিতা"); // no family draws both, so the old letters go first
    label.setText("Bea", "Bea");
    EXPECT_THAT(heard, ElementsAre("text Searching…", "script Devanagari", "text हर्षिता", "text ",
                                   "script Bengali", "text হর্ষিতা", "script ", "text Bea"));
    EXPECT_EQ(scriptOf("ગ઼ ।"), "Gujarati"); // the full stop of Devanagari, shared
}

} // namespace
} // namespace vendaro
