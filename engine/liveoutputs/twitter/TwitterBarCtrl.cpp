/*
 * Carries a tweet from the click to its result. OnButtonTweet packs the text and a cloned client
 * into a job and signals the sending thread; SendLoop takes the job, checks the connection, posts,
 * and passes the outcome through Post to FinishSend on the user-interface thread. m_bSending is
 * touched only on that thread and admits one job at a time, while m_jobMutex guards the two
 * members both threads use, m_pJob and m_pSendingClient.
 */
#include "engine/liveoutputs/twitter/TwitterBarCtrl.h"

#include "engine/centralsync/service/ServiceConnection.h"
#include "engine/liveoutputs/twitter/TwitterConnection.h"
#include "engine/liveoutputs/twitter/TwitterSettings.h"
#include "platform/sys/Event.h"
#include "platform/sys/Wait.h"
#include "platform/sys/WorkerThread.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

constexpr char kNotSignedIn[] = "Not signed in";

// Counts each UTF-8 byte that is not a continuation byte (binary 10xxxxxx). The two bytes C3 A9 of
// an accented e give 1: C3 masks to C0 and counts, A9 masks to 80 and does not.
int CodePoints(const std::string& text) {
  int count = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

// Owned by one thread at a time: built at the click, handed over through m_pJob, and destroyed by
// the sending thread at the end of its round.
struct CTavrixTwitterBarCtrl::SSendJob {
  std::string m_sText;
  std::unique_ptr<CTwitterClient> m_pClient;
};

CTavrixTwitterBarCtrl::CTavrixTwitterBarCtrl(ITavrixTwitterBarView& view)
    : m_view(view),
      m_alive(std::make_shared<int>(1)),
      m_sendEvent(platform::CreateEvent(true, false)),
      m_exitEvent(platform::CreateEvent(true, false)) {
  // Started last, once the events and the mutex exist, because the thread may begin to use them at
  // once.
  m_thread = platform::BeginWorkerThread(&CTavrixTwitterBarCtrl::SendingThread, this, &m_nThreadId, 0, 0);
}

CTavrixTwitterBarCtrl::~CTavrixTwitterBarCtrl() {
  // The order matters: first queued results are made void, then a running post is aborted so that
  // the thread can finish within kStopTimeoutMs, and only then is the thread told to exit and
  // waited for.
  m_alive.reset();
  {
    std::lock_guard lock(m_jobMutex);
    if (m_pSendingClient) m_pSendingClient->Abort();
  }
  platform::EndWorkerThread(m_thread, m_exitEvent, 0, kStopTimeoutMs);
}

std::string CTavrixTwitterBarCtrl::SupportMessage(int32_t result) {
  const std::string mail = CTavrixTwitterSettings::GetSupportMail();
  if (result == CTavrixTwitter::kInvalidCall) return "Invalid Twitter API call. Contact " + mail + " about this error.";
  return "Failed to send the tweet. Please reconfigure your Twitter account by clicking the Twitter configure "
         "button.\nContact " +
         mail + " if this message persists.";
}

void CTavrixTwitterBarCtrl::OnInitDialog() {
  m_view.SetTypingLimit(kMaxCharacters);
  m_view.SetPrimaryBorderColor(0, 200, 0);
  UpdateCharactersLeft();
  UpdateTweetButton();
  m_view.SetModeButton(false);
}

void CTavrixTwitterBarCtrl::SetTwitterText(const std::string& text) {
  m_view.SetText(text);
  UpdateTweetButton();
}

// Goes negative when the text is too long: 150 characters give -10, which UpdateCharactersLeft
// shows in red and UpdateTweetButton answers by disabling TWEET.
int CTavrixTwitterBarCtrl::GetCharactersLeft() const { return kMaxCharacters - CodePoints(m_view.GetText()); }

bool CTavrixTwitterBarCtrl::CanSendTweet() const {
  const CTavrixTwitter* twitter = Twitter();
  return twitter && twitter->IsConnected(1);
}

void CTavrixTwitterBarCtrl::UpdateCharactersLeft() {
  const int left = GetCharactersLeft();
  m_view.SetCharactersLeft(platform::Format("%d", left), left < 0);
}

void CTavrixTwitterBarCtrl::UpdateTweetButton() {
  if (CanSendTweet()) {
    m_view.ShowTweetButton(true, GetCharactersLeft() >= 0);
    m_view.SetStatusText(Twitter()->GetUsername());
  } else {
    m_view.ShowTweetButton(false, false);
    m_view.SetStatusText(kNotSignedIn);
  }
}

void CTavrixTwitterBarCtrl::SetCustomText(int custom) {
  // InEditMode returns this value, so while it is set UpdateTweetText of the Twitter object
  // refuses to propose a play's tweet over the scorer's own text.
  m_bCustomText = custom;
  m_view.SetModeButton(custom != 0);
  m_view.ShowBorder(custom, 0);
}

void CTavrixTwitterBarCtrl::OnBtnTwitterEditMode() { SetCustomText(m_bCustomText ? 0 : 1); }

void CTavrixTwitterBarCtrl::OnButtonConfigureTwitter() {
  m_view.RunConfigureDialog();
  UpdateTweetButton();
}

void CTavrixTwitterBarCtrl::OnChangeEditTwitterText() {
  UpdateCharactersLeft();
  UpdateTweetButton();
}

void CTavrixTwitterBarCtrl::OnButtonTweet() {
  // m_pJob holds a single job, so a second click must not replace one still on its way.
  if (m_bSending) return;
  m_view.SetBarEnabled(false);
  if (CTavrixTwitter* twitter = Twitter(); twitter && twitter->IsConnected(1)) {
    auto job = std::make_unique<SSendJob>();
    job->m_sText = m_view.GetText();
    // The thread gets its own client, so later changes to the account or a sign-out do not reach a
    // post in progress.
    job->m_pClient = twitter->GetClient().Clone();
    m_bSending = true;
    {
      std::lock_guard lock(m_jobMutex);
      m_pJob = std::move(job);
    }
    // Signalled only after the job is stored; a thread woken earlier would find nothing and go
    // back to waiting.
    platform::SetEvent(m_sendEvent);
    return;
  }
  platform::ShowMessage("Please configure your Twitter account to work with Tavrix before sending a tweet.");
  m_view.RunConfigureDialog();
  m_view.SetBarEnabled(true);
  UpdateTweetButton();
}

void CTavrixTwitterBarCtrl::OnTimer() {
  // A tick that arrives after the flash has ended is ignored. Otherwise the border returns to what
  // the custom-text mode calls for.
  if (!m_bFlashPending) return;
  m_bFlashPending = 0;
  m_view.StopFlashTimer();
  m_view.ShowBorder(m_bCustomText, 0);
}

uint32_t CTavrixTwitterBarCtrl::SendingThread(void* self) {
  static_cast<CTavrixTwitterBarCtrl*>(self)->SendLoop();
  return 0;
}

void CTavrixTwitterBarCtrl::Post(std::function<void()> task) {
  // The tasks hold a bare this, so each checks m_alive before it runs. That is enough only as long
  // as the controller is destroyed on the same thread that runs the tasks.
  std::weak_ptr<int> alive = m_alive;
  m_view.PostToUi([alive, task = std::move(task)] {
    if (alive.lock()) task();
  });
}

void CTavrixTwitterBarCtrl::SendLoop() {
  for (;;) {
    const uint32_t woken = platform::WaitForMultipleObjects({m_exitEvent, m_sendEvent}, platform::INFINITE);
    // Offset 1 is the send event's place in the list; the exit event or a failed wait ends the
    // thread.
    if (woken != platform::WAIT_OBJECT_0 + 1) return;
    // Reset before the job is taken: a reset afterwards could wipe out the signal of a job stored
    // in between, which would then never be sent.
    platform::ResetEvent(m_sendEvent);
    std::unique_ptr<SSendJob> job;
    {
      std::lock_guard lock(m_jobMutex);
      job = std::move(m_pJob);
      if (job) m_pSendingClient = job->m_pClient.get();
    }
    if (!job) continue;
    // The trimmed text is what gets posted, so a text of blanks alone counts as empty.
    const std::string text = platform::Trim(job->m_sText);
    if (text.empty()) {
      Post([this] {
        EndSending();
        platform::ShowMessage("Please type in a message to tweet.");
        m_view.FocusText();
      });
    } else if (!HaveInternetAndIsapiConnection(CTavrixTwitterSettings::GetProbeAddress())) {
      Post([this] {
        EndSending();
        platform::ShowMessage("There must be an internet connection to send this tweet.");
      });
    } else {
      const int32_t result = CTavrixTwitter::SendTweet(*job->m_pClient, text);
      Post([this, result] { FinishSend(result); });
    }
    // The pointer is cleared under the lock before job is destroyed at the end of the round, so
    // the destructor can never call Abort on a client that is gone.
    std::lock_guard lock(m_jobMutex);
    m_pSendingClient = nullptr;
  }
}

// Each outcome calls this before anything else, so the bar is usable again before a message
// appears.
void CTavrixTwitterBarCtrl::EndSending() {
  m_bSending = false;
  m_view.SetBarEnabled(true);
}

void CTavrixTwitterBarCtrl::FinishSend(int32_t result) {
  EndSending();
  switch (result) {
    case CTavrixTwitter::kSent:
      m_view.SetPrimaryBorderColor(0, 200, 0);
      m_view.ShowBorder(1, 1);
      m_view.StartFlashTimer(kFlashMs);
      m_bFlashPending = 1;
      m_view.SetText({});
      if (m_bCustomText) SetCustomText(0);
      break;
    case CTavrixTwitter::kDuplicate:
      platform::ShowMessage("Could not send tweet, duplicate tweet detected.");
      break;
    case CTavrixTwitter::kInvalidCall:
      platform::ShowMessage(SupportMessage(result));
      break;
    case CTavrixTwitter::kNoConnection:
      // The text and tokens are kept so that the scorer can try again; no flash timer is started
      // here.
      m_view.SetPrimaryBorderColor(200, 0, 0);
      m_view.ShowBorder(1, 1);
      break;
    default:
      platform::ShowMessage(SupportMessage(result));
      if (CTavrixTwitter* twitter = Twitter()) {
        // An unexplained failure is taken as a bad sign-in. With both tokens emptied,
        // IsConnected(1) fails and UpdateTweetButton below offers SIGN IN.
        twitter->SetOAuthKey({});
        twitter->SetOAuthSecret({});
      }
      break;
  }
  UpdateTweetButton();
}
