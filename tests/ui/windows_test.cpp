/*
 * Opens dialogs and other windows through their public calls, answers them by script or by raw
 * input, and checks which callbacks ran and in what order. Callbacks made by Note append a word to
 * a list that the fixture keeps, so a missing, doubled or misplaced call changes the list. The
 * later tests cover a shielded button and the style tags a label's text may carry. Several tests
 * act while a window is still opening or closing, so the waits in their scripts matter.
 */
#include "app/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "tests/support/game_test.h"
#include "ui/framework/dialogs/ui_common_window.h"
#include "ui/framework/text/label_style.h"
#include "ui/framework/text/text_setter.h"

namespace fk {
namespace {

using testing::ElementsAre;

class WindowsTest : public GameTest {
 protected:
  void SetUp() override { SignIn(); }
  // The word is captured by value, so the action may outlive the caller's string, but it writes
  // through the fixture and must not run after that is gone.
  Action Note(std::string word) {
    return Unowned([this, word] { m_notes.push_back(word); });
  }
  void Ask() { UICommonWindow::ShowYesNo("Title", "Sure?", Note("yes"), Note("no")); }

  std::vector<std::string> m_notes;
};

TEST_F(WindowsTest, OnlyTheFirstAnswerCountsAndNoneCarriesOver) {
  Ask();
  Play("tap CommonWindow/Yes");
  // These clicks reach the buttons while the window is closing, directly and without a finger.
  // Nothing is noted until the window has closed, and then just the first answer.
  for (const char* button : {"Yes", "No"}) Global<Input>().SendClick(drive::FindActive(button).at(0));
  EXPECT_THAT(m_notes, testing::IsEmpty());
  Play("wait closed CommonWindow");
  EXPECT_THAT(m_notes, ElementsAre("yes"));

  // The same window is used again, so an answer left over from the question would appear in the
  // list beside the ok that the back key gives.
  UICommonWindow::ShowConfirm("Title", "Done.", Note("ok"));
  Play("wait window CommonWindow\nback\nwait closed CommonWindow");
  EXPECT_THAT(m_notes, ElementsAre("yes", "ok"));
}

TEST_F(WindowsTest, ADialogReopenedFromItsClosedActionStaysOpen) {
  // The second dialog is asked for from inside the first one's closed action. Were the first close
  // to finish afterwards and take the new dialog with it, the tap on No would find nothing.
  UICommonWindow::ShowConfirm("Title", "First", Unowned([this] { Ask(); }));
  Play("tap CommonWindow/Ok\ntap CommonWindow/No\nwait closed CommonWindow");
  EXPECT_THAT(m_notes, ElementsAre("no"));
}

TEST_F(WindowsTest, ADialogSoundsWithinOpenAndClose) {
  const auto sounds = [] {
    std::vector<std::string> names;
    // Searches from the root of the world, so it finds a playing source wherever it hangs.
    for (const AudioSource* source : Global<World>().Root()->GetAllInChildren<AudioSource>()) {
      if (source->IsPlaying()) names.push_back(source->Clip()->Name());
    }
    return names;
  };
  // The sounds are loaded beforehand because the checks follow Open and Close directly, with no
  // frame in which a clip could arrive.
  int loaded = 0;
  for (const auto sound : {Define::Sound::ErrorAlert, Define::Sound::OpenWindow, Define::Sound::CloseWindow}) {
    AudioManager::Load(sound, Unowned([&] { ++loaded; }));
  }
  RunUntil([&] { return loaded == 3; });
  auto* window = CreateWindow<UICommonWindow>(ResourceId::CommonWindow);
  for (const auto& [isErrorAlert, openSound] : {std::pair(true, "se204"), {false, "se201"}}) {
    window->OpenConfirmWindow("Title", "Oh", {}, isErrorAlert);
    EXPECT_THAT(sounds(), testing::Contains(openSound));
    Play("wait window CommonWindow\nwait 1");
    window->Close();
    EXPECT_THAT(sounds(), testing::Contains("se202"));
    Play("wait closed CommonWindow\nwait 1");
  }
  // Closing a window that is already closed plays nothing and leaves its state at Closing.
  window->Close();
  EXPECT_EQ(window->State(), WindowState::Closing);
  EXPECT_THAT(sounds(), testing::IsEmpty());
}

TEST_F(WindowsTest, AskingForAnOpenWindowDropsItsSubscribers) {
  UICommonWindow::ShowConfirm("Title", "First", Note("first"));
  Play("wait window CommonWindow");
  // The window is still open here, so the second request takes it over, and the tap must run the
  // second action alone.
  UICommonWindow::ShowConfirm("Title", "Second", Note("second"));
  Play("tap CommonWindow/Ok\nwait closed CommonWindow");
  EXPECT_THAT(m_notes, ElementsAre("second"));
}

TEST_F(WindowsTest, AWindowClosedWhileItOpensNeverCountsAsOpened) {
  UIBase* window = CreateWindow(ResourceId::CommonWindow);
  window->OnOpenedAction += Note("opened");
  window->Open();
  // Field input is blocked from the call to Open on, before a frame has passed.
  EXPECT_FALSE(UIManager::IsFieldInputAvailable());
  window->Close();
  Play("wait 1");
  EXPECT_TRUE(window->IsClosed());
  EXPECT_THAT(m_notes, testing::IsEmpty());
}

TEST_F(WindowsTest, AFailedCreationFreesItsId) {
  // The bundle is refused with a 404, so the callback receives null. The second attempt is
  // answered as well, which it would not be if the first had left the id marked as being created.
  Play("server refuse /release/1.0.1/Android/ui_footer 404\nallow error ui_footer\nallow error Footer");
  for (int attempt = 0; attempt < 2; ++attempt) {
    bool isAnswered = false;
    UIManager::CreateUI(ResourceId::Footer, Unowned([&](UIBase* window) { isAnswered = !window; }));
    RunUntil([&] { return isAnswered; });
  }
  // An exception from the callback surfaces as a failure of the frame that runs it. The same
  // window id must be usable afterwards, which the question below shows.
  UIManager::CreateUI(ResourceId::CommonWindow, [](UIBase*) { throw std::runtime_error("careless"); });
  EXPECT_THROW(m_play.RunFrame(), drive::Failure);
  Ask();
  Play("wait window CommonWindow");
}

TEST_F(WindowsTest, TheBackKeyTapsOnlyTheFrontmostButtonAndNotTooOften) {
  Ask();
  CreateWindow<UICommonWindow>(ResourceId::ConnectionErrorWindow)
      ->OpenConfirmWindow("Error", "Oh", Note("error"), true);
  Play("wait window ConnectionErrorWindow");
  // The second press follows the first by 0.3 seconds. It must be dropped and not reach the
  // question behind, which would add a no; the later back key is far enough away to do so.
  for (int press = 0; press < 2; ++press) {
    for (const auto type : {InputEvent::Type::KeyDown, InputEvent::Type::KeyUp}) Global<Input>().Post({type});
    Play("wait 0.3");
  }
  EXPECT_THAT(m_notes, ElementsAre("error"));
  Play("back\nwait closed CommonWindow");
  EXPECT_THAT(m_notes, ElementsAre("error", "no"));
}

TEST_F(WindowsTest, AShieldedButtonTakesOneTapASecond) {
  Node* button = Template::Parse(R"(<use piece="button" shield="true" sound=""/>)")->Instantiate();
  button->Get<Button>()->onTap += Note("tap");
  // The second tap falls within a second of the first and is lost; after the wait the third counts
  // again.
  Play("tap 320 568\ntap 320 568\nwait 1\ntap 320 568");
  EXPECT_THAT(m_notes, ElementsAre("tap", "tap"));
}

TEST_F(WindowsTest, StyleTagsRestyleTheLabelAndLeaveTheText) {
  // A plain label has size 26. Blanks and capitals in a tag do not matter, 12.9 is cut to 12, and
  // a size that is no number leaves 26. In the fourth case the first bracket opens a tag that runs
  // to the closing one, so the words between go too and no size is set. Brackets with a line break
  // between them stay as text.
  const struct {
    const char *text, *shown;
    int fontSize;
  } cases[] = {
      {"<fontsize:30>Title", "Title", 30},
      {"< FontSize : 12.9 >A< FontSize : 12.9 >B", "AB", 12},
      {"<shadow:1>Word<fontsize:x>", "Word", 26},
      {"a < b and<fontsize:30>", "a ", 26},
      {"1 < 2\nnote: 3 > 2", "1 < 2\nnote: 3 > 2", 26},
  };
  for (const auto& [text, shown, fontSize] : cases) {
    Label* label = Node::Create("Label")->Add<Label>();
    EXPECT_EQ(ApplyStyleTags(*label, text), shown);
    EXPECT_EQ(label->FontSize(), fontSize) << text;
  }
}

TEST_F(WindowsTest, APlayersNameCannotRestyleALabel) {
  Label* label = Node::Create("Label")->Add<Label>();
  const std::string name = "<fontsize:99>[FF0000]x";
  // The name is inserted as an argument, after which its tags must appear letter for letter and
  // the size must stay 26.
  TextSetterData{.target = label->GetNode(), .category = 200, .id = 2}.ExecTextSetterFormat(name);
  EXPECT_EQ(label->PlainText(), "ID: " + name);
  EXPECT_EQ(label->FontSize(), 26);
}

}  // namespace
}  // namespace fk
