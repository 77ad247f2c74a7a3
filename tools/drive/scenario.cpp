/*
 * Turns the text of a scenario into calls of registered step functions. Each line is split into
 * words, its step is looked up in a table shared by the whole program, and the remaining words go
 * to the step's function through a StepCall. StepTable constructors fill that table, so a step
 * must be registered before a line that uses it is played.
 */
#include "tools/drive/scenario.h"

#include <fmt/format.h>

#include <iomanip>
#include <map>
#include <sstream>

#include "engine/core/strings.h"
#include "engine/platform/files.h"

namespace fk::drive {
namespace {

// Built on first use, so file-level StepTables can register in whatever order their files are
// initialised.
std::map<std::string_view, Step>& Steps() {
  static std::map<std::string_view, Step> steps;
  return steps;
}

std::vector<std::string> ReadWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  // "#" counts only where a word would begin: "Tab#2" stays whole, while "Tab #2" leaves just
  // "Tab".
  for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
  return words;
}

void PlayStep(Playground& playground, const std::vector<std::string>& words, const std::filesystem::path& folder) {
  // The longer name wins; the first word alone is tried only when the pair is unknown.
  const auto twoWords = words.size() > 1 ? Steps().find(words[0] + " " + words[1]) : Steps().end();
  const auto step = twoWords != Steps().end() ? twoWords : Steps().find(words[0]);
  if (step == Steps().end()) throw Failure("there is no such step");
  StepCall call(playground, {words.begin() + (step == twoWords ? 2 : 1), words.end()}, folder);
  step->second.run(call);
  // This is known only after the step has run, so its effects are already made.
  if (call.HasMore()) throw Failure("too many words");
  playground.CheckScreen();
}

}  // namespace

bool StepCall::NextIsNumber() const { return HasMore() && ToNumber<double>(m_words[m_next]); }

std::string StepCall::Word() {
  if (!HasMore()) throw Failure("a word is missing");
  return m_words[m_next++];
}

double StepCall::Number() {
  if (!NextIsNumber()) throw Failure("a number is missing");
  return *ToNumber<double>(Word());  // NOLINT(bugprone-unchecked-optional-access): checked just above
}

std::string StepCall::Rest() {
  std::string rest = Word();
  while (HasMore()) rest += " " + Word();
  return rest;
}

StepTable::StepTable(std::initializer_list<Step> steps) {
  for (const Step& step : steps) Steps().emplace(step.name, step);
}

std::string DescribeSteps() {
  std::string lines;
  for (const auto& [name, step] : Steps()) {
    lines += fmt::format("  {:<38} {}\n", fmt::format("{} {}", name, step.arguments), step.help);
  }
  return lines;
}

void PlayText(Playground& playground, std::string_view text, const std::filesystem::path& file) {
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const std::vector<std::string> words = ReadWords(line);
    try {
      if (!words.empty()) PlayStep(playground, words, file.parent_path());
    } catch (const std::exception& error) {
      // A failure inside an included file gets the including line put in front of its own.
      throw Failure(fmt::format("{}:{}: {}: {}", file.filename().string(), number, Trim(line), error.what()));
    }
  }
}

void PlayFile(Playground& playground, const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) throw Failure("cannot read " + file.string());
  PlayText(playground, *text, file);
}

}  // namespace fk::drive
