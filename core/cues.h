#pragma once
// The two sound cues: the error cue accompanies refused commands and failures, the success
// cue a completed save or copy.

struct Browser;

inline constexpr int kErrorCue = 0;
inline constexpr int kSuccessCue = 1;

void PlayCue(Browser& b, int kind);
