/*
 * Adds up the rates of the frames and, whenever the interval has run out, writes their rounded
 * mean to the label and starts again.
 */
#include "ui/framework/widgets/show_fps.h"

namespace fk {
namespace {

constexpr int kFontSize = 20;
constexpr Vec2 kPixelOffset{5, 25};

}  // namespace

FK_COMPONENT(ShowFPS, Component) { FK_FIELDS(updateInterval); }

void ShowFPS::Start() {
  m_timeleft = updateInterval;
  m_guiText = GetNode()->GetOrAdd<Label>();
  m_guiText->SetFontSize(kFontSize);
  GetNode()->SetPosition(GetNode()->Position() + kPixelOffset);
}

void ShowFPS::Update() {
  // A frame in which no time passes, as in a pause, would divide by zero below.
  if (Time::Delta() <= 0) return;
  m_timeleft -= Time::Delta();
  m_accum += Time::Scale() / Time::Delta();
  ++m_frames;
  if (m_timeleft > 0) return;
  m_guiText->SetText(std::to_string(ToInt(std::round(m_accum / m_frames))));
  m_timeleft = updateInterval;
  m_accum = 0;
  m_frames = 0;
}

}  // namespace fk
