/*
 * Rings the same bell for either cue, provided sound is on and forms exists.
 */
#include "core/cues.h"

#include "core/browser.h"
#include "platform/forms/application.h"
#include "platform/sound.h"

void PlayCue(Browser& b, int kind) {
  if (b.settings.soundOn == 0) return;
  const char* macro = kind == kErrorCue ? "o1g16c8" : "o4c32g32";
  if (!sound::ParseMusicMacro(macro).empty() && b.forms) b.forms->Bell();
}
