#pragma once

#include "app/core/settings.h"
#include "engine/net/web_request.h"
#include "model/account/bootstrap_models.h"
#include "model/account/user_model.h"
#include "model/master/master_list_model.h"
#include "net/client/api_hooks.h"
#include "net/client/connection_info.h"
#include "net/records/formatter.h"
#include "server/local_server.h"
#include "server/state/world.h"
#include "server/web/https_server.h"
#include "tests/model/model_test.h"

namespace fk {

// The web client and the models against a local server, over TLS, with a record of the windows that they ask for.
class ApiTest : public ModelTest {
 protected:
  struct ShownDialog {
    std::string message;
    // Empty in the dialog that only returns to the title.
    Action retry;
  };

  ApiTest() {
    Settings::Load(m_server.ClientSettingsFile()).Apply();
    // As in the driver: the clock waits for no answer that the server stalls on purpose.
    WebRequest::SetWithheld(Unowned([this](int port) { return m_server.IsStalling(port); }));
    ApiHooks& hooks = Global<ApiHooks>();
    hooks.ShowConnectionWindow = Bind(&m_lifetime, [this] { m_isConnecting = true; });
    hooks.HideConnectionWindow = Bind(&m_lifetime, [this] { m_isConnecting = false; });
    hooks.CommonError =
        Bind(&m_lifetime, [this](const auto& dialog, Action retry) { m_dialog = {dialog.message, retry}; });
    hooks.CriticalError = Bind(&m_lifetime, [this](const auto& dialog) { m_dialog = {dialog.message}; });
  }

  // Callbacks that count the outcomes. The second takes a failure away from the dialogs.
  auto Succeeded() {
    return Bind(&m_lifetime, [this](const auto&) { ++m_successes; });
  }
  ApiError Handled() {
    return Bind(&m_lifetime, [this](const ResponseDataBase* reply) {
      m_handledStatus = reply ? reply->StatusCode : 0;
      return true;
    });
  }

  // Runs until the request just made has had an outcome, and tells whether that was success.
  testing::AssertionResult Succeeds() {
    const int before = m_successes;
    m_dialog.reset();
    m_handledStatus.reset();
    if (!RunUntil([&] { return m_successes > before || m_dialog || m_handledStatus; })) ADD_FAILURE() << "no outcome";
    if (m_successes > before) return testing::AssertionSuccess();
    return testing::AssertionFailure() << (m_dialog ? m_dialog->message : "handled");
  }

  // A new device first learns of the server's resource version from a refusal.
  void Bootstrap() {
    ApiConnectionModel::GetModel()->RequestApiConnection(Succeeded());
    ASSERT_TRUE(Succeeds());
    VersionModel::GetModel()->RequestVersionCheck(Succeeded(), Handled());
    ASSERT_FALSE(Succeeds());
    ASSERT_EQ(m_handledStatus, ApiCode::OLD_RESOURCE_VERSION);
    VersionModel::GetModel()->RequestVersionCheck(Succeeded());
    ASSERT_TRUE(Succeeds());
  }

  void LogIn(const std::string& userCode) {
    UserModel::GetModel()->RequestLogin(userCode, Succeeded());
    ASSERT_TRUE(Succeeds());
  }

  void StartAsVeteran() {
    Bootstrap();
    LogIn(m_server.CreateVeteran());
    MasterListModel::GetModel()->RequestMasterList(Succeeded());
    ASSERT_TRUE(Succeeds());
  }

  // Puts in place of the game's host one that answers each request with the next of `replies`, whatever was asked.
  void AnswerInTurn(std::vector<Bytes> replies) {
    auto served = std::make_shared<std::atomic<std::size_t>>(0);
    m_stranger = std::make_unique<server::HttpsServer>(
        m_server.GetWorld().certificates, [replies = std::move(replies), served](const server::HttpRequest&) {
          const Bytes& body = replies.at((*served)++);
          return server::HttpReply{.body = {body.begin(), body.end()}};
        });
    const std::string host = fmt::format("127.0.0.1:{}", m_stranger->Bind(0));
    m_stranger->Start();
    Global<Settings>().apiHost = host;
    ConnectionInfo::SetConnectionInfo(host, host);
  }

  // A reply record as it travels, in plain.
  static Bytes Plain(const auto& reply) { return Encode(ResponseParam{false, Encode(reply)}); }

  server::LocalServer m_server{{.dataDir = m_folder.Path() / "server", .seed = 1}};
  std::unique_ptr<server::HttpsServer> m_stranger;
  bool m_isConnecting = false;
  int m_successes = 0;
  std::optional<ShownDialog> m_dialog;
  // 0 when no reply came.
  std::optional<int> m_handledStatus;
  Lifetime m_lifetime;
};

}  // namespace fk
