/*
 * Turns script steps into touches, keys and text for the game. Touch steps read their places from
 * the StepCall and pass them to the finger functions; keys and text are posted to the global Input
 * as events, each followed by a frame in which the game can take it. Typing and erasing first wait
 * until a text field has the keyboard, so a step that taps the field comes before them.
 */
#include "engine/api.h"
#include "engine/platform/platform.h"
#include "tools/drive/finger.h"

namespace fk::drive {
namespace {

// The game drops a back key that follows another too soon.
constexpr double kBackKeyPause = 0.45;

void PressKey(Playground& play, Key key) {
  play.Client();
  // A frame runs after the press and another after the release, so the game sees them apart. One
  // key takes two frames, and "erase 5" takes ten.
  for (const auto type : {InputEvent::Type::KeyDown, InputEvent::Type::KeyUp}) {
    Global<Input>().Post({.type = type, .key = key});
    play.RunFrame();
  }
}

void RequireKeyboard(Playground& play) {
  // A tap may need some frames to give a field the focus, so this waits for it and fails if none
  // takes it.
  play.RunUntil([] { return Global<Input>().Focus(); }, "a text field to take the keyboard");
}

void Type(Playground& play, std::string text) {
  RequireKeyboard(play);
  // The whole text goes in as a single event, not key by key.
  Global<Input>().Post({.type = InputEvent::Type::Text, .text = std::move(text)});
  play.RunFrame();
}

void MoveAlong(StepCall& call) {
  while (call.HasMore()) FingerMove(call.play, TakePlace(call));
}

const StepTable kSteps{
    {"tap", "PLACE", "a tap; a place is a node's path, or X Y",
     [](StepCall& call) { Tap(call.play, TakePlace(call)); }},
    {"tap enabled", "PATH", "a tap on the button once it takes taps, made again if it stopped taking them meanwhile",
     [](StepCall& call) { TapEnabled(call.play, call.Word()); }},
    {"tap covered", "PATH", "a tap where the node is, which what lies over it must take",
     [](StepCall& call) { TapCovered(call.play, call.Word()); }},
    {"tap closing", "PATH", "a tap on the node as its window closes, once nothing lies over it",
     [](StepCall& call) { TapClosing(call.play, call.Word()); }},
    {"press", "PLACE [SECONDS]", "a long press",
     [](StepCall& call) {
       // Read into a local first, because C++ does not fix the order in which arguments are
       // evaluated, and the optional seconds must be read after the place.
       const Vec2 place = TakePlace(call);
       Press(call.play, place, call.HasMore() ? std::optional(call.Number()) : std::nullopt);
     }},
    {"drag", "PLACE PLACE...", "a drag through these places",
     [](StepCall& call) {
       FingerDown(call.play, TakePlace(call));
       MoveAlong(call);
       FingerUp(call.play);
     }},
    {"finger down", "PLACE", "the start of a gesture", [](StepCall& call) { FingerDown(call.play, TakePlace(call)); }},
    {"finger move", "PLACE...", "goes on with it", MoveAlong},
    {"finger up", "", "ends it", [](StepCall& call) { FingerUp(call.play); }},
    {"type", "TEXT", "types into the text field that was tapped", [](StepCall& call) { Type(call.play, call.Rest()); }},
    {"note clipboard", "", "writes down what the game has copied",
     [](StepCall& call) { call.play.notedText = Global<Platform>().Clipboard(); }},
    {"retype", "", "types what was written down", [](StepCall& call) { Type(call.play, call.play.notedText); }},
    {"erase", "COUNT", "deletes that many characters there",
     [](StepCall& call) {
       RequireKeyboard(call.play);
       // Counts down from the number given: 3 presses the key three times, and zero or less not at
       // all.
       for (double left = call.Number(); left > 0; --left) PressKey(call.play, Key::Erase);
     }},
    {"submit", "", "the enter key", [](StepCall& call) { PressKey(call.play, Key::Submit); }},
    {"back", "", "the back key",
     [](StepCall& call) {
       PressKey(call.play, Key::Back);
       // The pause follows the key, so that another back step right after this one is not dropped.
       call.play.RunSeconds(kBackKeyPause);
     }},
};

}  // namespace
}  // namespace fk::drive
