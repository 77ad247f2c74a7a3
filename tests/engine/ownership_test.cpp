/*
 * Checks who keeps what alive: components and their hooks, coroutines, events, timers, tweens, and
 * the templates and files that content comes from. Much of it works through a global list of
 * notes, to which probes and routines add a line and which TakeNotes reads and empties, so each
 * expectation covers just what happened since the last one. The recurring rule is that the end of
 * an owner silences its callbacks, while a step or a call already running is carried to its end.
 */
#include "engine/platform/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace fk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

// A capturing lambda is a callback only together with an owner.
[[maybe_unused]] void CapturesNeedAnOwner(int local, Node* owner) {
  const auto capturing = [local] { return local; };
  // Checked by the compiler alone. A std::function is refused too, since it could hide captures
  // that nobody owns.
  static_assert(!std::is_constructible_v<Action, decltype(capturing)>);
  static_assert(!std::is_constructible_v<Action, std::function<void()>>);
  static_assert(std::is_constructible_v<Action, decltype(Bind(owner, capturing))>);
}

// Notes its hooks.
class Probe : public Component {
  FK_TYPE(Probe);

 public:
  // The list is global, so a note made in OnDestroy can still be read when the probe is gone.
  void Note(const std::string& hook) { Global<Notes>().push_back(GetNode()->Name() + " " + hook); }
  // Filled from the markup by node name. As A and B name each other, both nodes must exist before
  // either is bound.
  Ref<Node> m_other;

