// The two sound cues ring the terminal's bell once each, and not at all with the sound off;
// a message that goes with a cue is shown either way.

#include "core/cues.h"

#include <gtest/gtest.h>

#include "core/links.h"
#include "platform/forms/keys.h"
#include "tests/core/page_fixture.h"
#include "tests/support/test_browser.h"

namespace {

TEST(PlayCue, OneBellACueNoneWithTheSoundOff) {
  TestBrowser t;
  for (int soundOn : {0, 1}) {
    t->settings.soundOn = soundOn;
    const int bells = t.terminal.BellCount();
    PlayCue(*t, kErrorCue);
    PlayCue(*t, kSuccessCue);
    EXPECT_EQ(t.terminal.BellCount() - bells, soundOn ? 2 : 0) << soundOn;
  }
}

TEST(PlayCue, TheMessageComesWithTheSoundOff) {
  TestBrowser t;
  t.dir.Write("page.pg", PageFixture::Numbered(5).Bytes());
  ASSERT_TRUE(t.ShowEntry(t.Dos("page.pg")));
  t->settings.soundOn = 0;
  t.terminal.Char(forms::kAsciiEnter);  // OK
  JumpToAnchor(*t, "nowhere");
  EXPECT_TRUE(t.terminal.Saw("This link does not work."));
  EXPECT_EQ(t.terminal.BellCount(), 0);
}

}  // namespace
