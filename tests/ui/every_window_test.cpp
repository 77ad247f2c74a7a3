/*
 * Opens and closes the windows of WindowTable against the local server, as one test case for each
 * row. A case signs in, prepares the state before the window is created, gives it sample data
 * before it opens, checks the screen once it has settled and then closes it.
 */
#include "tests/support/game_test.h"
#include "tools/drive/sample_windows.h"

namespace fk {
namespace {

class EveryWindowTest : public GameTest, public testing::WithParamInterface<ResourceId> {};

// Called while the tests are registered, before a fixture exists, so the table must be readable
// without a client.
std::vector<ResourceId> AllIds() {
  std::vector<ResourceId> ids;
  for (const ResourceLoadSetting& row : WindowTable()) ids.push_back(row.id);
  return ids;
}

bool HasTemplate(ResourceId id) {
  // The result is not checked against the end, so the id must come from the table, as those of
  // AllIds do.
  const ResourceLoadSetting& row = *std::ranges::find(WindowTable(), id, &ResourceLoadSetting::id);
  const std::filesystem::path content = std::filesystem::path(FIELDKIN_SOURCE_DIR) / "content";
  std::filesystem::path file = row.type == ResourceLoadSetting::ResourceType::BuiltIn
                                   ? content / "builtin" / row.resourcePath
                                   : content / "bundles" / row.assetBundleName / row.assetName;
  // The += extends the file's name, where / would add another path component.
  return exists(file += ".xml");
}

TEST_P(EveryWindowTest, OpensAndCloses) {
  if (!HasTemplate(GetParam())) GTEST_SKIP() << "it has no template";
  SignIn();
  drive::PrepareSampleState(m_play, GetParam());
  // A window may close or be destroyed by itself; the Ref then turns empty, which the waits below
  // accept as an end.
  const Ref<UIBase> window = CreateWindow(GetParam());
  drive::GiveSampleState(window);
  window->Open();
  RunUntil([&] { return !window || !window->IsOpening(); });
  Play("wait 0.5");
  m_play.CheckScreen();
  if (window && !window->IsClosed()) window->Close();
  RunUntil([&] { return !window || !window->GetNode()->IsActiveSelf(); });
}

INSTANTIATE_TEST_SUITE_P(, EveryWindowTest, testing::ValuesIn(AllIds()),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
}  // namespace fk