 private:
  void OnCreate() override { Note(m_other ? "create, bound" : "create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};
FK_COMPONENT(Probe, Component) { FK_FIELDS(m_other); }

// Leaves an empty list behind, so that notes do not leak into the next expectation.
Notes TakeNotes() { return std::exchange(Global<Notes>(), {}); }

class OwnershipTest : public EngineTest {
 protected:
  Ref<Component> m_host = Node::Create("Host")->Add<Component>();
};

TEST_F(OwnershipTest, HooksRunInOrderOnceEverythingIsBound) {
  Node* top = Make(R"(<Probe name="A" m_other="B"><Probe name="B" active="false" m_other="A"/></Probe>)");
  // Children are created before their parents. B is inactive and so is not enabled yet.
  EXPECT_THAT(TakeNotes(), ElementsAre("B create, bound", "A create, bound", "A enable"));
  RunFrames(2);
  top->Find("B")->SetActive(true);
  top->SetActive(false);
  RunFrames();
  // A starts in the first frame after its creation. B is enabled and disabled again before a frame
  // runs, so it never starts, and on the way down the parent comes first.
  EXPECT_THAT(TakeNotes(), ElementsAre("A start", "B enable", "A disable", "B disable"));

  const Ref<Probe> inner = top->Find("B")->Get<Probe>();
  top->Destroy();
  EXPECT_THAT(TakeNotes(), ElementsAre("A destroy", "B destroy"));
  EXPECT_FALSE(inner);
  // A Ref to a destroyed component tests false, and using it throws instead of reaching freed
  // memory.
  EXPECT_THROW(inner->Note("late"), std::logic_error);
}

Routine Inner(Action end) {
  co_await NextFrame();
  // May destroy the host of this routine or replace the routine itself. The frame of the coroutine
  // must live on until its next wait, or the line below would run in freed memory.
  end();
  Global<Notes>().push_back("rest of the step");
}

Routine Outer(Action end) {
  const auto local = std::make_unique<int>(1);
  // Inner's end resumes this routine, so the note below tells whether the outer one was still
  // alive.
  co_await Inner(end);
  Global<Notes>().push_back("after " + std::to_string(*local));
}

TEST_F(OwnershipTest, ARoutineThatEndsItsHostFinishesOnlyItsStep) {
  const std::function<void(Node*)> endings[] = {
      [](Node* node) { node->Destroy(); },
      [](Node* node) { node->Get<Component>()->DestroyComponent(); },
      [](Node* node) { node->SetActive(false), node->SetActive(true); },
  };
  for (const auto& ending : endings) {
    Component* host = Node::Create("Host")->Add<Component>();
    const RoutineHandle routine = host->StartRoutine(Outer(Unowned([=] { ending(host->GetNode()); })));
    RunFrames(3);
    // The step that called the ending is finished, but Outer is not resumed, or there would be an
    // "after 1" as well.
    EXPECT_THAT(TakeNotes(), ElementsAre("rest of the step"));
    EXPECT_FALSE(routine);
  }
}

TEST_F(OwnershipTest, AHandSteppedRoutineCanReplaceItself) {
  Routine routine;
  // The assignment happens while the old routine is inside Step. It finishes its step, and the
  // steps that follow drive the new one, whose empty Action does nothing when called.
  routine = Outer(Unowned([&] { routine = Inner({}); }));
  for (int step = 0; step < 5; ++step) routine.Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("rest of the step", "rest of the step"));
  EXPECT_TRUE(routine.IsDone());
}

Routine WaitForEach(Flag flag, std::vector<int64_t>* frames) {
  const int64_t first = Time::Frame();
  const auto note = [&] { frames->push_back(Time::Frame() - first); };
  note();
  // co_await binds tighter than the comma, so the note is taken after the wait is over.
  co_await NextFrame(), note();
  co_await EndOfFrame(), note();
  co_await Seconds(0), note();
  co_await Seconds(0.5), note();
  co_await Until([] { return true; }), note();
  co_await flag, note();
}

TEST_F(OwnershipTest, WaitsTakeTheirFrames) {
  const Flag flag;
  std::vector<int64_t> frames;
  m_host->StartRoutine(WaitForEach(flag, &frames));
  RunFrames(39);
  flag.Set();
  RunFrames();
  // At 60 frames a second 0.5 seconds are 30 frames, from 2 to 32. EndOfFrame stays in its frame,
  // Seconds(0) takes one, and a condition that already holds takes none. The flag, set after 39
  // frames, is noticed in the 40th.
  EXPECT_THAT(frames, ElementsAre(0, 1, 1, 2, 32, 32, 40));
}

TEST_F(OwnershipTest, AnEscapedExceptionIsLoggedWithItsNodeAndTheFrameGoesOn) {
  m_host->StartRoutine(Outer([] { throw std::runtime_error("broken"); }));
  m_host->StartRoutine(Outer({}));
  RunFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Host: broken")));
  // These come from the second routine: the first is cut off by its exception, before its own
  // note.
  EXPECT_THAT(TakeNotes(), ElementsAre("rest of the step", "after 1"));
}

TEST_F(OwnershipTest, NothingOutlivesItsOwner) {
  int calls = 0;
  const auto count = [&] { ++calls; };
  Lifetime rental;
  Event<> event;
  for (const Owner& owner : {Owner(m_host), Owner(rental)}) {
    event += Bind(owner, count);
    Timer::Every(owner, 0.1, count);
    Tween::Delay(owner, 0.1f).OnUpdate(count).OnComplete(count).OnKill(count).Play();
  }
  // The root lives on, so it is the end of the host's node that has to stop this move.
  Tween::Move(Global<World>().Root(), m_host->GetNode(), {1, 1}, 0.1f).OnComplete(count).Play();
  m_host->GetNode()->Destroy();
  // Ends what was bound to the lifetime so far, as destroying the node does for the host. Neither
  // way calls OnKill.
  rental.Renew();
  event();
  RunSeconds(1);
  EXPECT_EQ(calls, 0);
}

TEST_F(OwnershipTest, AnEventIsRaisedOverACopy) {
  auto event = std::make_unique<Event<>>();
  Lifetime first, second, third;
  std::string heard;
  *event += Bind(first, [&, word = std::string(40, 'a')] {
    *event -= first;
    *event -= second;
    *event += Unowned([&] { heard += "late"; });
    // Unlike a removal, the end of an owner counts at once, even for the copy being called, so c
    // is not heard.
    third.End();
    event.reset();
    // Reads a capture after its event is gone, which works because the copy still holds the
    // callback.
    heard += word.front();
  });
  *event += Bind(second, [&] { heard += 'b'; });
  *event += Bind(third, [&] { heard += 'c'; });
  (*event)();
  // The removed second callback is still in the copy, and the late one was added only to the
  // original.
  EXPECT_EQ(heard, "ab");
}

// A list grows in place while it is its own, and sweeps out the callbacks of owners that have gone; a copy is not
// touched.
TEST_F(OwnershipTest, AnEventKeepsItsOrderAsItGrowsAndItsCopiesKeepTheirOwn) {
  std::string heard;
  std::vector<std::unique_ptr<Lifetime>> owners;
  Event<> event;
  for (int i = 0; i < 10; ++i) {
    owners.push_back(std::make_unique<Lifetime>());
    event += Bind(*owners.back(), [&heard, i] { heard += static_cast<char>('0' + i); });
  }
  Event<> copy = event;
  for (int i = 0; i < 10; i += 2) owners[i]->End();
  for (int i = 0; i < 30; ++i) event += Unowned([&heard] { heard += 'a'; });
  copy += Unowned([&heard] { heard += 'x'; });
  event();
  EXPECT_EQ(heard, "13579" + std::string(30, 'a'));
  heard.clear();
  copy();
  // The copy has the same owners, so those that ended are silent here too.
  EXPECT_EQ(heard, "13579x");
}

TEST_F(OwnershipTest, AReactiveValueSpeaksAtOnceAndThenOnChange) {
  ReactiveValue<int> value(1);
  std::vector<int> heard;
  value.Subscribe(Bind(m_host, [&](int now) { heard.push_back(now); }));
  // Subscribing has already reported 1. Setting 1 again and the second 2 change nothing and stay
  // unheard.
  for (const int next : {1, 2, 2}) value.SetValue(next);
  EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(OwnershipTest, BrokenTemplatesNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Nonsense/>", "no component Nonsense"},
      {"<Probe colour='1'/>", "no field colour"},
      {"<Probe m_other='Nobody'/>", "names no node"},
      {"<Button tap='Nothing'/>", "names no handler"},
      {"<Sprite sprite='nothing'/>", "no sprite nothing"},
      {"<Label font='big'/>", "not a number"},
      {"<TextureView texture='nothing'/>", "is no Texture"},
      {"<use piece='nothing'/>", "no piece nothing"},
      {"<use piece='bar' nothing='1'/>", "no parameter nothing"},
      {"<open", "broken.xml"},
  };
  for (const auto& [element, reason] : cases) {
    const auto check = [&] { Template::Parse(fmt::format("<node>\n{}</node>", element), "broken.xml")->Check(); };
    EXPECT_THAT(check, testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("broken.xml:2:"), HasSubstr(reason))));
  }
  // Checking a template creates no components, so no Probe has run a hook.
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(OwnershipTest, DamagedFilesAreRefused) {
  EXPECT_THROW(Archive::Open("bundle", "PK\3\4 and nothing more"), ContentError);
  const TempFolder folder;
  ASSERT_TRUE(WriteWholeFile(folder.Path() / "broken.zip", "PK\3\4 and nothing more"));
  EXPECT_THAT([&] { Archive::OpenFile(folder.Path() / "broken.zip"); },
              testing::ThrowsMessage<ContentError>(HasSubstr("broken.zip: not an archive")));
  EXPECT_THAT([&] { Archive::OpenFile(folder.Path() / "missing.zip"); },
              testing::ThrowsMessage<ContentError>(HasSubstr("missing.zip: cannot be read")));
  const std::string png = *Resources::BuiltIn().Read("pictures/logo.png");
  EXPECT_TRUE(Texture::Decode(png));
  EXPECT_FALSE(Texture::Decode(png.substr(0, png.size() / 2)));
  std::string flipped = png;
  flipped[flipped.size() / 2] ^= 1;
  // A single changed bit is enough, as each chunk of a PNG carries a checksum.
  EXPECT_FALSE(Texture::Decode(flipped));
  for (const char* name : {"", "/etc/passwd", "../up", "a/../../up", "a\\b"})
    EXPECT_FALSE(StaysInsideFolder(name)) << name;
}

}  // namespace
}  // namespace fk
