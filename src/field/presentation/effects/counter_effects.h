#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/widget.h"
#include "field/presentation/effects/effect.h"

namespace fk {

// The chain count over an ally that a monster walks past.
class ChainEffect : public Effect {
  FK_TYPE(ChainEffect);

 public:
  static constexpr char CHAIN_SPRITE_PREFX[] = "chain_";

  // The count shows from the next update of the tweens.
  void Play(int chainCnt);

 private:
  void OnCreate() override;
  void Show(int chainCnt);

  Ref<Sprite> m_leftDigitSprite, m_rightDigitSprite;
  Vec2 m_leftDigitPos, m_rightDigitPos;
};

// A count beside a word, which fade in and out together.
class FadingCounterEffect : public Effect {
  FK_TYPE(FadingCounterEffect);

 protected:
  // Not yet started; the sprite has its start value at once.
  Tween CreateSpriteAlphaSeq(Sprite* sprite, float startVal, float endVal, float duration, Ease easing, Action onPlay,
                             Action onComplete);
  // The right digit's fade, which takes the word along when it starts.
  Tween CreateFadeIn(Action onPlay);
  Tween CreateFadeOut(Action onComplete);

  Ref<Sprite> m_leftDigitSprite, m_rightDigitSprite, m_textSprite;

 private:
  Tween CreateFade(float from, float to, float duration, Action onPlay, Action onComplete);

  float m_fadeInDuration = 0;
  float m_fadeOutDuration = 0;
};

// A chain counter for the top of the screen.
class ChainTopScreenEffect : public FadingCounterEffect {
  FK_TYPE(ChainTopScreenEffect);

 public:
  void PlayChain();
  void AddChain();
  void RemoveChain(Action onComplete) { CreateFadeOut(std::move(onComplete)).Play(); }

  int chainCnt = 0;
};

// A combo count that pops up, stays for a while, and gives itself back to its pool.
class ComboEffect : public FadingCounterEffect {
  FK_TYPE(ComboEffect);

 public:
  void PlayCombo(int comboCnt);
  // The fade-out, not yet started.
  Tween RemoveSelf() { return CreateFadeOut({}); }

 private:
  void PopCounter();

  AnimationCurve m_counterScaleCurve;
};

}  // namespace fk
