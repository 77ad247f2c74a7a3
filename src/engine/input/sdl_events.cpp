/*
 * Translates SDL's window events into InputEvents and posts them to Input, which acts on them when
 * its frame begins. Mouse places are moved from a top left origin with y down to a centred one
 * with y up. Before the events are read, SDL's text input is switched to match whether a handler
 * has the focus.
 */
#include "engine/input/sdl_events.h"

#include <SDL.h>

#include "engine/core/global.h"
#include "engine/input/input.h"

namespace fk {
namespace {

using Type = InputEvent::Type;

constexpr float kUnitsPerWheelNotch = 70;

// The renderer has already scaled the place to the screen's own size.
Vec2 ToUi(int x, int y) { return {x - kScreenSize.x / 2, kScreenSize.y / 2 - y}; }

std::optional<Key> ToKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Submit;
    case SDLK_BACKSPACE: return Key::Erase;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_KP_2: return Key::Keypad2;
    case SDLK_KP_4: return Key::Keypad4;
    case SDLK_KP_6: return Key::Keypad6;
    case SDLK_KP_8: return Key::Keypad8;
    default: return std::nullopt;
  }
}

// Keys outside the table are dropped, except that Ctrl+V posts the clipboard as if it had been
// typed.
void PostKey(Input& input, const SDL_KeyboardEvent& event) {
  const bool isDown = event.type == SDL_KEYDOWN;
  if (const std::optional<Key> key = ToKey(event.keysym.sym)) {
    input.Post({.type = isDown ? Type::KeyDown : Type::KeyUp, .key = *key});
  } else if (isDown && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
    // SDL hands over a copy of the clipboard that must be released with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
    if (pasted) input.Post({.type = Type::Text, .text = pasted.get()});
  }
}

}  // namespace

bool PumpWindowEvents() {
  Input& input = Global<Input>();
  // SDL is called only on a change, not every frame.
  if (const bool isTyping = input.Focus(); isTyping != SDL_IsTextInputActive()) {
    isTyping ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      // Returns at once, so events behind this one stay in SDL's queue.
      case SDL_QUIT: return false;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Only the left button acts as the finger.
        if (event.button.button != SDL_BUTTON_LEFT) break;
        input.Post({event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp,
                    ToUi(event.button.x, event.button.y)});
        break;
      case SDL_MOUSEMOTION: input.Post({Type::PointerMove, ToUi(event.motion.x, event.motion.y)}); break;
      case SDL_MOUSEWHEEL:
        // Both axes are reversed and scaled: a preciseY of 1 becomes a y of -70, and 0.5 becomes
        // -35.
        input.Post(
            {.type = Type::Wheel, .delta = -kUnitsPerWheelNotch * Vec2(event.wheel.preciseX, event.wheel.preciseY)});
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: PostKey(input, event.key); break;
      case SDL_TEXTINPUT: input.Post({.type = Type::Text, .text = event.text.text}); break;
      case SDL_TEXTEDITING: input.Post({.type = Type::Composition, .text = event.edit.text}); break;
      default: break;
    }
  }
  return true;
}

}  // namespace fk
