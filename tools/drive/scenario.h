#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tools/drive/playground.h"

namespace fk::drive {

// What a step works with: the playground, and the words that follow its name.
class StepCall {
 public:
  StepCall(Playground& playground, std::vector<std::string> words, std::filesystem::path folder)
      : play(playground), folder(std::move(folder)), m_words(std::move(words)) {}

  bool HasMore() const { return m_next < m_words.size(); }
  bool NextIsNumber() const;
  // Each takes from the front, and throws Failure when what it wants is not there.
  std::string Word();
  double Number();
  double NumberOr(double fallback) { return HasMore() ? Number() : fallback; }
  std::string Rest();

  Playground& play;
  // That of the scenario file.
  const std::filesystem::path folder;

 private:
  std::vector<std::string> m_words;
  size_t m_next = 0;
};

struct Step {
  std::string_view name;  // one word or two
  std::string_view arguments;
  std::string_view help;
  void (*run)(StepCall& call);
};

// One of these at file level makes its steps known.
struct StepTable {
  StepTable(std::initializer_list<Step> steps);
};

std::string DescribeSteps();

// Plays one step a line; "#" begins a comment, and double quotes keep words together. A Failure names the line.
void PlayText(Playground& playground, std::string_view text, const std::filesystem::path& file);
void PlayFile(Playground& playground, const std::filesystem::path& file);

}  // namespace fk::drive
