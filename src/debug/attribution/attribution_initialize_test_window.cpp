/*
 * Backs a debug screen on which a tester initialises the attribution service and sends it sample
 * events. Start shows the current settings, and OnClickInitialize starts the service and lets its
 * two callbacks set the look of the button. The event handlers collect values from their forms and
 * pass them to Send, which logs the event before handing it to AttributionManager.
 */
#include "app/attribution/analytics_settings.h"
#include "app/attribution/attribution_manager.h"
#include "debug/attribution/form_interface.h"
#include "debug/console/log_view.h"
#include "engine/engine.h"
#include "ui/framework/widgets/ui_tab_contents.h"

namespace fk {
namespace {

constexpr int kFrameRate = 30;
constexpr char kStartupScene[] = "startup";

// These enums are unscoped so that their values convert to the tab indexes UpdateTabContents
// takes. Their order must therefore match the order of the tabs.
enum InitializeLook { kReady, kWorking, kDone };
enum Phase { kSetUp, kEvents };

// Each name serves both as the form's name and as the key sent with the event. A name the form
// cannot resolve to an input still yields a pair, with an empty value.
AttributionLib::Values ReadInputs(const FormInterface& form, std::initializer_list<const char*> names) {
  AttributionLib::Values values;
  for (const char* name : names) values.emplace_back(name, form.GetInputFormValue(name));
  return values;
}

// The handler's name is passed in because __func__ evaluated in here would give "Send". With no
// values, as for af_login, the log shows just the event's name.
void Send(const char* handler, const std::string& event, const AttributionLib::Values& values) {
  Log::Info(Format("-- {0}() --", handler));
  std::string line = "Send:" + event;
  for (const auto& [key, value] : values) line += Format("\n  {0} = {1}", key, value);
  Log::Info(line);
  AttributionManager::instance()->SendTrack(event, values);
}

}  // namespace

// Starts the attribution service by hand, and sends each of its events with values from a form.
class AttributionInitializeTestWindow : public Component {
  FK_TYPE(AttributionInitializeTestWindow);

  void Start() override {
    Global<Application>().targetFrameRate = kFrameRate;
    Global<Application>().verticalSyncCount = 0;
    // This runs before the settings check, so the log and both tab switches are set up even when
    // there are no settings to show.
    m_log->Clear();
    m_phaseSwitch->UpdateTabContents(kSetUp);
    m_initializeButton->UpdateTabContents(kReady);
    if (!m_settings) return;
    m_appIdInput->SetValue(m_settings->attribution.androidAppId);
    // The flags serve as tab indexes: false shows tab 0 and true shows tab 1.
    m_debugSwitch->UpdateTabContents(m_settings->attribution.isDebug);
    m_sandboxSwitch->UpdateTabContents(m_settings->attribution.isSandbox);
    m_customerIdInput->SetValue(AttributionLib::GetAttributionDeviceUID());
  }

  void OnClickInitialize() {
    Log::Info(Format("AttributionSDK : {0}", AttributionLib::SDK_VERSION));
    // The working look is set before Initialize is called, so that a callback arriving during the
    // call is not overwritten by it.
    m_initializeButton->UpdateTabContents(kWorking);
    const auto succeeded = [this](const std::string&) {
      Log::Info("Attributionの初期化成功");
      m_initializeButton->UpdateTabContents(kDone);
    };
    const auto failed = [this](const std::string& message) {
      Log::Error("Attributionの初期化失敗 : " + message);
      // A failure puts the button back to its first look, whereas success leaves it on the done
      // one.
      m_initializeButton->UpdateTabContents(kReady);
    };
    AttributionManager::instance()->Initialize(Bind(this, succeeded), Bind(this, failed));
  }

  void OnClickPhase() { m_phaseSwitch->UpdateTabContents(kEvents); }
  void OnClickTestScene() { Global<World>().LoadScene(kStartupScene); }
  void AttributionInfoLog() {
    Log::Info(Format("GetAttributionId() : {0}", AttributionLib::GetAttributionDeviceUID()));
  }

  void OnClickCompleteRegistration() {
    Send(__func__, "af_complete_registration", ReadInputs(*m_registrationForm, {"af_registration_method"}));
  }
  void OnClickLogin() { Send(__func__, "af_login", {}); }
  void OnClickTutorialCompletion() {
    // ReadInputs cannot fetch af_success, since the form gives text only for entries of type
    // Input. The toggle is read separately and formatted as text to fit the value list.
    Send(__func__, "af_tutorial_completion",
         {{"af_success", Format("{0}", m_tutorialForm->GetToggleFormValue("af_success"))},
          {"af_content_id", m_tutorialForm->GetInputFormValue("af_content_id")}});
  }
  void OnClickInitiatedCheckout() {
    Send(__func__, "af_initiated_checkout",
         ReadInputs(*m_checkoutForm, {"af_content_type", "af_content_id", "af_price", "af_quantity"}));
  }

  std::shared_ptr<AnalyticsSettings> m_settings;
  Ref<LogView> m_log;
  Ref<UITabContents> m_phaseSwitch, m_initializeButton, m_debugSwitch, m_sandboxSwitch;
  Ref<TextInput> m_appIdInput, m_customerIdInput;
  Ref<FormInterface> m_registrationForm, m_tutorialForm, m_checkoutForm;
};

FK_COMPONENT(AttributionInitializeTestWindow, Component) {
  FK_FIELDS(m_settings, m_log, m_phaseSwitch, m_initializeButton, m_debugSwitch, m_sandboxSwitch, m_appIdInput,
            m_customerIdInput, m_registrationForm, m_tutorialForm, m_checkoutForm);
  FK_HANDLERS(OnClickInitialize, OnClickPhase, OnClickTestScene, AttributionInfoLog, OnClickCompleteRegistration,
              OnClickLogin, OnClickTutorialCompletion, OnClickInitiatedCheckout);
}

}  // namespace fk
