#pragma once

#include <string>

#include "engine/ui/scroll_view.h"

namespace fk {

class PageWidget;
class WebPage;
struct MissingFiles;
struct PageFiles;

// Shows web pages in front of its node's panel: HTML and CSS with PNG and JPEG pictures, over HTTPS. It scrolls and
// follows links. It starts out hidden and as large as the screen.
class WebView : public Component {
  FK_TYPE(WebView);

 public:
  using Handler = Callback<void(const std::string&)>;
  struct Options {
    Handler onMessage;  // what a script sends to the game
    Handler onError;    // the address and what went wrong with it
    Handler onLoaded;   // the address, once the page and its files are there
    bool transparent = false;
    std::string userAgent;  // empty for the platform's own
  };

  // Pages run no scripts; this is the only one that EvaluateJS understands.
  static constexpr char kUserAgentScript[] = "game.postMessage('ua=' + navigator.userAgent)";
  static constexpr char kBlankPage[] = "about:blank";

  void Init(Options options);
  // In pixels from the edges of the window as it is now and the node as it stands now; from then on the view moves and
  // fades with its node.
  void SetMargins(int left, int top, int right, int bottom);
  void SetVisibility(bool isVisible);
  bool IsVisible() const;
  // Gives up whatever was still loading.
  void LoadURL(const std::string& url);
  const std::string& Url() const { return m_url; }
  void EvaluateJS(std::string_view script);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  std::string UserAgent() const;
  Routine Load(std::string url);
  Routine FetchFiles(MissingFiles missing, PageFiles* files);
  // Null, with the failure shown and reported, for a page that cannot be laid out.
  std::shared_ptr<WebPage> LayOut(const PageFiles& files);
  void Show(std::shared_ptr<WebPage> page);
  void Fail(std::string url, std::string_view reason);
  void FollowLink(const std::string& url);
  void ScrollToFragment();

  Options m_options;
  std::string m_url = kBlankPage;
  Lifetime m_loading;
  Ref<Widget> m_backdrop;
  Ref<ScrollView> m_scroll;
  Ref<PageWidget> m_content;
  Ref<Node> m_track;
};

}  // namespace fk
