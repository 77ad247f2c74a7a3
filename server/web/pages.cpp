#include "server/web/pages.h"

#include <fmt/format.h>

namespace fk::server {
namespace {

namespace fs = std::filesystem;

constexpr int kRankingLength = 100;

std::string Escape(const std::string& text) {
  std::string escaped;
  for (const char character : text) {
    const bool isMarkup = std::string_view("<>&\"'").find(character) != std::string_view::npos;
    escaped += isMarkup ? fmt::format("&#{};", static_cast<int>(character)) : std::string(1, character);
  }
  return escaped;
}

// What is put in is not searched for fields again.
std::string FillIn(const std::string& text, const auto& valueOf) {
  std::string filled;
  size_t done = 0;
  for (size_t open, close;
       (open = text.find("{{", done)) != text.npos && (close = text.find("}}", open)) != text.npos;) {
    filled += text.substr(done, open - done) + valueOf(text.substr(open + 2, close - open - 2));
    done = close + 2;
  }
  return filled + text.substr(done);
}

std::string Parameter(const HttpRequest& request, const std::string& name) {
  const auto parameter = request.query.find(name);
  return parameter == request.query.end() ? "" : parameter->second;
}

std::string RankingRows(const std::vector<Standing>& standings, int readerId) {
  std::string rows;
  int rank = 0;
  for (const Standing& standing : standings) {
    const bool isReader = standing.playerId == readerId;
    if (++rank > kRankingLength && !isReader) continue;
    rows += fmt::format(R"(<tr class="{}"><td>{}</td><td class="influence{}">{}</td><td class="number">{}</td></tr>)",
                        isReader ? "reader" : "other", rank, standing.influence, Escape(standing.nickname),
                        standing.points);
  }
  return rows;
}

}  // namespace

Pages::Pages(World& world, const fs::path& folder)
    // NOLINTBEGIN(bugprone-unchecked-optional-access): value() throws, and the content has every page
    : m_world(world), m_layout(ReadFile(folder / "layout.html").value()) {
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    if (file.extension() != ".html" || file.parent_path() == folder) continue;
    m_pages["/" + file.lexically_relative(folder).replace_extension().string()] = ReadFile(file).value();
  }
  // NOLINTEND(bugprone-unchecked-optional-access)
}

std::optional<std::string> Pages::Render(const HttpRequest& request) const {
  const auto page = m_pages.find(fs::path(request.path).replace_extension());
  if (page == m_pages.end()) return std::nullopt;
  const std::string content = FillIn(page->second, [&](const std::string& name) { return Field(name, request); });
  return FillIn(m_layout, [&](const std::string&) { return content; });
}

std::string Pages::Field(const std::string& name, const HttpRequest& request) const {
  return m_world.Transact([&]() -> std::string {
    const auto reader = m_world.players.FindByCode(Parameter(request, "user_code"));
    if (name == "ranking") return RankingRows(m_world.blocks.WorldRanking(), reader ? reader->id : 0);
    // The user code opens the account, so a page names the player by number.
    if (name == "player") return reader ? fmt::format("No. {} {}", reader->id, Escape(reader->nickname)) : "-";
    return Escape(Parameter(request, name));
  });
}

}  // namespace fk::server
