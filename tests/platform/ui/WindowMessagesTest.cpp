// Messages by number: sent ones are handled before the call returns, posted ones from the queue,
// and a message to a window that is gone by then does nothing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ui/FrameWnd.h"
#include "platform/ui/Wnd.h"

namespace {

constexpr UINT WM_PROBE = WM_USER + 0x50;
constexpr UINT WM_RELAY = WM_USER + 0x51;

// A window that records which probe values reached it, and whose relay message posts to another.
class ProbeWindow : public CWnd {
 public:
  explicit ProbeWindow(std::vector<int>& log) : m_log(log) {
    CreateFromWidget(new WindowWidget, nullptr);
    MapMessage(WM_PROBE, [this](WPARAM w, LPARAM) {
      m_log.push_back(static_cast<int>(w));
      return static_cast<LRESULT>(w * 2);
    });
    MapMessage(WM_RELAY, [](WPARAM w, LPARAM l) {
      ::PostMessage(static_cast<HWND>(l), WM_PROBE, w);
      return LRESULT{0};
    });
  }
  std::vector<int>& m_log;
};

TEST(WindowMessages, SentBeforeReturnPostedFromTheQueueInOrder) {
  std::vector<int> log;
  ProbeWindow window(log);
  window.PostMessage(WM_PROBE, 1);
  window.PostMessage(WM_PROBE, 2);
  EXPECT_EQ(window.SendMessage(WM_PROBE, 3), 6);
  EXPECT_EQ(log, std::vector<int>({3}));
  ProcessPostedMessages();
  EXPECT_EQ(log, std::vector<int>({3, 1, 2}));
}

TEST(WindowMessages, MessagePostedToAWindowDestroyedBeforeTheQueueRunsDoesNothing) {
  std::vector<int> log;
  auto doomed = std::make_unique<ProbeWindow>(log);
  ProbeWindow survivor(log);
  const HWND doomedHandle = doomed->GetSafeHwnd();
  doomed->PostMessage(WM_PROBE, 7);
  survivor.PostMessage(WM_PROBE, 8);
  doomed.reset();
  EXPECT_EQ(CWnd::FromHandle(doomedHandle), nullptr);
  ProcessPostedMessages();
  EXPECT_EQ(log, std::vector<int>({8}));
  // Neither sending nor posting to the dead handle reaches anything.
  EXPECT_EQ(SendMessage(doomedHandle, WM_PROBE, 9), 0);
  EXPECT_FALSE(PostMessage(doomedHandle, WM_PROBE, 9));
  ProcessPostedMessages();
  EXPECT_EQ(log, std::vector<int>({8}));
}

TEST(WindowMessages, WindowDestroyedWithItsParentWidgetLosesItsHandle) {
  std::vector<int> log;
  auto parent = std::make_unique<ProbeWindow>(log);
  CWnd child;
  child.CreateFromWidget(new QWidget(parent->Widget()), parent.get(), 5);
  const HWND handle = child.GetSafeHwnd();
  child.PostMessage(WM_PROBE, 1);
  parent.reset();
  EXPECT_FALSE(child.IsWindow());
  EXPECT_EQ(CWnd::FromHandle(handle), nullptr);
  ProcessPostedMessages();
  EXPECT_TRUE(log.empty());
}

TEST(WindowMessages, MessagesPostedWhileHandlingRunInTheSameDrain) {
  std::vector<int> log;
  ProbeWindow first(log);
  ProbeWindow second(log);
  first.PostMessage(WM_RELAY, 4, static_cast<LPARAM>(second.GetSafeHwnd()));
  ProcessPostedMessages();
  EXPECT_EQ(log, std::vector<int>({4}));
}

// Commands go to the view first, then the frame, then the application's handlers; a command
// nobody handles is greyed and does not run from a click either.
class CommandFrame : public CFrameWnd {
 public:
  explicit CommandFrame(std::vector<int>& log) {
    MapCommand(100, [&log] { log.push_back(1100); });
    MapCommand(101, [&log] { log.push_back(1101); });
  }
};

TEST(WindowMessages, CommandRoutingViewFrameApplicationAndGreying) {
  std::vector<int> log;
  CommandFrame frame(log);
  ASSERT_TRUE(frame.LoadFrame(9999));
  CWnd view;
  view.CreateFromWidget(new WindowWidget(frame.Widget()), &frame);
  frame.SetActiveView(&view);
  frame.m_appCommands = [&log](UINT id, CCmdUI* ui) {
    if (id != 102) return false;
    if (!ui) log.push_back(1102);
    return true;
  };
  frame.SendMessage(WM_COMMAND, 100);
  frame.SendMessage(WM_COMMAND, 102);
  frame.SendMessage(WM_COMMAND, 103);
  EXPECT_EQ(log, std::vector<int>({1100, 1102}));
  EXPECT_TRUE(frame.IsCommandEnabled(101));
  EXPECT_TRUE(frame.IsCommandEnabled(102));
  EXPECT_FALSE(frame.IsCommandEnabled(103));
}

}  // namespace
